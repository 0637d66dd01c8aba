// A level state run the way the game-state loop runs it, on the shipped level files and dialogue
// script: the player world's managers, the level's Init and Free by its state id, and a way to put
// the hero on a trigger's point and let the triggers look.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventManager.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "graphics/SceneManager.h"
#include "support/PlayerWorld.h"

// One of a level's triggers as the level should register it.
struct ExpectedTrigger
{
    static constexpr int kTalk = -1; // fadesTo of a trigger that starts a dialogue instead

    Vector3 point;
    float radius;
    int fadesTo;
    std::optional<float> placesHeroAtX = std::nullopt; // a talk that first sets the hero there
};

class LevelWorld : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        LoadDialogueScript();
        gGameStateManager.nextState = gGameStateManager.currentState = GS_TITLE;
    }

    void TearDown() override
    {
        gEventManager.ClearEvents();
        gGameStateManager.ClearLevel();
        PlayerWorld::TearDown();
    }

    // The scene manager as at start-up, with the shipped dialogue script.
    void ResetScene()
    {
        // Tweens on the old scene's pieces (the pause menu's among them) go with it.
        gProcessManager.tweens.clear();
        gSceneManager.ShutDown();
        gSceneManager.StartUp();
        LoadDialogueScript();
    }

    void LoadDialogueScript()
    {
        gSceneManager.dialog.path = "./bin/data/dialog/";
        gSceneManager.dialog.ext = ".txt";
        gSceneManager.dialog.Load(nameSceneManager::kDialogueScript);
    }

    void Init(GameStateId id)
    {
        gGameStateManager.currentState = gGameStateManager.nextState = id;
        GetGameStateRow(id).init();
        player = gGameStateManager.player;
    }

    void Free(GameStateId id)
    {
        GetGameStateRow(id).free();
        player = nullptr;
    }

    // The level registers the triggers in this order; each fires once when the hero steps inside its
    // circle (its dialogue or its fade), and Free cancels every one, fired or not. withEffects: the
    // level's Load and Unload run around it.
    void ExpectEachTriggerFiresOnceAndFreeCancelsAll(GameStateId id, const std::vector<ExpectedTrigger>& triggers,
                                                     bool withEffects)
    {
        // -1: nothing fired before Free.
        for (int pick = -1; pick < int(triggers.size()); ++pick)
        {
            SCOPED_TRACE("state " + std::to_string(id) + ", trigger " + std::to_string(pick));
            if (withEffects)
                GetGameStateRow(id).load();
            Init(id);
            ASSERT_NE(gGameStateManager.player, nullptr);
            ASSERT_EQ(gEventManager.events.size(), triggers.size());
            auto registered = gEventManager.events.begin();
            for (const ExpectedTrigger& expected : triggers)
            {
                EXPECT_FLOAT_EQ(registered->point.x, expected.point.x);
                EXPECT_FLOAT_EQ(registered->point.y, expected.point.y);
                EXPECT_FLOAT_EQ(registered->radius, expected.radius);
                ++registered;
            }
            if (pick >= 0)
            {
                // Just inside the circle, from its left.
                const ExpectedTrigger& trigger = triggers[pick];
                StepOnto(Vector3(trigger.point.x - trigger.radius * 0.95f, trigger.point.y, 0.0f));
                if (trigger.fadesTo == ExpectedTrigger::kTalk)
                {
                    if (trigger.placesHeroAtX)
                    {
                        EXPECT_FLOAT_EQ(gGameStateManager.player->GetPosition()->x, *trigger.placesHeroAtX);
                    }
                    EXPECT_TRUE(gSceneManager.dialogueActive);
                    // The section exists in the shipped script and has lines.
                    EXPECT_LT(gSceneManager.dialog.currentLine, gSceneManager.dialog.endLine);
                }
                else
                {
                    Frames(75);
                    EXPECT_EQ(gGameStateManager.nextState, trigger.fadesTo);
                }
                gEventManager.Update();
                EXPECT_EQ(gEventManager.events.size(), triggers.size() - 1);
            }
            Free(id);
            if (withEffects)
                GetGameStateRow(id).unload();
            EXPECT_TRUE(gEventManager.events.empty());
            ResetScene();
        }
    }

    // A frame as the game loop runs it: the managers, then the running state's Update, with the keys
    // as the test left them.
    void PlayFrame()
    {
        clock.Advance(kFrame);
        gEngine.UpdateAll();
        GetGameStateRow(gGameStateManager.currentState).update();
        gInputManager.BeginFrame();
    }
    void PlayFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            PlayFrame();
    }
    // A key down for one played frame and up again in the next.
    void PlayTap(int key)
    {
        Hold(key);
        PlayFrame();
        Let(key);
        PlayFrame();
    }

    // The hero stands on the point; the triggers look once.
    void StepOnto(const Vector3& point)
    {
        Vector3* at = gGameStateManager.player->GetPosition();
        at->x = point.x;
        at->y = point.y;
        gEventManager.Update();
    }
};
