// The hero as the scene manager shows it: held still by titles and dialogues, stood under the
// level-up display and the banner, reminded of its skill points, the target of the level-up's orbs.
// The scene manager sits below the hero, so these are registered with it from a static initialiser;
// it calls them only while the level has a hero.
#include "engine/GameStateManager.h"
#include "graphics/SceneManager.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace
{
const Vector3& Position()
{
    return gGameStateManager.player->position;
}

void Freeze()
{
    gGameStateManager.player->frozen = true;
}

void UnfreezeAfter(float seconds)
{
    gGameStateManager.player->UnfreezeAfter(seconds);
}

bool HasSkillPoints()
{
    return gPlayerData.SkillPoints > 0;
}

void SpawnShowOrb(const Vector3& at, float speedFactor)
{
    gInventory.SpawnExpOrbs(&at, 0, 1, speedFactor);
}

const bool registered = [] {
    nameSceneManager::HeroHooks hooks;
    hooks.position = Position;
    hooks.freeze = Freeze;
    hooks.unfreezeAfter = UnfreezeAfter;
    hooks.hasSkillPoints = HasSkillPoints;
    hooks.spawnShowOrb = SpawnShowOrb;
    nameSceneManager::RegisterHero(hooks);
    return true;
}();
}
