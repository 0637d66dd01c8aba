// A small level for the enemies' tests: PlayerWorld's floor along y = 0 and its hero, enemies made
// through "EnemyFactory" from a record made here (so the tests do not depend on the shipped records),
// the charts each test sets, and the shared counters back at zero.
#pragma once

#include <string>

#include "enemies/Enemy.h"
#include "engine/Factory.h"
#include "graphics/ResourceManager.h"
#include "player/SoulPiece.h"
#include "support/PlayerWorld.h"

// A crawler four units wide whose ground circle sits two units below its centre.
inline EnemyInfo TestEnemyInfo(const std::string& kind, const Vector3& at)
{
    EnemyInfo info;
    info.Name = kind;
    info.TextureType = 777; // EnemyWorld::kCrawlerSheet
    info.Position = at;
    info.Scale = Vector3(4.0f, 4.0f, 0.0f);
    info.Health = 10.0f;
    info.HitDamage = 5.0f;
    info.MoveDirection = 1;
    info.ImpactOnPlayer = Vector3(10.0f, 10.0f, 0.0f);
    info.CirclePos = Vector3(0.0f, -2.0f, 0.0f);
    info.CircleRadius = 1.0f;
    info.DetectCircleRadius = 20.0f;
    info.BodyCircleRadius = 2.0f;
    info.AttackCirclePos = Vector3(2.0f, 0.0f, 0.0f);
    info.AttackCircleRadius = 2.0f;
    return info;
}

class EnemyWorld : public PlayerWorld
{
protected:
    // Standing, an enemy's centre rests 2.9 above the floor.
    static constexpr float kEnemyStandingY = 2.9f;

    // A sheet laid out as the crawlers' art is: idle 0-3, attack 4-9, crawling 10-15, damaged 16-17,
    // death 18-21, a tenth of a second a frame.
    static constexpr int kCrawlerSheet = 777;

    void SetUp() override
    {
        PlayerWorld::SetUp();
        SpriteInfo& sheet = gResourceManager.sprites[kCrawlerSheet];
        sheet.frameCount = 22;
        sheet.frameSize = Vector3(0.25f, 0.25f, 0.0f);
        sheet.frameOffsets.assign(22, Vector3());
        sheet.frameTimes.assign(22, 0.1f);
        sheet.animations = {{"idle", AnimationRange(0, 3, 0)},      {"attack", AnimationRange(4, 9, 0)},
                            {"crawling", AnimationRange(10, 15, 0)}, {"damaged", AnimationRange(16, 17, 0)},
                            {"death", AnimationRange(18, 21, 0)}};
        gChasingEnemyCount = 0;
        gEnemyKillCount = 0;
        gPlayerData.expChart.clear();
        gPlayerData.soulChart.clear();
    }

    void TearDown() override
    {
        PlayerWorld::TearDown();
        gResourceManager.sprites.erase(kCrawlerSheet);
        gChasingEnemyCount = 0;
        gEnemyKillCount = 0;
    }

    nameEnemy::Enemy* MakeEnemy(const EnemyInfo& info)
    {
        EnemyInfo record = info;
        return dynamic_cast<nameEnemy::Enemy*>(CreateFromFactory("EnemyFactory", info.Name, &record));
    }

    nameEnemy::Enemy* MakeEnemy(const std::string& kind, const Vector3& at)
    {
        return MakeEnemy(TestEnemyInfo(kind, at));
    }

    static std::string StateOf(const nameEnemy::Enemy* enemy) { return enemy->stateMachine->current->name; }

    // Runs frames until the enemy is in the named state; false after the frame limit.
    bool RunEnemyUntil(const nameEnemy::Enemy* enemy, const std::string& state, int limit = 600)
    {
        for (int i = 0; i < limit && StateOf(enemy) != state; ++i)
            Frame();
        return StateOf(enemy) == state;
    }

    // Souls taken out of the vault since the test began.
    static int SoulsInPlay();
};

inline int EnemyWorld::SoulsInPlay()
{
    int out = 0;
    for (nameSoulPower::SoulPiece* piece : gSoulManager.vault)
        out += (piece && !piece->Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT)) ? 1 : 0;
    return out;
}
