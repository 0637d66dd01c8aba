// SoulContainer: the souls the hero holds, a member of the player. Held souls line up in a row of
// slots beside the health bar (screen-fixed coordinates); charging takes them from the front of the row
// one by one to circle the hero; releasing spends the charged ones on a buff through the player's buff
// callback. The container never deletes a piece: pieces go back to the soul manager's vault.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/Vector3.h"

class Emitter;

namespace nameGameObj
{
class GameObj;
}
namespace namePlayer
{
class Player;
}
namespace nameSoulPower
{
class SoulPiece;
}

class SoulContainer
{
public:
    using BuffCallback = void (namePlayer::Player::*)(int level, int firstType, int secondType);
    static constexpr int kSlotCount = 7;

    SoulContainer(std::string ownerName, namePlayer::Player* holder, BuffCallback callback, unsigned maxHeld,
                  unsigned maxCharged, bool synchronised);
    // Every soul in play, held or not, goes back to the vault.
    ~SoulContainer();
    SoulContainer(const SoulContainer&) = delete;
    SoulContainer& operator=(const SoulContainer&) = delete;

    // A null piece is reported ("Invalid Soul ptr") and changes nothing. One soul past the capacity
    // loses the oldest.
    void AddSoul(nameSoulPower::SoulPiece* piece);
    // Needs a held soul: the front one leaves the row and the rest slide left.
    nameSoulPower::SoulPiece* TakeFirst();
    // Once a frame while the charge key is held.
    void Charge();
    // When the charge key is let go, and when the hero dies.
    void ReleaseCharged();
    // Spends the first held Revive soul; false when none is held.
    bool ConsumeRevive();
    // Lets go of a piece that is being destroyed, wherever it is held.
    void Forget(const nameSoulPower::SoulPiece* piece);
    void ReAim(bool toLeft);
    void ResetSlots();
    // Lines the slots up from the anchor's position.
    void SetAnchor(nameGameObj::GameObj* anchor, Vector3 offset, float spacing);
    // Moves the front soul to the back (firstToLast) or the back one to the front.
    void Rotate(bool firstToLast);

    unsigned heldCount() const { return static_cast<unsigned>(held.size()); }
    bool HoldsType(int type) const;

    namePlayer::Player* owner;
    BuffCallback buffCallback;
    unsigned capacity;
    unsigned chargeLimit;
    std::list<nameSoulPower::SoulPiece*> held; // first = leftmost slot
    std::list<nameSoulPower::SoulPiece*> charged; // in charging order
    std::vector<Vector3> slots = std::vector<Vector3>(kSlotCount);
    unsigned chargedCount = 0;
    float chargeProgress = 0.0f; // seconds of the soul being charged
    float chargeRate = 1.0f;
    float chargeTime = 0.75f;    // seconds per soul
    float slideSpeed = 0.0f;     // units per second
    float slideTimer = 0.0f;     // seconds left of a running slide
    float slideTime = 0.3f;      // seconds of a slide and of a move into a slot
    std::string name;
    bool synchro;
    Emitter* chargingEmitter = nullptr;

private:
    void SlideAll(float velocityX);
};
