// The manager globals and their registration with the engine, defined in one translation unit so they
// are built in this order and destroyed in the reverse one. The process-wide records, factories and
// type tables are built before these: they are defined in translation units that construct without
// needing any manager.
#include "engine/Engine.h"
#include "engine/TimeManager.h"
#include "engine/LogManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "graphics/FontManager.h"
#include "engine/GameStateManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ProcessManager.h"
#include "engine/InputManager.h"
#include "engine/StateManager.h"
#include "engine/CollisionManager.h"
#include "graphics/SceneManager.h"
#include "engine/EventManager.h"
#include "player/SoulManager.h"
#include "engine/SoundManager.h"
#include "player/Inventory.h"

Engine gEngine("./bin/data/config.txt");
TimeManager::TimeManager gTimeManager;
LogManager::LogManager gLogManager;
GraphicsManager::GraphicsManager gGraphicsManager;
ResourceManager::ResourceManager gResourceManager;
FontManager::FontManager gFontManager;
GameStateManager::GameStateManager gGameStateManager;
nameGameObjectManager::GameObjectManager gGameObjectManager;
ProcessManager::ProcessManager gProcessManager;
InputManager::InputManager gInputManager;
StateManager::StateManager gStateManager;
nameCollisionManager::CollisionManager gCollisionManager;
nameSceneManager::SceneManager gSceneManager;
nameEventManager::EventManager gEventManager;
nameSoulPower::SoulManager gSoulManager;
nameSoundManager::SoundManager gSoundManager;
nameInventory::Inventory gInventory;

void Engine::RegisterManagers()
{
    subsystems[SubsystemIds::Time] = &gTimeManager;
    subsystems[SubsystemIds::Log] = &gLogManager;
    subsystems[SubsystemIds::Input] = &gInputManager;
    subsystems[SubsystemIds::Resource] = &gResourceManager;
    subsystems[SubsystemIds::Graphics] = &gGraphicsManager;
    subsystems[SubsystemIds::GameState] = &gGameStateManager;
    subsystems[SubsystemIds::Font] = &gFontManager;
    subsystems[SubsystemIds::Process] = &gProcessManager;
    subsystems[SubsystemIds::GameObject] = &gGameObjectManager;
    subsystems[SubsystemIds::State] = &gStateManager;
    subsystems[SubsystemIds::Collision] = &gCollisionManager;
    subsystems[SubsystemIds::Scene] = &gSceneManager;
    subsystems[SubsystemIds::Event] = &gEventManager;
    subsystems[SubsystemIds::Sound] = &gSoundManager;
    subsystems[SubsystemIds::Soul] = &gSoulManager;
    subsystems[SubsystemIds::Inventory] = &gInventory;
}
