// PlayerMenu: the skills screen, a member of the player, built with it at every level start. Q or the
// pad's BACK (on release) opens it unless the pause menu is open; it pauses every pausable machine and
// freezes time, blurs the scene behind a full-screen panel, shows the stats and the ten skills as two
// columns of icons with two level bars each, and spends skill points after a "Level Up?" prompt.
// It works entirely through its own machine "PlayerMenuSM", which is not pausable, so it runs while the
// game is frozen; its tweens and bar animations run on real time. Closing gives time back as it found
// it; destroyed while open (a state change takes the hero), it lets time run at normal speed. Main
// thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/StateMachine.h"
#include "engine/WorldFreeze.h"
#include "graphics/TextItem.h"

namespace namePropsClass
{
class PropsClass;
}

namespace namePlayerMenu
{
class PlayerMenu
{
public:
    static constexpr int kSkillCount = 10;
    static constexpr int kBarCount = 2 * kSkillCount;

    PlayerMenu();
    ~PlayerMenu();
    PlayerMenu(const PlayerMenu&) = delete;
    PlayerMenu& operator=(const PlayerMenu&) = delete;

    bool isOpen = false;
    // Cleared to keep the screen shut; it never opens over the pause menu, an area title or a state fade.
    bool enabled = true;
    int cursor = 0;       // the selected skill
    bool confirm = false; // the prompt's answer: false "No", true "Yes"
    int changedBar = 0;
    StateManager::StateMachine<PlayerMenu>* machine = nullptr;

    TextItem statsTitle, soulTitle, bladeTitle, levelText;
    TextItem hpLabel, attackLabel, defenseLabel, speedLabel;
    TextItem hpValue, attackValue, defenseValue, speedValue;
    TextItem nextLevelLabel, expValue, skillName, skillDescription, skillPoints;
    TextItem promptText, yesText, noText, navigateHint, selectHint, cancelHint;

    std::vector<namePropsClass::PropsClass*> icons; // the ten skill icons, then the ten bases
    std::vector<namePropsClass::PropsClass*> bars;  // bar 2s shows level 1 of skill s, bar 2s + 1 level 2
    std::vector<int*> barLoops;
    std::vector<bool> barChanged;
    namePropsClass::PropsClass* highlight = nullptr;
    namePropsClass::PropsClass* background = nullptr;

private:
    void BuildMachine();
    std::vector<TextItem*> AllTexts();
    std::vector<TextItem*> BrowseTexts();

    // "PlayerMenu_Idle"
    void Close();
    void Open();
    bool WantsToOpen();
    // "PlayerMenu_BodyMenu"
    void RefreshStats();
    void Browse();
    bool WantsToClose();
    bool WantsToLevel();
    // "LevelingSkill"
    void ShowPrompt();
    void Answer();
    void ApplyAnswer();
    bool AnswerGiven();

    void FinishBars();
    void SetAnswerScales();

    // The time opening found, given back on closing (normal speed before the first opening).
    WorldTime foundTime;
};

// The grid place of a skill's icon: two columns of five.
struct IconPlace
{
    float x;
    float y;
};
IconPlace SkillIconPlace(int skill);
// Where the cursor goes from a skill on a released direction; it never wraps.
int MoveSkillCursor(int cursor, bool left, bool right, bool up, bool down);
const char* SkillTitle(int skill);
// The synchro text changes once the skill is learned.
const char* SkillDescription(int skill, int synchroLevel);
}
