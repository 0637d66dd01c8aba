// CreditClass: the credits roll. A short opening (the big game logo and three small logos flashing at
// random places, sizes and colours), then three pages that loop for ever, five seconds each: a header
// that changes per page, a red underline that grows, a black curtain sliding down off the page's
// picture, a footer line, and the credits music. After the opening it counts real time, so it plays on
// under the pause menu, whose credits page starts it at the first page without the opening.
// The game state of the credits (CreditsState.cpp) and the pause menu each own one while it shows.
#pragma once

#include <vector>

#include "engine/StateMachine.h"
#include "engine/Timer.h"

namespace nameAnimatedPropClass
{
class AnimatedPropClass;
}
namespace namePropsClass
{
class PropsClass;
}

namespace CREDIT
{
class CreditClass
{
public:
    enum Sprite
    {
        HEADER = 0,
        UNDERLINE,
        CURTAIN,
        FOOTER,
        PRESIDENT_PICTURE,
        INSTRUCTORS_PICTURE,
        TEAM_PICTURE,
        FIRST_SMALL_LOGO,
        SPRITE_COUNT = FIRST_SMALL_LOGO + 3,
    };

    // keepThroughLevelClear: the sprites are persistent, for an owner that outlives the level (the
    // pause menu), which destroys the roll itself.
    explicit CreditClass(bool keepThroughLevelClear = false);
    // Stops the credits music, takes the ten sprites out and queues them for deletion, destroys the
    // machine. The opening logo is left to the level teardown.
    ~CreditClass();
    CreditClass(const CreditClass&) = delete;
    CreditClass& operator=(const CreditClass&) = delete;

    float pageTime = 0.0f; // real seconds on the current page
    std::vector<nameAnimatedPropClass::AnimatedPropClass*> sprites;
    namePropsClass::PropsClass* openingLogo = nullptr;
    Timer openingTimer;
    StateManager::StateMachine<CreditClass>* stateMachine = nullptr;

private:
    void BuildMachine();
    void StartingStateOnEnter();
    void StartingStateOnUpdate();
    void StartingStateOnExit();
    void FlashSmallLogo();
    void PageOnUpdate();
    void ShowPage(int headerFrame, Sprite picture);
    void LeavePage(Sprite picture);
    bool OpeningOver();
    bool PageOver();
};
}

// The roll of the credits state; null outside it.
extern CREDIT::CreditClass* gCreditScreen;
