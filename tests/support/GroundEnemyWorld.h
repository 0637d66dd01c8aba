// The enemies' small level with the ground enemies as they ship: their records from the record folder
// and the frame layouts of their shipped sprite descriptions (the rules read frame numbers), the hero
// of PlayerWorld, and helpers to stand an enemy on the floor and hit it.
#pragma once

#include <string>
#include <vector>

#include "data/TypeRecords.h"
#include "support/EnemyWorld.h"

class GroundEnemyWorld : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        for (const char* sheet : {"basher", "hono", "shokobu", "jorogumo", "cannoneer", "dark", "statue",
                                  "circularWave", "enemyBomb", "spiderSilk"})
        {
            ResourceManager::LoadedSprite sprite;
            ResourceManager::ResourceManager::ReadSpriteFile(std::string("./bin/data/sprite_data/") + sheet + ".json",
                                                             sprite);
            gResourceManager.sprites[sprite.type] = sprite.info;
            loadedSheets.push_back(sprite.type);
        }
    }

    void TearDown() override
    {
        EnemyWorld::TearDown();
        for (int type : loadedSheets)
            gResourceManager.sprites.erase(type);
    }

    // The kind's shipped record, its ground circle resting on the floor at x (or its centre at y when
    // given, for kinds that float or stand on nothing).
    nameEnemy::Enemy* MakeShipped(const std::string& kind, float x, float y)
    {
        EnemyInfo info = gEnemyInfoTable.at(kind);
        info.Position = Vector3(x, y, 0.0f);
        return MakeEnemy(info);
    }

    nameEnemy::Enemy* MakeStanding(const std::string& kind, float x)
    {
        const EnemyInfo& info = gEnemyInfoTable.at(kind);
        return MakeShipped(kind, x, 0.9f * info.CircleRadius - info.CirclePos.y);
    }

    // A sword hit as the hero's attacks deal it: no push.
    static void Hit(nameEnemy::Enemy* enemy, float damage)
    {
        const Vector3 noPush;
        enemy->TakeDamage(damage, &noPush, 0, true);
    }

    float PlayerHealth() const { return gPlayerData.CurrHealth; }

private:
    std::vector<int> loadedSheets;
};
