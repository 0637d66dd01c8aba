/*
 * Keeps the player's souls in a row of screen slots and turns them into buffs. AddSoul appends to
 * held, Charge moves the front soul into charged whenever its progress is full, and ReleaseCharged
 * passes the count and types to the callback and empties charged. SetAnchor works out the slot
 * positions and slide speed that the other methods use. Changes at the ends of the row start a
 * slide through velocities and slideTimer, and ResetSlots stops it and puts the pieces exactly on
 * their slots.
 */
#include "player/SoulContainer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "player/Player.h"
#include "player/PlayerSkill.h"
#include "player/SoulManager.h"
#include "player/SoulPiece.h"

namespace
{
using namespace GAMEOBJ_FLAG_SOUL;

constexpr int kHeldLayer = 14;
const Vector3 kChargingEmitterHome(-30.0f, 18.5f, 0.0f);
constexpr unsigned kChargingRing = 200;
const Vector3 kChargeStartRadius(3.0f, 3.0f, 0.0f);
constexpr float kChargeSpeedLow = 4.0f;
constexpr float kChargeSpeedHigh = 5.0f;
constexpr float kChargeGlowGrowth = 7.0f; // radius units over one full charge
constexpr float kOrbitRadius = 7.0f;
constexpr float kOrbitSpeed = 10.0f; // radians per second
constexpr float kTwoPi = 6.28318530718f;
}

SoulContainer::SoulContainer(std::string ownerName, namePlayer::Player* holder, BuffCallback callback,
                             unsigned maxHeld, unsigned maxCharged, bool synchronised)
    : owner(holder),
      buffCallback(callback),
      capacity(maxHeld),
      chargeLimit(maxCharged),
      name(std::move(ownerName)),
      synchro(synchronised)
{
    chargingEmitter = gGraphicsManager.particles.CreateEmitter("chargingEmitter", "chargingSoulParticle",
                                                               kChargingEmitterHome.x, kChargingEmitterHome.y,
                                                               kChargingEmitterHome.z, kChargingRing);
}

SoulContainer::~SoulContainer()
{
    // Walks the manager's vault, not held and charged, so pieces that are in neither list are
    // deactivated too. Empty entries are skipped.
    for (nameSoulPower::SoulPiece* piece : gSoulManager.vault)
    {
        if (piece)
            piece->Deactivate();
    }
    gGraphicsManager.particles.RemoveEmitter(chargingEmitter);
}

// Looks at held souls only; one already moved to charged no longer counts.
bool SoulContainer::HoldsType(int type) const
{
    return std::any_of(held.begin(), held.end(),
                       [type](const nameSoulPower::SoulPiece* piece) { return piece->soulType == type; });
}

void SoulContainer::SlideAll(float velocityX)
{
    for (nameSoulPower::SoulPiece* piece : held)
    {
        piece->velocity.x = velocityX;
        piece->velocity.y = 0.0f;
    }
}

void SoulContainer::AddSoul(nameSoulPower::SoulPiece* piece)
{
    if (!piece)
    {
        std::cout << "Invalid Soul ptr\n";
        return;
    }
    piece->SetFlag(SOUL_HELD, true);
    piece->SetFlag(HIDDEN, false);
    piece->velocity = Vector3();
    held.push_back(piece);

    // From the world to the screen-fixed layer, at the same place on the screen.
    const Vector3 camera = gGraphicsManager.camera->position;
    // Subtracting the camera keeps the piece where it was seen: a soul at x 130 with the camera at
    // 100 goes to 30.
    const Vector3 onScreen(piece->position.x - camera.x, piece->position.y - camera.y, 0.0f);
    piece->PlaceAt(kHeldLayer, &onScreen);
    // A held soul must no longer take part in collisions in the world it has left.
    gCollisionManager.RemoveFrom_AllCollisionGroups(piece->circle);

    // The new piece is already counted, and slots are counted from 1 here. With a capacity of 3, a
    // fourth soul aims at slots[2], the place that comes free when the oldest leaves.
    const unsigned slot = std::min(heldCount(), capacity);
    if (slot >= 1 && slot <= slots.size())
        piece->moveTarget = slots[slot - 1];
    piece->moveTime = slideTime;

    // A full row gives up its oldest soul, not the new one.
    if (heldCount() > capacity)
    {
        TakeFirst()->Deactivate();
        slideTimer = slideTime;
        SlideAll(-slideSpeed);
    }
}

// Needs a non-empty list, since front() on an empty one is undefined; Charge tests for that and
// AddSoul has just added a piece. The remaining souls start sliding left to close the gap.
nameSoulPower::SoulPiece* SoulContainer::TakeFirst()
{
    nameSoulPower::SoulPiece* first = held.front();
    held.pop_front();
    slideTimer = slideTime;
    SlideAll(-slideSpeed);
    return first;
}

void SoulContainer::Charge()
{
    if (held.empty())
        return;
    // True only at the start of a new charge, so the glow is reset once and keeps its size from
    // one soul to the next.
    if (chargedCount == 0 && chargeProgress == 0.0f)
    {
        chargingEmitter->config.Radius.x = kChargeStartRadius.x;
        chargingEmitter->config.Radius.y = kChargeStartRadius.y;
        chargingEmitter->config.SpeedLow = kChargeSpeedLow;
        chargingEmitter->config.SpeedHigh = kChargeSpeedHigh;
        chargingEmitter->attachedObject = held.front();
    }
    if (chargedCount >= chargeLimit)
        return;

    const float dt = gTimeManager.GetDeltaTime();
    chargeProgress += dt * chargeRate;
    // The glow takes on the texture of the soul now being charged.
    chargingEmitter->config.TextureType = held.front()->coreEmitter->config.TextureType;
    chargingEmitter->emitting = true;
    chargingEmitter->Emit();
    // Spreads the growth over all the souls of a full charge. With a chargeRate of 1 and a limit
    // of 2, each soul adds 3.5, taking the radius from 3 to about 10.
    const float growth = (kChargeGlowGrowth / chargeTime) / static_cast<float>(chargeLimit) * dt;
    chargingEmitter->config.Radius.x += growth;
    chargingEmitter->config.Radius.y += growth;

    if (chargeProgress < chargeTime)
        return;
    nameSoulPower::SoulPiece* soul = TakeFirst();
    charged.push_back(soul);
    namePlayer::Player* player = gGameObjectManager.FindPlayer("Vesker");
    // Uses the count before it is raised, so the first soul sits at angle 0. With a limit of 4 the
    // souls are a quarter turn apart.
    const float angle = kTwoPi / static_cast<float>(chargeLimit) * static_cast<float>(chargedCount);
    if (player)
        soul->StartOrbit(angle, kOrbitRadius, player, kOrbitSpeed);
    ++chargedCount;
    // Progress beyond chargeTime is dropped, not carried over to the next soul.
    chargeProgress = 0.0f;
    // The emitter moves on to the new front soul, or stops when the row is empty or the limit is
    // reached.
    if (!held.empty() && chargedCount < chargeLimit)
    {
        chargingEmitter->attachedObject = held.front();
    }
    else
    {
        chargingEmitter->attachedObject = nullptr;
        chargingEmitter->emitting = false;
    }
}

void SoulContainer::ReleaseCharged()
{
    if (!held.empty())
    {
        Vector3* size = held.front()->GetScale();
        size->x = size->y = 1.0f;
    }
    // This part runs even when nothing is charged, so letting go early also cancels the progress
    // on the current soul.
    chargingEmitter->attachedObject = nullptr;
    chargingEmitter->MoveTo(slots[0]);
    chargingEmitter->emitting = false;
    chargeProgress = 0.0f;

    if (chargedCount != 0)
    {
        // Stays 0, meaning no second soul, unless synchro is on and at least two are charged.
        int second = 0;
        if (synchro && chargedCount > 1)
        {
            std::cout << "2nd Soul\n";
            second = (*std::next(charged.begin()))->soulType;
        }
        // Has to come before the loop and clear() below, as the type is read from the front
        // charged piece.
        if (owner && buffCallback)
            (owner->*buffCallback)(static_cast<int>(chargedCount), charged.front()->soulType, second);
    }
    for (nameSoulPower::SoulPiece* soul : charged)
        soul->Deactivate();
    charged.clear();
    chargedCount = 0;
}

// Uses up the first revive soul in the row and tells the caller whether there was one. Charged
// souls are not searched.
bool SoulContainer::ConsumeRevive()
{
    const auto revive = std::find_if(held.begin(), held.end(), [](const nameSoulPower::SoulPiece* piece) {
        return piece->soulType == SoulType::REVIVE;
    });
    if (revive == held.end())
        return false;
    // The souls to its right close the gap, each taking the place of the one before it.
    Vector3 gap = (*revive)->position;
    // In a row A, R, B, C with R used up, B aims for R's position and C for B's. Positions are
    // taken as they are now, not from slots, and slideTimer is left alone.
    for (auto after = std::next(revive); after != held.end(); ++after)
    {
        const Vector3 place = (*after)->position;
        (*after)->moveTarget = gap;
        (*after)->moveTime = slideTime;
        gap = place;
    }
    (*revive)->Deactivate();
    // Erased only after the loop, which starts from this iterator.
    held.erase(revive);
    return true;
}

// Removes the container's pointers to a piece, and does nothing to the lists if it is in neither.
// The count is taken from the list again so that the two agree, and the emitter lets go of the
// piece too.
void SoulContainer::Forget(const nameSoulPower::SoulPiece* piece)
{
    held.remove(const_cast<nameSoulPower::SoulPiece*>(piece));
    charged.remove(const_cast<nameSoulPower::SoulPiece*>(piece));
    chargedCount = static_cast<unsigned>(charged.size());
    if (chargingEmitter->attachedObject == piece)
        chargingEmitter->attachedObject = nullptr;
}

void SoulContainer::ReAim(bool toLeft)
{
    slideTimer = slideTime;
    SlideAll(toLeft ? -slideSpeed : slideSpeed);
}

void SoulContainer::ResetSlots()
{
    slideTimer = 0.0f;
    std::size_t slot = 0;
    for (nameSoulPower::SoulPiece* piece : held)
    {
        // Pieces beyond the last slot keep their position and velocity.
        if (slot >= slots.size())
            break;
        piece->velocity.x = piece->velocity.y = 0.0f;
        *piece->GetPosition() = slots[slot];
        // Both emitters are moved along with the piece so the glow lands on the same slot.
        piece->coreEmitter->MoveTo(slots[slot]);
        piece->outerEmitter->MoveTo(slots[slot]);
        ++slot;
    }
}

// Reads the anchor's position once, so it must be called again if the anchor moves. With the
// anchor at x 10, an offset of 5 and a spacing of 4, the slots start at 15, 19 and 23.
void SoulContainer::SetAnchor(nameGameObj::GameObj* anchor, Vector3 offset, float spacing)
{
    const Vector3 at = anchor->position;
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        slots[i].x = at.x + offset.x + static_cast<float>(i) * spacing;
        slots[i].y = at.y + offset.y;
    }
    chargingEmitter->MoveTo(slots[0]);
    // The speed that covers exactly one slot in slideTime, which must not be zero.
    slideSpeed = spacing / slideTime;
}

void SoulContainer::Rotate(bool firstToLast)
{
    // A single soul has nowhere to go, and a turn during a slide is ignored so that moves do not
    // pile up.
    if (heldCount() < 2 || slideTimer != 0.0f)
        return;
    if (firstToLast)
    {
        nameSoulPower::SoulPiece* first = held.front();
        held.pop_front();
        // After the pop, held.size() is the index of the last place: with three souls it is 2. The
        // min keeps it inside slots.
        first->moveTarget = slots[std::min<std::size_t>(held.size(), slots.size() - 1)];
        first->moveTime = slideTime;
        held.push_back(first);
    }
    else
    {
        nameSoulPower::SoulPiece* last = held.back();
        held.pop_back();
        last->moveTarget = slots[0];
        last->moveTime = slideTime;
        held.push_front(last);
    }
    // The row slides against the soul that changes ends: left when the first goes to the back,
    // right when the last comes to the front.
    ReAim(firstToLast);
}
