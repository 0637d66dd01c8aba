// Process-wide set-up and teardown of the platform layer.
#pragma once

namespace platform
{
// The game reads "./bin/...": when started from elsewhere (a shortcut, a double-click), changes to the
// executable's folder or its parent, whichever holds bin/. Leaves the folder alone when it already does.
void FindDataFolder();

// Closes the window and SDL at the end of the run.
void ShutDownPlatform();
}
