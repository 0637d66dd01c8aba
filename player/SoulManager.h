// SoulManager: engine manager (SubsystemId 16), one global object, gSoulManager.
// Owns the vault of fifteen soul pieces, made at start-up and kept (persistent) for the whole run, and
// the three soul particle templates. Enemy and boss loot and the player's construction ask it for a
// soul with GetSoul; the object manager calls UpdateSouls between the transform rebuild and the
// movement; Update (after the object manager) gives every piece that is not held its bobbing velocity.
// It never deletes a piece: the object manager's shutdown does.
#pragma once

#include <vector>

#include "engine/Subsystem.h"
#include "engine/Vector3.h"

namespace nameSoulPower
{
class SoulPiece;

class SoulManager : public Subsystem
{
public:
    static constexpr int kVaultSize = 15;

    SoulManager();

    // Stores the three soul particle templates, makes the pieces and puts them straight into the vault,
    // so a player built on the first frame of the first state already gets its saved souls back.
    void StartUp() override;
    void ShutDown() override {}
    void Reserved() override {}
    void Update() override;

    void UpdateSouls();
    // A free piece of that type at the position, or null (type 0, or every piece in play).
    SoulPiece* GetSoul(int type, const Vector3* at);

    std::vector<SoulPiece*> vault;
};
}

extern nameSoulPower::SoulManager gSoulManager;
