// The forest demon's clearing: from the branch under its head the hero keeps beneath the part whose
// armour is on (the head once none is), jumps and strikes it in the air, where the hero's blow
// reaches all round, and cuts down a revived minion close by first.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/Namahage.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/KeyCode.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "tools/autopilot/BossFight.h"
#include "tools/autopilot/Keys.h"

namespace Autopilot
{
namespace
{
constexpr float kBranchTop = -2.0f;
constexpr float kBranchLeft = 26.0f;
constexpr float kBranchRight = 50.0f;
constexpr float kBranchMiddle = 38.0f;
constexpr float kBossAirborne = 5.0f;     // the demon's centre above this: it is leaping
constexpr float kLeftArmourReach = 6.0f;  // beside the demon's centre, towards its sword arm
constexpr float kRightArmourReach = 15.0f;
constexpr float kHeadReach = 5.5f;
constexpr float kReachedX = 1.5f;
constexpr unsigned kFightBeat = 36;       // frames from one jump to the next
constexpr float kMinionReach = 10.0f;
constexpr float kFightShotHealth = 0.8f;  // the fight's picture once the demon is down to this share
constexpr unsigned kProgressPeriod = 120;

class NamahageFight : public BossFight
{
public:
    FightTurn Frame(unsigned frame, namePlayer::Player& player) override
    {
        nameNamahage::Namahage* boss = FindObject<nameNamahage::Namahage>();
        // The killing blow's picture, first of all: the fight may turn to a minion or walk again after it,
        // and the victory talk opens before the fight looks at the demon once more.
        if (boss != nullptr && boss->IsDefeated() && !defeatShot)
        {
            gEngine.replay.RequestShot("namahage-defeated");
            defeatShot = true;
        }
        const Vector3 at = player.position;
        const float feet = at.y - kFeetBelowCentre;
        if (feet < kBranchTop - 3.0f && player.onGround)
            return FightTurn::WalkAgain;
        float wanted = kBranchMiddle;
        if (boss != nullptr && !boss->defeated && boss->position.y < kBossAirborne)
        {
            if (boss->leftArmour)
                wanted = boss->position.x - kLeftArmourReach;
            else if (boss->rightArmour)
                wanted = boss->position.x + kRightArmourReach;
            else
                wanted = boss->position.x + kHeadReach;
        }
        wanted = std::min(std::max(wanted, kBranchLeft), kBranchRight);
        if (const nameEnemy::Enemy* minion = MinionNear(boss, at))
        {
            const bool left = minion->position.x < at.x;
            Hold(KEY_A, left && player.facing > 0 && at.x > kBranchLeft);
            Hold(KEY_D, !left && player.facing < 0 && at.x < kBranchRight);
            if (frame % 8 == 0)
                Press(KEY_NUMPAD_4);
            return FightTurn::Fighting;
        }
        const float dx = wanted - at.x;
        Hold(KEY_D, dx > kReachedX);
        Hold(KEY_A, dx < -kReachedX);
        if (boss == nullptr || boss->defeated)
            return FightTurn::Fighting;
        if (!fightShot && boss->health < nameNamahage::kStartHealth * kFightShotHealth)
        {
            gEngine.replay.RequestShot("namahage-fight");
            fightShot = true;
        }
        const unsigned beat = frame % kFightBeat;
        if (beat == 0 && player.onGround)
            Press(KEY_SPACE);
        if (beat == 10 || beat == 18 || beat == 26)
            Press(KEY_NUMPAD_4);
        if (frame % kProgressPeriod == 0)
            std::printf("autopilot: fight frame %u hero (%.1f, %.1f) health %.0f, demon (%.1f, %.1f) health %.0f "
                        "armour %d%d%d hits %d/%d/%d\n",
                        frame, at.x, feet, gPlayerData.CurrHealth, boss->position.x, boss->position.y, boss->health,
                        boss->leftArmour, boss->rightArmour, boss->headArmour, boss->leftHits, boss->rightHits,
                        boss->headHits);
        return FightTurn::Fighting;
    }

private:
    static const nameEnemy::Enemy* MinionNear(const nameNamahage::Namahage* boss, const Vector3& at)
    {
        if (boss == nullptr)
            return nullptr;
        for (const nameEnemy::Enemy* minion : boss->minions)
        {
            if (minion != nullptr && !minion->dead && std::fabs(minion->position.x - at.x) < kMinionReach &&
                std::fabs(minion->position.y - at.y) < kMinionReach)
                return minion;
        }
        return nullptr;
    }

    bool fightShot = false;
    bool defeatShot = false;
};

const bool registered =
    RegisterFight(GS_FOREST_BOSS, [] { return std::unique_ptr<BossFight>(std::make_unique<NamahageFight>()); });
}
}
