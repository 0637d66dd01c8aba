/*
 * Plays the credits as a four-state machine over ten sprites that are all made, hidden, in the
 * constructor. StartingState flashes logos until its timer runs out; after it the three page
 * states follow one another in a ring, entering through ShowPage and leaving through LeavePage,
 * with PageOnUpdate moving the underline and the curtain in between. pageTime turns the pages, so
 * each exit zeroes it for the next one. The sprites must exist before the machine, whose callbacks
 * index them by the Sprite enum.
 */
#include "menus/Credits.h"

#include <ctime>

#include "engine/AnimatedProp.h"
#include "engine/GameObjectManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "levels/LevelScript.h"
#include "menus/MenuPieces.h"
#include "platform/Random.h"

CREDIT::CreditClass* gCreditScreen = nullptr;

namespace CREDIT
{
namespace
{
constexpr int kCueSound = 8;
constexpr int kCreditsMusic = 16;
constexpr float kOpeningTime = 3.0f;    // seconds
constexpr float kLogoFlashDelay = 1.5f; // seconds of the run's first opening before the logos flash
constexpr float kLogoFlashPeriod = 0.1f;
constexpr float kPageTime = 5.0f;        // seconds per page
constexpr float kUnderlineWidth = 80.0f; // grown at this many units per second
constexpr float kCurtainSpeed = 30.0f;   // units per second downwards
constexpr float kCurtainX = -30.0f;
constexpr float kCurtainY = 2.0f;
constexpr int kMenuPictureType = 13;
constexpr int kOpeningLogoLayer = 5;

// Run-wide: the first is never reset, so later visits flash from the opening's start.
float gCreditLogoTime = 0.0f;
// Zeroed at each flash, so it holds the time since the last one.
float gCreditFlashTime = 0.0f;

struct SpriteRow
{
    int texture;
    int layer;
    float x, y;
    float width, height;
    int frame;
};

// Rows stand in the order of CreditClass::Sprite, because the constructor pushes them in turn and
// the rest of the code indexes sprites by that enum. The last three share one texture and differ
// in their frame, 0 to 2. The curtain's layer, 27, lies above the pictures' 26, so it can cover
// them.
const SpriteRow kSprites[CreditClass::SPRITE_COUNT] = {
    {TEXTURE_TYPE::CREDITS_HEADER, 26, -22.0f, 20.0f, 40.0f, 8.0f, 0},
    {TEXTURE_TYPE::REDBOX, 26, -50.0f, 16.0f, 1.0f, 0.1f, 0},
    {TEXTURE_TYPE::FADESCREENBLK, 27, 0.0f, 0.0f, 80.0f, 50.0f, 0},
    {TEXTURE_TYPE::CREDITS_COPYRIGHT, 27, 0.0f, -22.0f, 55.0f, 3.0f, 0},
    {TEXTURE_TYPE::CREDITS_PRESIDENT, 26, -26.0f, 13.0f, 23.0f, 5.0f, 0},
    {TEXTURE_TYPE::CREDITS_INSTRUCTORS, 26, -24.5f, 2.0f, 27.0f, 24.0f, 0},
    {TEXTURE_TYPE::CREDITS_TEAM, 26, -17.5f, 1.0f, 43.0f, 25.0f, 0},
    {TEXTURE_TYPE::CREDITS_LOGO, 26, 0.0f, 0.0f, 10.0f, 4.0f, 0},
    {TEXTURE_TYPE::CREDITS_LOGO, 26, 0.0f, 0.0f, 10.0f, 4.0f, 1},
    {TEXTURE_TYPE::CREDITS_LOGO, 26, 0.0f, 0.0f, 10.0f, 4.0f, 2},
};

// A value in [low, high] from the game's 15-bit source.
float RandomIn(float low, float high)
{
    // Divides the draw by the source's steps per unit: for 20 to 60 the divisor is kRandomMax /
    // 40, so half the maximum gives 20 + 20 = 40 and the maximum itself gives 60.
    return static_cast<float>(platform::Random15()) / (static_cast<float>(platform::kRandomMax) / (high - low)) + low;
}

float RealDt()
{
    return gTimeManager.GetRealDeltaTime();
}
}

CreditClass::CreditClass(bool keepThroughLevelClear)
{
    for (const SpriteRow& row : kSprites)
    {
        const Vector3 position(row.x, row.y, 0.0f);
        const Vector3 scale(row.width, row.height, 0.0f);
        auto* sprite =
            nameAnimatedPropClass::AnimatedPropClass::Create("baseHUD", row.texture, row.layer, &position, &scale);
        sprite->frame = row.frame;
        sprite->persistent = keepThroughLevelClear;
        MenuPieces::Show(sprite, false);
        sprites.push_back(sprite);
    }
    // The opening counts scaled time, unlike the pages, which add up RealDt.
    openingTimer.useScaledTime = true;
    BuildMachine();
}

CreditClass::~CreditClass()
{
    nameLevelScript::StopMusic(kCreditsMusic);
    for (auto* sprite : sprites)
        gGameObjectManager.QueueDestroy(sprite);
    gStateManager.DestroyStateMachine(stateMachine);
    // The time manager was handed the address of this member, so the timer is stopped before the
    // memory goes.
    gTimeManager.StopTimer(&openingTimer);
}

void CreditClass::BuildMachine()
{
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("CreditSM");
    auto& sm = *stateMachine;
    sm.AddState("StartingState", &CreditClass::StartingStateOnEnter, &CreditClass::StartingStateOnUpdate,
                &CreditClass::StartingStateOnExit);
    sm.AddState(
        "PresidentState",
        [](CreditClass& roll) {
            // Shown by the first page only, since LeavePage hides just the picture and the curtain
            // and these three stay up through the whole ring.
            for (Sprite shown : {HEADER, UNDERLINE, FOOTER})
                MenuPieces::Show(roll.sprites[shown], true);
            gSoundManager.Play(kCreditsMusic);
            roll.ShowPage(0, PRESIDENT_PICTURE);
        },
        &CreditClass::PageOnUpdate, [](CreditClass& roll) { roll.LeavePage(PRESIDENT_PICTURE); });
    sm.AddState(
        "InstructorsState", [](CreditClass& roll) { roll.ShowPage(1, INSTRUCTORS_PICTURE); },
        &CreditClass::PageOnUpdate, [](CreditClass& roll) { roll.LeavePage(INSTRUCTORS_PICTURE); });
    sm.AddState(
        "TeamState", [](CreditClass& roll) { roll.ShowPage(2, TEAM_PICTURE); }, &CreditClass::PageOnUpdate,
        [](CreditClass& roll) { roll.LeavePage(TEAM_PICTURE); });
    sm.GetState("StartingState")->AddTransition("PresidentState", &CreditClass::OpeningOver);
    sm.GetState("PresidentState")->AddTransition("InstructorsState", &CreditClass::PageOver);
    sm.GetState("InstructorsState")->AddTransition("TeamState", &CreditClass::PageOver);
    sm.GetState("TeamState")->AddTransition("PresidentState", &CreditClass::PageOver);
    sm.SetInitialState("StartingState");
}

void CreditClass::StartingStateOnEnter()
{
    openingLogo = MenuPieces::MakeProp("Pause_BG", kMenuPictureType, TEXTURE_TYPE::GAMELOGO, kOpeningLogoLayer,
                                       Vector3(0, 5, 0), Vector3(60, 10, 0));
    gSoundManager.Play(kCueSound);
    openingTimer.duration = kOpeningTime;
    gTimeManager.StartTimer(&openingTimer);
    platform::SeedRandom(static_cast<unsigned>(std::time(nullptr)));
}

void CreditClass::StartingStateOnUpdate()
{
    gCreditLogoTime += RealDt();
    gCreditFlashTime += RealDt();
    // At normal speed the run's first opening has 1.5 s left after the delay, and with more than
    // 0.1 s between flashes that makes fifteen at the most.
    if (gCreditLogoTime > kLogoFlashDelay && gCreditFlashTime > kLogoFlashPeriod)
        FlashSmallLogo();
}

void CreditClass::FlashSmallLogo()
{
    // All three become visible, but a flash moves, sizes and tints only the one drawn below; the
    // others keep what they last had, at first the 10 by 4 size at the centre from kSprites.
    for (int i = 0; i < 3; ++i)
        MenuPieces::Show(sprites[FIRST_SMALL_LOGO + i], true);
    gSoundManager.Play(kCueSound);
    gCreditFlashTime = 0.0f;
    auto* logo = sprites[FIRST_SMALL_LOGO + platform::Random15() % 3];
    const float x = RandomIn(-30.0f, 30.0f);
    const float y = RandomIn(-20.0f, 20.0f);
    MenuPieces::Place(logo, x, y);
    const float width = RandomIn(20.0f, 60.0f);
    const float height = RandomIn(20.0f, 60.0f);
    MenuPieces::SetScale(logo, width, height);
    logo->alpha = RandomIn(0.1f, 0.75f);
    logo->colour = static_cast<unsigned>(platform::Random15()) % 0xFFFFFFu;
}

void CreditClass::StartingStateOnExit()
{
    // The pointer is null until StartingStateOnEnter has run.
    if (openingLogo)
        MenuPieces::Show(openingLogo, false);
    for (int i = 0; i < 3; ++i)
        MenuPieces::Show(sprites[FIRST_SMALL_LOGO + i], false);
    gTimeManager.StopTimer(&openingTimer);
}

void CreditClass::PageOnUpdate()
{
    pageTime += RealDt();
    auto* underline = sprites[UNDERLINE];
    // At 80 units a second the line is full after about one second; the last step may pass 80 by
    // part of a frame's growth, and this test then ends it. It starts from the table's width of 1
    // on the first page and from 0 after a LeavePage.
    if (underline->scale.x < kUnderlineWidth)
        MenuPieces::SetScale(underline, underline->scale.x + kUnderlineWidth * RealDt(), underline->scale.y);
    auto* curtain = sprites[CURTAIN];
    // Nothing halts the curtain: it sinks about 150 units during a page, and ShowPage has to put
    // it back at its start.
    MenuPieces::Place(curtain, curtain->position.x, curtain->position.y - kCurtainSpeed * RealDt());
}

void CreditClass::ShowPage(int headerFrame, Sprite picture)
{
    sprites[HEADER]->frame = headerFrame;
    MenuPieces::Place(sprites[CURTAIN], kCurtainX, kCurtainY);
    MenuPieces::Show(sprites[picture], true);
    MenuPieces::Show(sprites[CURTAIN], true);
}

void CreditClass::LeavePage(Sprite picture)
{
    // Without this PageOver would still hold on the next page, which would then be left at once.
    pageTime = 0.0f;
    auto* underline = sprites[UNDERLINE];
    MenuPieces::SetScale(underline, 0.0f, underline->scale.y);
    MenuPieces::Show(sprites[picture], false);
    MenuPieces::Show(sprites[CURTAIN], false);
}

bool CreditClass::OpeningOver()
{
    return openingTimer.elapsed >= openingTimer.duration;
}

bool CreditClass::PageOver()
{
    return pageTime > kPageTime;
}
}
