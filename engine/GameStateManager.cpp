#include "engine/GameStateManager.h"

#include <array>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Engine.h"
#include "engine/EventManager.h"
#include "engine/GameObjectManager.h"
#include "engine/Renderer.h"

namespace
{
constexpr float kDefaultZoom = 60.0f; // eye distance from z = 0

void EmptyStateFunction() {}

// The Free of a state nobody registered: every state's Free clears the level.
void PlaceholderFree()
{
    gGameStateManager.ClearLevel();
}

GameStateFunctions PlaceholderRow()
{
    GameStateFunctions row;
    row.load = row.init = row.update = row.draw = row.unload = EmptyStateFunction;
    row.free = PlaceholderFree;
    return row;
}

// Built on first use, so registrations from static initialisers of any file find it ready.
std::array<GameStateFunctions, kGameStateCount>& StateTable()
{
    static std::array<GameStateFunctions, kGameStateCount> table = [] {
        std::array<GameStateFunctions, kGameStateCount> rows;
        rows.fill(PlaceholderRow());
        return rows;
    }();
    return table;
}

bool IsTableState(GameStateId id)
{
    return id >= 0 && id < kGameStateCount;
}

GameStateFunction OrEmpty(GameStateFunction function)
{
    return function != nullptr ? function : EmptyStateFunction;
}
}

bool RegisterGameState(GameStateId id, const GameStateFunctions& functions)
{
    if (!IsTableState(id))
    {
        std::fprintf(stderr, "RegisterGameState: no game state %d\n", id);
        return false;
    }
    GameStateFunctions& row = StateTable()[static_cast<std::size_t>(id)];
    row.load = OrEmpty(functions.load);
    row.init = OrEmpty(functions.init);
    row.update = OrEmpty(functions.update);
    row.draw = OrEmpty(functions.draw);
    row.free = OrEmpty(functions.free);
    row.unload = OrEmpty(functions.unload);
    return true;
}

GameStateFunctions GetGameStateRow(GameStateId id)
{
    return IsTableState(id) ? StateTable()[static_cast<std::size_t>(id)] : PlaceholderRow();
}

namespace GameStateManager
{
GameStateManager::GameStateManager() : stateFunctions(PlaceholderRow()) {}

void GameStateManager::StartUp()
{
    GameStateId first = gEngine.GetConfigInt("gameState", GS_TITLE);
    if (!IsTableState(first) && first != GS_QUIT)
    {
        std::fprintf(stderr, "gameState %d cannot start a run; starting the title instead\n", first);
        first = GS_TITLE;
    }
    // Closing the window while the splash ran (before this start-up) asked to quit; that stands.
    if (nextState == GS_QUIT)
        first = GS_QUIT;
    previousState = currentState = nextState = first;
    SetStateFunctions();
}

void GameStateManager::SetStateFunctions()
{
    if (IsTableState(currentState))
    {
        stateFunctions = StateTable()[static_cast<std::size_t>(currentState)];
        return;
    }
    if (currentState == GS_RESTART || currentState == GS_QUIT)
        return;
    std::printf("Invalid State!!\n");
}

void GameStateManager::ClearLevel()
{
    Camera::Camera* camera = gRenderer.GetCamera();
    if (camera != nullptr)
        camera->targetZoom = kDefaultZoom;
    startPositions.clear();
    levelEvents.clear();
    levelObjects.clear();
    levelEnemies.clear();
    levelDestructibles.clear();
    // The camera lets go before the objects go, so it never follows a deleted one, and a shake the
    // level started stops with the pad's motors.
    if (camera != nullptr)
    {
        camera->followed = nullptr;
        camera->EndShake();
    }
    gGameObjectManager.DestroyAll(false);
    gCollisionManager.DestroyLevelLines();
    // Every trigger watches a position of the level (the player's): none may outlive it.
    gEventManager.ClearEvents();
    bgProp = bgProp2 = levelLineProp = fgProp = fgProp2 = mgProp = mgProp2 = spareProp = nullptr;
    player = nullptr;
    dialogueFinished = false;
    bossIntroDone = false;
}
}
