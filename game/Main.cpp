// The entry point: reads the configuration, registers and starts the managers, runs the game-state
// loop until the quit state, and shuts everything down again.
#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "platform/Startup.h"
#include "player/PlayerData.h"

namespace
{
// The progress record remembers the state the loop moved into, so a loaded game resumes there.
void RecordSavedLevel(GameStateId id)
{
    gPlayerData.Saved_Level = static_cast<unsigned int>(id);
}
}

int main(int, char**)
{
    platform::FindDataFolder();

    gEngine.ReadConfigFile(gEngine.configPath);
    gEngine.RegisterManagers();
    gGameStateManager.onStateEntered = RecordSavedLevel;

    gEngine.StartUpAll();
    gEngine.ApplyRunSettings();
    gEngine.RunGameStateLoop([] { gEngine.RunFrame(); });
    gEngine.ShutDownAll();
    platform::ShutDownPlatform();
    return 0;
}
