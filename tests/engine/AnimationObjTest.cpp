/*
 * Checks an effect that stays hidden until asked to play an animation, shows it for a number of
 * passes or in a loop, then hides again. The fixture replaces the clock and steps time, animations
 * and state machines by hand, so a test can count exactly how many steps the effect was visible.
 * The last test covers how animated props enter and leave the global lists.
 */
#include <gtest/gtest.h>

#include "engine/AnimatedProp.h"
#include "engine/AnimationObj.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/ResourceManager.h"
#include "support/CollisionWorld.h"
#include "support/FakePlatform.h"

namespace
{
using nameAnimationObj::AnimationObjClass;

constexpr int kSlashTexture = 778;
// A power of two, so 1/8 s is exactly 8 steps and the summed times carry no rounding error; 1/60
// would make the exact step counts below unreliable.
constexpr double kFrame = 1.0 / 64.0;

class AnimationObjTest : public CollisionWorld
{
protected:
    void SetUp() override
    {
        CollisionWorld::SetUp();
        gTimeManager.StartUp();
        // Three slash frames of 1/8 s each after a one-frame idle picture.
        SpriteInfo slash;
        slash.frameCount = 4;
        slash.frameOffsets.resize(4);
        slash.frameTimes = {0.125f, 0.125f, 0.125f, 0.125f};
        slash.animations["idle"] = AnimationRange(0.0f, 0.0f, 0.0f);
        slash.animations["slash"] = AnimationRange(1.0f, 3.0f, 0.0f);
        gResourceManager.sprites[kSlashTexture] = slash;
        const Vector3 position(0.0f, 0.0f, 0.0f), scale(2.0f, 2.0f, 0.0f);
        effect = AnimationObjClass::Create("Slash", kSlashTexture, 5, &position, &scale);
        Step(); // the machine enters "IdleState"
    }

    void TearDown() override
    {
        gResourceManager.sprites.erase(kSlashTexture);
        CollisionWorld::TearDown();
        gTimeManager.ShutDown();
    }

    // One frame in the engine's order: time, animations, state machines.
    void Step()
    {
        // The clock must move before the time manager reads it, or the step would last no time.
        clock.Advance(kFrame);
        gTimeManager.Update();
        gProcessManager.Update();
        gStateManager.Update();
    }

    // Steps until the effect hides again and returns for how many steps it showed (at most limit).
    int StepsShown(int limit)
    {
        int shown = 0;
        for (int step = 0; step < limit; ++step)
        {
            Step();
            // The step that hides the effect is not counted, so the result is the number of
            // visible steps alone.
            if (effect->IsFlagSet(HIDDEN))
                return shown;
            ++shown;
        }
        return shown;
    }

    FakeClock clock;
    AnimationObjClass* effect = nullptr;
};
}

TEST_F(AnimationObjTest, PlaysTheRequestedPassesThenHidesAndStops)
{
    EXPECT_EQ(effect->type, GAME_OBJECT_TYPE::ANIMATED_PROP);
    // Raising the alpha by hand must not bring an idle effect into view.
    effect->alpha = 1.0f;
    Step();
    EXPECT_TRUE(effect->IsFlagSet(HIDDEN)) << "an idle effect never shows";

    effect->animationToPlay = "slash";
    effect->velocity = Vector3(3.0f, 0.0f, 0.0f);
    effect->playCount = 1;
    EXPECT_EQ(StepsShown(200), 24) << "three frames of 1/8 s: 3/8 s at 1/64 s a step";
    EXPECT_EQ(effect->playCount, 0u);
    // Finishing also stops the movement, so the owner has to set the velocity again for another
    // moving pass.
    EXPECT_FLOAT_EQ(effect->velocity.x, 0.0f);

    effect->playCount = 2;
    EXPECT_EQ(StepsShown(200), 48);
}

TEST_F(AnimationObjTest, LoopsUntilTheOwnerClearsTheLoopFlag)
{
    effect->animationToPlay = "slash";
    effect->loop = true;
    // Reaching the limit means it never hid: 100 steps are more than four passes of 24.
    EXPECT_EQ(StepsShown(100), 100);
    EXPECT_EQ(effect->frame >= 1 && effect->frame <= 3, true);
    effect->loop = false;
    Step();
    EXPECT_TRUE(effect->IsFlagSet(HIDDEN)) << "with no passes asked for it hides at the next update";
}

TEST_F(AnimationObjTest, AskingForMorePassesWhilePlayingDoesNotRestart)
{
    effect->animationToPlay = "slash";
    effect->playCount = 1;
    // Twelve steps end halfway through the second picture (steps 8 to 16), so one more step cannot
    // change the frame unless the animation restarts.
    for (int step = 0; step < 12; ++step)
        Step();
    const int frame = effect->frame;
    effect->playCount = 2;
    Step();
    EXPECT_EQ(effect->frame, frame) << "still on the same frame, not back at the first";
    // The 12 steps and the single one above were already shown. The new count replaces the old
    // one, giving 2 * 24 = 48 steps rather than 72.
    EXPECT_EQ(13 + StepsShown(200), 48) << "two whole passes, counted from the first";
}

TEST_F(AnimationObjTest, AnimatedPropsJoinTheMovingListAndLeaveEveryList)
{
    const Vector3 position(1.0f, 2.0f, 0.0f), scale(4.0f, 4.0f, 0.0f);
    auto* picture = nameAnimatedPropClass::AnimatedPropClass::Create("Picture", kSlashTexture, 12, &position, &scale);
    EXPECT_EQ(picture->type, GAME_OBJECT_TYPE::ANIMATED_PROP);
    EXPECT_EQ(gGameObjectManager.MobileObjects.back(), picture);
    EXPECT_TRUE(gProcessManager.animations.count(picture) == 0) << "it starts no animation";
    picture->velocity = Vector3(8.0f, 0.0f, 0.0f);
    gGameObjectManager.Update();
    EXPECT_GT(picture->position.x, 1.0f);

    // Free takes an object out of the lists and drops its animation but does not release its
    // memory, so both are deleted afterwards.
    effect->Free();
    picture->Free();
    EXPECT_TRUE(gGameObjectManager.MobileObjects.empty());
    EXPECT_TRUE(gGameObjectManager.RegisteredObjects.empty());
    EXPECT_TRUE(gProcessManager.animations.empty());
    delete effect;
    delete picture;
}
