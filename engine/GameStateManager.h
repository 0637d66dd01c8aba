// GameStateManager (SubsystemId 5, gGameStateManager): which game state runs, which comes next and which
// ran before; the six functions of the running state for the game-state loop (Engine); and the level
// bookkeeping that scripts share: the player, the level's props and placed objects with their start
// positions, and two flags scripts and bosses wait on. ClearLevel is the teardown every state's Free
// calls.
// The state table lives here, but the states' functions belong to levels, menus and editors, which sit
// above the engine: they put their rows in with RegisterGameState from a static initialiser. A row
// nobody registered runs placeholders that show nothing; its Free still clears the level.
#pragma once

#include <list>
#include <map>

#include "engine/DestructInfo.h"
#include "engine/ObjectInfo.h"
#include "engine/Subsystem.h"
#include "engine/Vector3.h"

namespace nameBaseObject
{
class BaseObj;
}
namespace namePropsClass
{
class PropsClass;
}
namespace namePlayer
{
class Player;
}

using GameStateId = int;

enum GameStateIds : GameStateId
{
    GS_TITLE = 0,
    GS_TUTORIAL = 1,
    GS_LEVEL1_PART1 = 2,
    GS_LEVEL1_PART2 = 3,
    GS_LEVEL1_PART3 = 4,
    GS_LEVEL1_PART4 = 5,
    GS_LEVEL1_BOSS = 6,
    GS_LEVEL1_PART5 = 7,
    GS_FOREST_PART1 = 8,
    GS_FOREST_PART2 = 9,
    GS_FOREST_PART3 = 10,
    GS_FOREST_PART4 = 11,
    GS_FOREST_BOSS = 12,
    GS_CITY_PART1 = 13,
    GS_CITY_PART2 = 14,
    GS_CITY_PART3 = 15,
    GS_CITY_PART4 = 16,
    GS_CITY_TRAIN = 17,
    GS_CITY_BOSS1 = 18,
    GS_CITY_BOSS2 = 19,
    GS_ENDING = 20,
    GS_CREDITS = 21,
    GS_LEVEL_EDITOR = 22,
    GS_SPRITE_EDITOR = 23,
    GS_PARTICLE_EDITOR = 24,
    GS_RESTART = 26, // runs the previous state again, without its Load
    GS_QUIT = 27,
};

constexpr int kGameStateCount = 25;

using GameStateFunction = void (*)();

// Draw is never called; it is kept so a row reads like the others.
struct GameStateFunctions
{
    GameStateFunction load = nullptr;
    GameStateFunction init = nullptr;
    GameStateFunction update = nullptr;
    GameStateFunction draw = nullptr;
    GameStateFunction free = nullptr;
    GameStateFunction unload = nullptr;
};

// Puts a state's row into the table; missing functions become empty ones. Returns false (and prints
// why) for an id outside 0 to 24. Safe to call from static initialisers.
bool RegisterGameState(GameStateId id, const GameStateFunctions& functions);

// The row of a state as the loop will run it (placeholders where nothing was registered).
GameStateFunctions GetGameStateRow(GameStateId id);

namespace GameStateManager
{
class GameStateManager : public Subsystem
{
public:
    // Starts on placeholders, so nothing the loop calls is ever null.
    GameStateManager();

    // Takes the first state from "gameState"; an id that cannot start a run (outside 0 to 24 and not
    // the quit state) is reported and the title runs instead.
    void StartUp() override;
    void ShutDown() override {}
    void Reserved() override {}

    // Selects the row of currentState. The restart and quit states change nothing; any other id
    // outside the table prints "Invalid State!!" and keeps the functions selected before.
    void SetStateFunctions();

    // The common teardown of every state's Free. Persistent objects survive it.
    void ClearLevel();

    GameStateId previousState = GS_TITLE;
    GameStateId currentState = GS_TITLE;
    GameStateId nextState = GS_TITLE; // how a state change is requested
    GameStateFunctions stateFunctions;

    // Told the id of each state the loop moves into (the restarted one for a restart), never the quit
    // state; the entry point points it at the progress record's saved level.
    void (*onStateEntered)(GameStateId id) = nullptr;

    // The running level's props: backgrounds, the invisible "fg" prop that owns the collision lines,
    // foregrounds, middle grounds and one spare. The objects belong to the game object manager.
    namePropsClass::PropsClass* bgProp = nullptr;
    namePropsClass::PropsClass* bgProp2 = nullptr;
    namePropsClass::PropsClass* levelLineProp = nullptr;
    namePropsClass::PropsClass* fgProp = nullptr;
    namePropsClass::PropsClass* fgProp2 = nullptr;
    namePropsClass::PropsClass* mgProp = nullptr;
    namePropsClass::PropsClass* mgProp2 = nullptr;
    namePropsClass::PropsClass* spareProp = nullptr;

    // Scratch records scripts fill before creating a prop or a block; they keep their last contents.
    ObjectInfo propInfo;
    DestructInfo destructInfo;

    std::map<nameBaseObject::BaseObj*, Vector3> startPositions;
    std::list<nameBaseObject::BaseObj*> levelEvents;
    std::list<nameBaseObject::BaseObj*> levelObjects;
    std::list<nameBaseObject::BaseObj*> levelEnemies;
    std::list<nameBaseObject::BaseObj*> levelDestructibles;

    namePlayer::Player* player = nullptr; // null outside levels
    bool dialogueFinished = false;
    bool bossIntroDone = false;
};
}

extern GameStateManager::GameStateManager gGameStateManager;
