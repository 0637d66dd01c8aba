/*
 * Checks how the camera follows an object, stays within level bounds, eases its zoom and shakes,
 * together with the gamepad rumble a shake causes. No clock runs: the fixture writes the frame
 * time directly and every Update call stands for one frame. The camera belongs to the shared
 * graphics manager, and the tests set its public fields before stepping it.
 */
#include <gtest/gtest.h>

#include "engine/GameStateManager.h"
#include "engine/TimeManager.h"
#include "support/FakePlatform.h"
#include "support/TestSprite.h"

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

class CameraTest : public SpriteWorld
{
protected:
    void SetUp() override
    {
        SpriteWorld::SetUp();
        gTimeManager.deltaTime = kFrame;
        hero = Make(1, 5, Vector3(10.0f, 0.0f, 0.0f));
        camera = gGraphicsManager.camera;
    }
    void TearDown() override
    {
        // The frame time is global and the pause test sets it to zero, so it is put back for
        // whatever runs next.
        gTimeManager.deltaTime = kFrame;
        SpriteWorld::TearDown();
    }
    TestSprite* hero = nullptr;
    Camera::Camera* camera = nullptr;
};
}

TEST_F(CameraTest, FollowingClosesTwiceTheFrameTimeOfTheDistanceEachFrame)
{
    camera->followed = hero;
    camera->Update();
    // The camera starts at 0 and covers 1/30 of the 10 units: about 0.333.
    EXPECT_NEAR(camera->position.x, 10.0f * 2.0f * kFrame, 1e-5f);
    camera->Update();
    // Each frame leaves 29/30 of the distance, so after two about 9.344 units remain and the
    // camera is at 0.656.
    EXPECT_NEAR(camera->position.x, 10.0f - 10.0f * (1.0f - 2.0f * kFrame) * (1.0f - 2.0f * kFrame), 1e-4f);
    EXPECT_FLOAT_EQ(camera->GetPosition()->z, camera->zoom) << "the position reads the zoom as its z";
}

TEST_F(CameraTest, ClampKeepsTheTargetInsideTheBounds)
{
    struct Case
    {
        Vector3 target;
        Vector3 expected;
    };
    // Y grows upwards, so the top bound has the larger y.
    const Vector3 topLeft(-10.0f, 20.0f, 0.0f);
    const Vector3 bottomRight(30.0f, -5.0f, 0.0f);
    const Case cases[] = {
        {Vector3(-10.0f, 0.0f, 0.0f), Vector3(-10.0f, 0.0f, 0.0f)}, // exactly on the left bound
        {Vector3(45.0f, 0.0f, 0.0f), Vector3(30.0f, 0.0f, 0.0f)},   // past the right bound
        {Vector3(5.0f, 7.0f, 0.0f), Vector3(5.0f, 7.0f, 0.0f)},     // inside
        {Vector3(5.0f, 25.0f, 0.0f), Vector3(5.0f, 20.0f, 0.0f)},   // above the top
        {Vector3(5.0f, -9.0f, 0.0f), Vector3(5.0f, -5.0f, 0.0f)},   // below the bottom
    };
    for (const Case& c : cases)
    {
        const Vector3 clamped = Camera::ClampToBounds(c.target, topLeft, bottomRight);
        EXPECT_FLOAT_EQ(clamped.x, c.expected.x);
        EXPECT_FLOAT_EQ(clamped.y, c.expected.y);
    }

    camera->followed = hero;
    camera->clampToBounds = true;
    camera->boundsTopLeft = topLeft;
    // The right bound is at 5 while the hero stands at 10, so the target has to be clamped.
    camera->boundsBottomRight = Vector3(5.0f, -5.0f, 0.0f);
    // The target must be worked out first; snapping only moves the camera onto the target it
    // already has.
    camera->UpdateFollowTarget();
    camera->SnapToTarget();
    EXPECT_FLOAT_EQ(camera->position.x, 5.0f) << "a level starts with the camera on the clamped target";
}

TEST_F(CameraTest, APausedGameHoldsTheCameraTheZoomAndTheShake)
{
    camera->followed = hero;
    camera->StartShake(8.0f, 0.05f, 5, 0);
    const unsigned step = camera->shakeStep;
    const Vector3 before = camera->position;
    // A frame time of zero is what a pause looks like to the camera. The shake is already running
    // and the zoom has somewhere to go, so any movement would show.
    gTimeManager.deltaTime = 0.0;
    camera->targetZoom = 30.0f;
    for (int i = 0; i < 10; ++i)
        camera->Update();
    EXPECT_EQ(camera->shakeStep, step);
    EXPECT_FLOAT_EQ(camera->position.x, before.x);
    EXPECT_FLOAT_EQ(camera->zoom, 60.0f);
}

TEST_F(CameraTest, AShakeFallsInAStraightLineAndEndsAfterItsLastStep)
{
    camera->followed = hero;
    camera->StartShake(8.0f, 0.05f, 5, 0);
    EXPECT_TRUE(camera->shaking);
    // Five steps take 8 / 5 = 1.6 each, so the immediate first step leaves 8 - 1.6 = 6.4.
    EXPECT_NEAR(camera->shakeAmplitude, 6.4f, 1e-4f) << "the first step is taken at once";
    const float dx = camera->target.x - hero->position.x;
    const float dy = camera->target.y - hero->position.y;
    // The direction of the offset is left open; only its length has to equal the amplitude.
    EXPECT_NEAR(dx * dx + dy * dy, 6.4f * 6.4f, 1e-3f);

    camera->StartShake(5.0f, 0.05f, 5, 0);
    // The new strength of 5 is below the 6.4 still left, so it is ignored.
    EXPECT_NEAR(camera->shakeAmplitude, 6.4f, 1e-4f) << "a weaker shake changes nothing";

    int frames = 0;
    while (camera->shaking && frames < 1000)
    {
        camera->Update();
        ++frames;
    }
    EXPECT_EQ(camera->shakeStep, 6u) << "five steps end when the sixth runs";
    // Each step waits a little over one period (3.05 frames of 1/60 s), the first being immediate.
    EXPECT_GE(frames, 5 * 3);
    EXPECT_LE(frames, 5 * 5);

    camera->StartShake(10.0f, 0.05f, 5, 1);
    EXPECT_NEAR(camera->shakeAmplitude, 8.0f, 1e-4f) << "a stronger shake restarts";

    camera->followed = nullptr;
    // Clears the running shake by hand, so that a true flag afterwards could only come from the
    // new call.
    camera->shakeAmplitude = 0.0f;
    camera->shaking = false;
    camera->StartShake(10.0f, 0.05f, 5, 0);
    EXPECT_FALSE(camera->shaking) << "nothing shakes while nothing is followed";
}

TEST_F(CameraTest, ZoomEasesEvenWhenNothingIsFollowedAndNegativeShakesDoNotRumble)
{
    camera->targetZoom = 40.0f;
    camera->Update();
    // Of the 20 units to go, 10/60 is closed in one frame: 60 - 3.333 = 56.667.
    EXPECT_NEAR(camera->zoom, 60.0f - 20.0f * 10.0f * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(camera->position.x, 0.0f);

    EXPECT_EQ(Camera::RumbleSpeed(6.4f), 6000);
    // A shake of 8 falling by 1.6 a step gets to 8 - 6 * 1.6 = -1.6 on its sixth step, so negative
    // amplitudes do arise and must give no rumble.
    EXPECT_EQ(Camera::RumbleSpeed(-1.6f), 0);
    // Large amplitudes stop at the highest 16-bit value instead of wrapping round to a low speed.
    EXPECT_EQ(Camera::RumbleSpeed(90.0f), 65535);
}

TEST_F(CameraTest, LosingTheFollowedObjectEndsAShakeAndStopsThePad)
{
    FakeGamepad pad;
    const auto shakeThenLetGo = [&](auto letGo) {
        camera->followed = hero;
        camera->StartShake(8.0f, 0.05f, 5, 0);
        // The motor has to be running first, or the zeros below would prove nothing.
        ASSERT_GT(pad.leftMotor, 0);
        letGo();
        // Ten frames are about 0.167 s, over three shake periods, so a step falls due and can
        // notice the loss.
        for (int i = 0; i < 10; ++i)
            camera->Update();
        EXPECT_FALSE(camera->shaking);
        EXPECT_EQ(pad.leftMotor, 0);
        EXPECT_EQ(pad.rightMotor, 0);
    };
    shakeThenLetGo([&] { camera->followed = nullptr; });
    // Clearing the level must let go of the followed object too, without the test touching that
    // field.
    shakeThenLetGo([&] { gGameStateManager.ClearLevel(); });

    // No followed object: the target and shake steps leave the camera alone instead of reading null.
    camera->target = Vector3(3.0f, 4.0f, 0.0f);
    camera->UpdateFollowTarget();
    camera->NextShakeStep();
    EXPECT_FLOAT_EQ(camera->target.x, 3.0f);
    EXPECT_FALSE(camera->shaking);
}
