// The title state's run-wide values, which its tests and the state's own file share.
#pragma once

namespace nameMenu
{
class Menu;
}

// The menu object; null outside the title state.
extern nameMenu::Menu* gMainMenu;
// The gamepad picture shows on the first visit of a run only.
extern bool gShowControllerIntro;
// 0 while the gamepad picture waits, then one more as it fades and as the menu starts; never reset.
extern int gTitleIntroPhase;
extern float gTitleIntroTime; // seconds spent in phase 0
extern bool gMenuStarted;
