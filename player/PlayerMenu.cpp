/*
 * Shows the skills screen with the hero's stats and lets the player spend skill points on a grid
 * of ten skills. The constructor makes all texts and pictures hidden, then a state machine moves
 * between idle, browsing and the level-up prompt. Leaving idle freezes the world and shows the
 * screen; entering it again hides the screen and gives back the time that was found. Browsing
 * moves the cursor, and the prompt applies its answer to the skill under that cursor. Levels and
 * points live in gPlayerData, so the screen re-reads them each time browsing begins.
 */
#include "player/PlayerMenu.h"

#include <algorithm>

#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/StateManager.h"
#include "engine/WorldFreeze.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace namePlayerMenu
{
namespace
{
constexpr int kMenuPictureType = 13;
constexpr int kIconTexture = 422;
constexpr int kBarTexture = 424;
constexpr int kPanelTexture = 425;
constexpr int kPanelLayer = 21;
constexpr int kBaseLayer = 22;
constexpr int kIconLayer = 23;
constexpr int kTextLayer = 25;
constexpr unsigned kTextColour = 0xFFFFAA; // light yellow
constexpr float kIconSize = 6.75f;
constexpr float kBarSize = 2.5f;
constexpr float kBarFirstX = 2.0f;
constexpr float kBarStepX = 3.5f;
constexpr float kGridOriginX = -2.0f;
constexpr float kGridOriginY = 14.0f;
constexpr float kRowStep = kIconSize - 1.0f; // rows sit one unit closer than the icons are tall
constexpr float kColumnStep = 23.8f;
constexpr int kRows = 5;
constexpr float kHighlightGlide = 15.0f;
constexpr float kMenuBlur = 1.5f;
const Vector3 kPanelScale(80.0f, 50.0f, 0.0f); // the whole screen
constexpr float kHintRowY = -22.5f;

// Indexed by skill. The names are also the first part of the picture names: RefreshStats appends
// the level, so "Attack" at level 1 shows the frame "Attack1".
const char* const kIconNames[PlayerMenu::kSkillCount] = {"Capacity", "Mastery", "Time",  "SBlade",    "Synchro",
                                                        "Defence",  "Attack",  "Speed", "LifeSteal", "Combo"};

// Describes one text item by pointer to member, so a single static table serves the constructor,
// which places and registers the items, and AllTexts, through which they are shown, hidden and
// removed. An item left out of the table is neither placed nor drawn.
struct Line
{
    TextItem PlayerMenu::*item;
    const char* text;
    float x, y, scale;
    int lineLength;
};

// Text items whose line length is 0 keep the item's default.
const Line kLines[] = {
    {&PlayerMenu::statsTitle, "Stats", -27.5f, 18.2f, 4.0f, 0},
    {&PlayerMenu::soulTitle, "Arts of Soul", -2.5f, 19.0f, 2.5f, 0},
    {&PlayerMenu::bladeTitle, "Arts of Blade", 21.3f, 19.0f, 2.5f, 0},
    {&PlayerMenu::levelText, "LEVEL", -21.0f, 8.0f, 2.5f, 30},
    {&PlayerMenu::hpLabel, "Hp", -33.5f, -1.0f, 2.25f, 30},
    {&PlayerMenu::attackLabel, "Attack", -33.5f, -4.5f, 2.25f, 30},
    {&PlayerMenu::defenseLabel, "Defense", -33.5f, -8.0f, 2.25f, 30},
    {&PlayerMenu::speedLabel, "Speed", -33.5f, -11.5f, 2.25f, 30},
    {&PlayerMenu::hpValue, "", -20.0f, -1.0f, 1.7f, 30},
    {&PlayerMenu::attackValue, "", -20.0f, -4.5f, 1.7f, 30},
    {&PlayerMenu::defenseValue, "", -20.0f, -8.0f, 1.7f, 30},
    {&PlayerMenu::speedValue, "", -20.0f, -11.5f, 1.7f, 30},
    {&PlayerMenu::nextLevelLabel, "Next lv", -32.75f, -18.0f, 2.25f, 30},
    {&PlayerMenu::expValue, "", -24.75f, -18.0f, 1.7f, 30},
    {&PlayerMenu::skillName, "", -2.4f, -13.75f, 2.5f, 20},
    {&PlayerMenu::skillDescription, "", -2.4f, -15.75f, 1.5f, 50},
    {&PlayerMenu::skillPoints, "", 17.6f, -13.75f, 2.5f, 18},
    {&PlayerMenu::promptText, "Level Up?", -2.4f, -13.75f, 2.5f, 30},
    {&PlayerMenu::yesText, "Yes", -2.4f, -15.75f, 1.0f, 30},
    {&PlayerMenu::noText, "No", -2.4f, -17.75f, 2.0f, 30},
    // The hints share one row between the panels and the gold border, clear of both.
    {&PlayerMenu::navigateHint, "W, A, S, D to navigate", -35.0f, kHintRowY, 1.5f, 50},
    {&PlayerMenu::selectHint, "Numpad 4 to select", 25.0f, kHintRowY, 1.5f, 50},
    {&PlayerMenu::cancelHint, "Numpad 5 to cancel", 10.0f, kHintRowY, 1.5f, 50},
};

// True on the update in which the key goes up, so holding a key down gives one action rather than
// one per frame.
bool Released(int key)
{
    return gInputManager.prevKeys[key] && !gInputManager.keys[key];
}

bool PadReleased(int button)
{
    // Pad button codes start at PAD_START while the arrays start at 0, so a code below PAD_START
    // must not be passed.
    const int index = button - PAD_START;
    return gInputManager.prevPadButtons[index] && !gInputManager.padButtons[index];
}

// Pictures start hidden and stay so until Open shows them.
namePropsClass::PropsClass* MakePicture(int texture, int layer, float x, float y, float size, const char* name)
{
    ObjectInfo info = MakeObjectInfo(kMenuPictureType, texture, layer, Vector3(x, y, 0.0f), Vector3(size, size, 0.0f),
                                     0.0f, name);
    auto* prop = dynamic_cast<namePropsClass::PropsClass*>(namePropsClass::PropsClass::Create(&info));
    prop->SetFlag(HIDDEN, true);
    return prop;
}

bool PauseMenuOpen()
{
    // The query may not have been set; that counts as a closed pause menu.
    return gSceneManager.isPauseMenuOpen && gSceneManager.isPauseMenuOpen();
}

// The screen that covers the dialogue box is the one of the level's hero.
bool HeroSkillsScreenOpen()
{
    // Looked up at each call because there may be no hero, in which case no skills screen is open.
    const namePlayer::Player* hero = gGameStateManager.player;
    return hero && hero->menu.isOpen;
}

// The variable exists for its initialiser, which hands the query to the scene manager during
// static initialisation. The scene code can then ask about the screen without knowing this class.
const bool kRegistered = [] {
    nameSceneManager::RegisterSkillsScreenQuery(HeroSkillsScreenOpen);
    return true;
}();
}

// Skills fill the left column from top to bottom, then the right one. Skill 7 is column 1, row 2,
// so it sits at x = -2 + 23.8 = 21.8 and y = 14 - 2 * 5.75 = 2.5.
IconPlace SkillIconPlace(int skill)
{
    return IconPlace{kGridOriginX + static_cast<float>(skill / kRows) * kColumnStep,
                     kGridOriginY - static_cast<float>(skill % kRows) * kRowStep};
}

// Moves stop at the edges instead of wrapping round, so a cursor from 0 to 9 stays in that range.
// Each test uses the cursor as the one before left it: right and down together take skill 0 to 5
// and then to 6.
int MoveSkillCursor(int cursor, bool left, bool right, bool up, bool down)
{
    if (left && cursor / kRows == 1)
        cursor -= kRows;
    if (right && cursor / kRows == 0)
        cursor += kRows;
    if (up && cursor % kRows != 0)
        cursor -= 1;
    if (down && cursor % kRows < kRows - 1)
        cursor += 1;
    return cursor;
}

// An index outside the ten gives an empty string, never null, so the result can go straight into a
// text item.
const char* SkillTitle(int skill)
{
    static const char* const titles[PlayerMenu::kSkillCount] = {
        "SOUL CAPACITY", "SOUL MASTERY",  "SOUL EXTENSION", "SOUL BLADE", "SOUL SYNCHRO",
        "TOUGHEN BODY",  "BLADE MASTERY", "SWIFT FOOTWORK", "BLOOD LUST", "COMBO FRENZY"};
    return (skill >= 0 && skill < PlayerMenu::kSkillCount) ? titles[skill] : "";
}

// The synchro text mentions the shorter duration while the skill is unlearned; from level 1 on it
// is replaced by the one without a drawback. The level is a parameter, so this function does not
// read the player data itself.
const char* SkillDescription(int skill, int synchroLevel)
{
    static const char* const texts[PlayerMenu::kSkillCount] = {
        "Increases the maximum number of souls the Daro can hold at one time.",
        "Increases the maximum number of souls the Daro can charge.",
        "Increases the duration of the buff given by charging the souls.",
        "Daro gains bonus attack, move speed and defense when he has souls stored. However, this will slowly burn the souls out.",
        "Daro can now gain the effects of the first and second soul charged. The buff duration is shorten though",
        "Daro reduces the damage taken.",
        "Daro gains a boost in his attack damage.",
        "Daro moves faster, jumps higher.",
        "Daro thrives on the blood of his enemies, regaining health for each attack that hits his enemies.",
        "The more Gails combos, he moves faster and hits harder."};
    if (skill == PlayerSkill::SOUL_SYNCHRO && synchroLevel != 0)
        return "Daro can now gain the effects of the first and second soul charged with no negative effect";
    return (skill >= 0 && skill < PlayerMenu::kSkillCount) ? texts[skill] : "";
}

// The order in which pictures are pushed matters, because other methods find them by index: icons
// holds the ten skill pictures before the ten bases, and bars holds each skill's bars side by
// side, lowest level first.
PlayerMenu::PlayerMenu()
{
    for (const Line& line : kLines)
    {
        TextItem& item = this->*line.item;
        item.SetText(line.text);
        item.position = Vector3(line.x, line.y, 0.0f);
        item.scale = Vector3(line.scale, line.scale, 0.0f);
        if (line.lineLength != 0)
            item.lineLength = line.lineLength;
        item.layer = kTextLayer;
        item.colour = kTextColour;
        item.visible = false;
        // The font manager gets the address of a member, so the menu must not be moved or copied
        // over while registered; the destructor takes the items out again.
        gFontManager.AddText(&item);
    }

    for (int skill = 0; skill < kSkillCount; ++skill)
    {
        const IconPlace at = SkillIconPlace(skill);
        icons.push_back(MakePicture(kIconTexture, kIconLayer, at.x, at.y, kIconSize, kIconNames[skill]));
    }
    // The bases share the icons' places one layer further back. They come second so that
    // icons[skill] is still the skill's own picture.
    for (int skill = 0; skill < kSkillCount; ++skill)
    {
        const IconPlace at = SkillIconPlace(skill);
        namePropsClass::PropsClass* base = MakePicture(kIconTexture, kBaseLayer, at.x, at.y, kIconSize, "Skill_Icon_Base");
        gProcessManager.SetAnimationFrame(base, "IconBase");
        icons.push_back(base);
    }
    for (int skill = 0; skill < kSkillCount; ++skill)
    {
        const IconPlace at = SkillIconPlace(skill);
        for (int level = 1; level <= PlayerSkill::MAX_LEVEL; ++level)
        {
            // For skill 0 at x = -2 the two bars land at 3.5 and 7.0.
            const float x = at.x + kBarFirstX + static_cast<float>(level) * kBarStepX;
            namePropsClass::PropsClass* bar = MakePicture(kBarTexture, kIconLayer, x, at.y, kBarSize, "SkillBar");
            // Real time, so the bars fill while the world stands still.
            barLoops.push_back(gProcessManager.PlayAnimation(bar, "idle", false));
            // Levels learned before the menu was built, as after a load, show as full bars at once
            // without the filling animation.
            if (gPlayerData.SkillLevel(skill) >= level)
                gProcessManager.SetAnimation(bar, "finish");
            bars.push_back(bar);
        }
    }
    // Nothing is filling yet; ApplyAnswer sets a bar's flag and FinishBars clears it.
    barChanged.assign(kBarCount, false);
    const IconPlace first = SkillIconPlace(0);
    highlight = MakePicture(kIconTexture, kBaseLayer, first.x, first.y, kIconSize, "SkillHighLight");
    gProcessManager.SetAnimationFrame(highlight, "Choice");
    background = MakePicture(kPanelTexture, kPanelLayer, 0.0f, 0.0f, 1.0f, "SkillMenuBG");
    *background->GetScale() = kPanelScale;

    BuildMachine();
}

PlayerMenu::~PlayerMenu()
{
    // A state change can take the hero away with the screen open: time must not stay stopped in the
    // next state. The props are the object manager's and may be gone already.
    if (isOpen)
    {
        // Default time rather than foundTime: whatever pace the world had when the screen opened
        // must not be carried into the next state.
        ThawWorld(WorldTime{});
        gGraphicsManager.blurOn = false;
    }
    // The state machine calls methods on this object and the font manager points into it, so both
    // must let go before the members are destroyed.
    gStateManager.DestroyStateMachine(machine);
    for (TextItem* item : AllTexts())
        gFontManager.RemoveText(item);
    for (namePropsClass::PropsClass* bar : bars)
        gProcessManager.RemoveAnimation(bar);
}

// The three functions of a state run on entering, while in it and on leaving. Open therefore hangs
// on leaving idle and Close on entering it, and ApplyAnswer runs as the prompt is left. Since the
// prompt leads back to browsing, RefreshStats then redraws the icons and points with the new
// values.
void PlayerMenu::BuildMachine()
{
    machine = gStateManager.CreateStateMachine(this, false);
    machine->SetName("PlayerMenuSM");
    machine->AddState("PlayerMenu_Idle", &PlayerMenu::Close, nullptr, &PlayerMenu::Open);
    machine->AddState("PlayerMenu_BodyMenu", &PlayerMenu::RefreshStats, &PlayerMenu::Browse, nullptr);
    machine->AddState("LevelingSkill", &PlayerMenu::ShowPrompt, &PlayerMenu::Answer, &PlayerMenu::ApplyAnswer);
    machine->GetState("PlayerMenu_Idle")->AddTransition("PlayerMenu_BodyMenu", &PlayerMenu::WantsToOpen);
    machine->GetState("PlayerMenu_BodyMenu")->AddTransition("PlayerMenu_Idle", &PlayerMenu::WantsToClose);
    machine->GetState("PlayerMenu_BodyMenu")->AddTransition("LevelingSkill", &PlayerMenu::WantsToLevel);
    machine->GetState("LevelingSkill")->AddTransition("PlayerMenu_BodyMenu", &PlayerMenu::AnswerGiven);
    machine->SetInitialState("PlayerMenu_Idle");
}

std::vector<TextItem*> PlayerMenu::AllTexts()
{
    std::vector<TextItem*> items;
    for (const Line& line : kLines)
        items.push_back(&(this->*line.item));
    return items;
}

// Leaves out the three prompt texts, which share the space of the skill's name and description.
// ShowPrompt and ApplyAnswer handle those, so opening the screen does not show them.
std::vector<TextItem*> PlayerMenu::BrowseTexts()
{
    std::vector<TextItem*> items;
    for (TextItem* item : AllTexts())
    {
        if (item != &promptText && item != &yesText && item != &noText)
            items.push_back(item);
    }
    return items;
}

void PlayerMenu::Open()
{
    isOpen = true;
    background->SetFlag(HIDDEN, false);
    highlight->SetFlag(HIDDEN, false);
    for (TextItem* item : BrowseTexts())
        item->visible = true;
    for (namePropsClass::PropsClass* picture : icons)
        picture->SetFlag(HIDDEN, false);
    for (namePropsClass::PropsClass* bar : bars)
        bar->SetFlag(HIDDEN, false);
    // The time found is kept so that Close can restore it; a world that was slowed down returns to
    // that pace and not to full speed.
    foundTime = FreezeWorld();
    // Each opening starts at the first skill; Browse then glides the highlight there from wherever
    // it was left.
    cursor = 0;
}

// Undoes Open step by step, so anything newly shown there must be hidden here too. The blur is not
// handled here: WantsToClose has already turned it off.
void PlayerMenu::Close()
{
    isOpen = false;
    background->SetFlag(HIDDEN, true);
    highlight->SetFlag(HIDDEN, true);
    for (TextItem* item : BrowseTexts())
        item->visible = false;
    for (namePropsClass::PropsClass* picture : icons)
        picture->SetFlag(HIDDEN, true);
    for (namePropsClass::PropsClass* bar : bars)
        bar->SetFlag(HIDDEN, true);
    ThawWorld(foundTime);
}

bool PlayerMenu::WantsToOpen()
{
    // Not over the pause menu, nor while an area title holds the frozen hero, nor once the fade to
    // another state has begun: that fade ends the level under the screen.
    return enabled && (Released(KEY_Q) || PadReleased(PAD_BACK)) && !PauseMenuOpen() &&
           !gSceneManager.areaTitle.active && !gSceneManager.StateFadePending();
}

// This condition has a side effect: when it answers yes it also ends the blur that RefreshStats
// began. Q and Back appear here as well as in WantsToOpen, so the same button opens and closes the
// screen.
bool PlayerMenu::WantsToClose()
{
    const bool close = Released(KEY_NUMPAD_5) || PadReleased(PAD_B) || PadReleased(PAD_BACK) || Released(KEY_Q) ||
                       Released(KEY_ESCAPE);
    if (close)
        gGraphicsManager.blurOn = false;
    return close;
}

// The points and level are checked here and not again in ApplyAnswer. That holds because the
// cursor does not move during the prompt; without these checks the points could go below zero and
// the bar index past the skill's own bars.
bool PlayerMenu::WantsToLevel()
{
    return (Released(KEY_NUMPAD_4) || PadReleased(PAD_A)) && gPlayerData.SkillPoints > 0 &&
           gPlayerData.SkillLevel(cursor) < PlayerSkill::MAX_LEVEL;
}

// The select button ends the prompt for either answer; confirm tells ApplyAnswer which one it was.
bool PlayerMenu::AnswerGiven()
{
    return Released(KEY_NUMPAD_4) || PadReleased(PAD_A);
}

// Runs on each entry to browsing, both after opening and after a prompt, so the blur and all shown
// numbers are set again from the player data.
void PlayerMenu::RefreshStats()
{
    gGraphicsManager.blurOn = true;
    gGraphicsManager.blurLimit = kMenuBlur;
    for (int skill = 0; skill < kSkillCount; ++skill)
    {
        const std::string picture = std::string(kIconNames[skill]) + std::to_string(gPlayerData.SkillLevel(skill));
        gProcessManager.SetAnimationFrame(icons[skill], picture);
    }
    skillPoints.SetText("Skill Points : " + std::to_string(gPlayerData.SkillPoints));
    levelText.SetText("LEVEL " + std::to_string(gPlayerData.Level));
    levelText.visible = true;
    // At the top level there is no next one to count towards.
    if (gPlayerData.Level >= kMaxCharacterLevel)
        expValue.SetText("MAX");
    else
        expValue.SetText(std::to_string(gPlayerData.CurrExp) + " / " + std::to_string(gPlayerData.LevelExp));
    hpValue.SetText(std::to_string(static_cast<int>(gPlayerData.MaxHealth)));
    // The damage multiplier is included and the fraction cut off: at level 3 the attack is 50, and
    // with a multiplier of 1.25 the 62.5 shows as 62.
    attackValue.SetText(std::to_string(static_cast<int>(gPlayerData.damageMultiplier * gPlayerData.Attack)));
    // This is the plain stat; what skills add to defence is counted in DefenseFraction and does
    // not appear in the number.
    defenseValue.SetText(std::to_string(static_cast<int>(gPlayerData.Defense)));
    speedValue.SetText(std::to_string(static_cast<int>(gPlayerData.Speed)));
}

// Swaps a bar from its filling animation to the full picture once it has played through, so it
// does not start over. Both Browse and Answer call it, because the player can open the next prompt
// while a bar is still filling.
void PlayerMenu::FinishBars()
{
    for (int bar = 0; bar < kBarCount; ++bar)
    {
        if (barChanged[bar] && barLoops[bar] && *barLoops[bar] >= 1)
        {
            gProcessManager.SetAnimation(bars[bar], "finish");
            barChanged[bar] = false;
        }
    }
}

void PlayerMenu::Browse()
{
    cursor = MoveSkillCursor(cursor, Released(KEY_A) || PadReleased(PAD_STICK_LEFT),
                             Released(KEY_D) || PadReleased(PAD_STICK_RIGHT),
                             Released(KEY_W) || PadReleased(PAD_STICK_UP),
                             Released(KEY_S) || PadReleased(PAD_STICK_DOWN));
    const IconPlace at = SkillIconPlace(cursor);
    // The highlight glides to the cursor's place instead of jumping. The target is set on each
    // update, so a new move redirects it in mid-glide.
    gProcessManager.AddObjectTween(at.x, highlight, &highlight->position.x, kHighlightGlide, false);
    gProcessManager.AddObjectTween(at.y, highlight, &highlight->position.y, kHighlightGlide, false);
    skillName.SetText(SkillTitle(cursor));
    skillDescription.SetText(SkillDescription(cursor, gPlayerData.SkillLevel(PlayerSkill::SOUL_SYNCHRO)));
    FinishBars();
}

// The chosen answer is drawn at twice the size of the other; the size is the sole mark of the
// choice.
void PlayerMenu::SetAnswerScales()
{
    yesText.scale = confirm ? Vector3(2.0f, 2.0f, 0.0f) : Vector3(1.0f, 1.0f, 0.0f);
    noText.scale = confirm ? Vector3(1.0f, 1.0f, 0.0f) : Vector3(2.0f, 2.0f, 0.0f);
}

// Starts on No, so pressing select twice in a row does not spend a point. The name, description
// and points make room for the question, and the cancel hint goes because the prompt has no cancel
// button.
void PlayerMenu::ShowPrompt()
{
    navigateHint.SetText("W, A to navigate");
    confirm = false;
    cancelHint.visible = false;
    promptText.visible = yesText.visible = noText.visible = true;
    skillName.visible = skillDescription.visible = skillPoints.visible = false;
    SetAnswerScales();
}

void PlayerMenu::Answer()
{
    // With two answers, up and down do the same: either one flips the choice.
    if (Released(KEY_W) || PadReleased(PAD_STICK_UP) || Released(KEY_S) || PadReleased(PAD_STICK_DOWN))
    {
        confirm = !confirm;
        SetAnswerScales();
    }
    FinishBars();
}

// Runs for both answers. Yes spends one point on the skill under the cursor; No changes no
// progress. In both cases the browsing texts come back.
void PlayerMenu::ApplyAnswer()
{
    if (confirm)
    {
        // Taken before the level is raised, so the old level picks the bar to fill: skill 3 going
        // from level 1 to 2 gives 1 + 2 * 3 = 7, its second bar. The factor 2 is the number of
        // bars per skill and must match the order in which the constructor pushed them.
        changedBar = gPlayerData.SkillLevel(cursor) + 2 * cursor;
        gProcessManager.SetAnimation(bars[changedBar], "change");
        barChanged[changedBar] = true;
        gPlayerData.skills[cursor] += 1;
        gPlayerData.SkillPoints -= 1;
        // The menu does not recompute the stats itself; it just marks them as out of date.
        gPlayerData.statsDirty = true;
        confirm = false;
    }
    navigateHint.SetText("W, A, S, D to navigate");
    // The counterpart of ShowPrompt: what that hides must be shown again here, or it stays missing
    // while browsing.
    promptText.visible = yesText.visible = noText.visible = false;
    skillName.visible = skillDescription.visible = skillPoints.visible = cancelHint.visible = true;
}
}
