// A level state run the way the game-state loop runs it, on the shipped level files and dialogue
// script: the player world's managers, the level's Init and Free by its state id, and a way to put
// the hero on a trigger's point and let the triggers look.
#pragma once

#include "engine/EventManager.h"
#include "engine/GameStateManager.h"
#include "graphics/SceneManager.h"
#include "support/PlayerWorld.h"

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

    // The hero stands on the point; the triggers look once.
    void StepOnto(const Vector3& point)
    {
        Vector3* at = gGameStateManager.player->GetPosition();
        at->x = point.x;
        at->y = point.y;
        gEventManager.Update();
    }
};
