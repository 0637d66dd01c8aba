// A small level for the player's tests: a floor, a ledge and a wall drawn as level lines of an "fg"
// prop, the soul vault, a hero built from a record made here, and frames run in the engine's order on a
// fake clock with keys the test holds and lets go; the event manager runs too, so a dialogue's
// handlers and a tween's callbacks fire. The real save file is never touched: the record
// saves into the test artifacts, and only when a test turns saving on.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "data/TypeRecords.h"
#include "engine/Engine.h"
#include "engine/EventManager.h"
#include "engine/Factory.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/StateManager.h"
#include "engine/KeyCode.h"
#include "graphics/SceneManager.h"
#include "menus/PauseMenu.h"
#include "player/Player.h"
#include "player/Inventory.h"
#include "player/PlayerData.h"
#include "player/SoulManager.h"
#include "support/CollisionWorld.h"
#include "support/FakePlatform.h"

// The record of a hero two units wide whose feet sit four units below its centre.
inline PlayerInfo TestPlayerInfo(const Vector3& at)
{
    PlayerInfo info;
    info.Name = "Vesker";
    info.GameObjType = GAME_OBJECT_TYPE::VESKER;
    info.TextureType = 999;
    info.LayerType = 5;
    info.Position = at;
    info.Scale = Vector3(10.0f, 10.0f, 0.0f);
    info.JumpPow = 60.0f;
    info.MoveDirection = 1;
    info.xHitImpact_x = 10.0f;
    info.xHitImpact_y = 5.0f;
    info.yHitImpact_x = 8.0f;
    info.yHitImpact_y = 20.0f;
    info.yAirImpact_x = 4.0f;
    info.IsOnPlatform = true;
    info.PlayerCirclePos = Vector3(0.0f, -4.0f, 0.0f);
    info.PlayerCircleRadius = 1.0f;
    info.PlayerSwordCirclePos = Vector3(4.0f, 0.0f, 0.0f);
    info.PlayerSwordCircleRadius = 3.0f;
    info.PlayerBodyCirclePos = Vector3(0.0f, 0.0f, 0.0f);
    info.PlayerBodyCircleRadius = 2.5f;
    info.PlayerAOECirclePos = Vector3(0.0f, 0.0f, 0.0f);
    info.PlayerAOERadius = 6.0f;
    return info;
}

class PlayerWorld : public CollisionWorld
{
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // The floor runs along y = 0; standing, the hero's centre rests 4.9 above it.
    static constexpr float kStandingY = 4.9f;

    void SetUp() override
    {
        CollisionWorld::SetUp();
        savedRecord = gPlayerData;
        gPlayerData.ResetProgress();
        gPlayerData.saveEnabled = false;
        const char* artifacts = std::getenv("QRV_TEST_ARTIFACTS");
        gPlayerData.savePath = std::string(artifacts ? artifacts : "/tmp") + "/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_save.txt";

        savedManagers = gEngine.subsystems;
        gEngine.subsystems = {{SubsystemIds::Time, &gTimeManager},       {SubsystemIds::Process, &gProcessManager},
                              {SubsystemIds::State, &gStateManager},     {SubsystemIds::Collision, &gCollisionManager},
                              {SubsystemIds::GameObject, &gGameObjectManager}, {SubsystemIds::Soul, &gSoulManager},
                              {SubsystemIds::Scene, &gSceneManager}, {SubsystemIds::Graphics, &gGraphicsManager},
                              {SubsystemIds::Inventory, &gInventory}, {SubsystemIds::Event, &gEventManager}};
        gTimeManager.StartUp();
        gSceneManager.StartUp();
        gSoulManager.StartUp();
        gInventory.StartUp();

        levelLines = new MeshOwner("fg");
        AddLine(Vector3(-200.0f, 0.0f, 0.0f), Vector3(200.0f, 0.0f, 0.0f));
    }

    void TearDown() override
    {
        gInventory.ShutDown();
        gSceneManager.ShutDown();
        for (auto& channel : gEventManager.inputChannels)
            channel.clear();
        gEventManager.handlerRemovals = {};
        gGameObjectManager.DestroyAll(true);
        gGameStateManager.player = nullptr;
        gStateManager.ShutDown();
        gStateManager.StartUp();
        gCollisionManager.levelLines.clear();
        gTimeManager.ShutDown();
        gTimeManager.timeScale = gTimeManager.targetTimeScale = 1.0f;
        gGameStateManager.nextState = gGameStateManager.currentState;
        gEngine.subsystems = savedManagers;
        gInputManager = InputManager::InputManager();
        gSoulManager.vault.assign(nameSoulPower::SoulManager::kVaultSize, nullptr);
        gPlayerData = savedRecord;
        CollisionWorld::TearDown();
        delete levelLines;
    }

    // A level line: drawn from start to end, it faces up when start is left of end.
    void AddLine(const Vector3& start, const Vector3& end)
    {
        CollMesh_Line* line = gCollisionManager.CreateCollMesh_Line(levelLines, start, end);
        AddTo_CollisionGroup(line, 0);
        gCollisionManager.levelLines.push_back(line);
    }

    namePlayer::Player* MakePlayer(const Vector3& at = Vector3(0.0f, kStandingY, 0.0f))
    {
        return MakePlayer(TestPlayerInfo(at));
    }

    namePlayer::Player* MakePlayer(PlayerInfo info)
    {
        player = dynamic_cast<namePlayer::Player*>(CreateFromFactory("PlayerFactory", "Vesker", &info));
        gGameStateManager.player = player;
        player->frozen = false;
        return player;
    }

    void Hold(int key) { gInputManager.keys[key] = true; }
    void Let(int key) { gInputManager.keys[key] = false; }

    // One frame in the engine's order, with the keys as the test left them.
    void Frame()
    {
        clock.Advance(kFrame);
        gEngine.UpdateAll();
        gInputManager.BeginFrame();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // A key pressed for one frame and up again in the next; the state after the press is checked by
    // TapState.
    std::string TapState(int key)
    {
        Hold(key);
        Frame();
        const std::string after = State();
        Let(key);
        Frame();
        return after;
    }
    void Tap(int key) { TapState(key); }

    std::string State() const { return player->stateMachine->current->name; }

    // The pause menu opened as a level opens it, then QUIT and YES picked with down and Enter.
    void QuitThroughThePauseMenu()
    {
        gInputManager.keyboardBindings[MOVE_DOWN] = KEY_DOWN;
        gSceneManager.pauseMenu->Toggle();
        Frames(2);
        for (int i = 0; i < 5; ++i)
        {
            Tap(KEY_DOWN);
            Frame();
        }
        Tap(KEY_ENTER);
        Frames(2);
        ASSERT_EQ(gSceneManager.pauseMenu->stateMachine->current->name, "BackToMainMenuYesState");
        Tap(KEY_ENTER);
    }

    // Runs frames until the hero is in the named state; false after the frame limit.
    bool RunUntil(const std::string& state, int limit = 240)
    {
        for (int i = 0; i < limit && State() != state; ++i)
            Frame();
        return State() == state;
    }

    FakeClock clock;
    namePlayer::Player* player = nullptr;
    MeshOwner* levelLines = nullptr;

private:
    PlayerData savedRecord;
    std::map<SubsystemId, Subsystem*> savedManagers;
};
