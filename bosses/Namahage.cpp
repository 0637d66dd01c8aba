/*
 * Builds a boss object, takes hits on its parts and advances the timed effects of its fight. The
 * constructor starts the idle animation, makes the body meshes, the shadow, the state machine, the
 * emitters and a pool of dormant minions. The collision meshes' contact lists are the shared
 * input: TakeDamage reads them to find the struck part, and the shockwave reads them to find the
 * hero. TakeDamage only lowers health and counts hits; CommonUpdate, run each step, turns those
 * values and a set of flags into blinking, armours, shockwave steps and jump requests.
 * ReleaseResources undoes the construction and nulls what it drops, so Free and the destructor can
 * both call it.
 */
#include "bosses/Namahage.h"

#include <cmath>
#include <cstdio>

#include "bosses/BossHealthBar.h"
#include "data/ParticleFile.h"
#include "data/TypeRecords.h"
#include "enemies/Enemy.h"
#include "engine/AnimationObj.h"
#include "engine/CollMesh.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace nameNamahage
{
namespace
{
using nameCollMesh::CollMesh_AABB;
using nameCollMesh::CollMesh_Base;
using nameCollMesh::CollMesh_Circle;

constexpr int kBossType = 11;
constexpr int kLayer = 5;
constexpr float kScale = 55.0f;

// Meshes, offsets from the demon's centre. Box sizes are full widths and heights.
const Vector3 kRightCircleOffset(17.0f, 5.0f, 0.0f);
constexpr float kRightCircleRadius = 9.0f;
const Vector3 kStompBoxOffset(-2.0f, -19.0f, 0.0f);
// Works out to 132 by 11 units, a flat strip much wider than the body box of 44 by 77.
const Vector3 kStompBoxSize(2.0f * 1.2f * kScale, 2.0f * 0.1f * kScale, 0.0f);
const Vector3 kLeftCircleOffset(-14.0f, 5.0f, 0.0f);
constexpr float kLeftCircleRadius = 11.0f;
const Vector3 kHeadCircleOffset(5.5f, 14.0f, 0.0f);
constexpr float kHeadCircleRadius = 6.0f;
const Vector3 kBodyBoxOffset(4.0f, -5.0f, 0.0f);
const Vector3 kBodyBoxSize(2.0f * 0.4f * kScale, 2.0f * 0.7f * kScale, 0.0f);
// Shock boxes 0-2 run out to the left, 3-5 to the right, inner to outer.
const float kShockBoxX[kShockBoxCount] = {-10.0f, -20.0f, -30.0f, 0.0f, 10.0f, 20.0f};
constexpr float kShockBoxY = -20.0f;
const Vector3 kShockBoxSize(2.0f * 0.17f * kScale, 2.0f * 0.35f * kScale, 0.0f);

// Collision groups, each shared by both sides of a hit: in group 3 the demon's parts meet the
// player's attacks, in group 2 the demon's attacking meshes meet the hero's body.
constexpr int kPlayerAttackGroup = 3;
constexpr int kEnemyAttackGroup = 2;

const Vector3 kStompEffectScale(25.0f, 25.0f, 0.0f);
constexpr float kStompEffectDrop = 15.0f; // below the demon's centre when built
constexpr float kStompEffectRise = 5.0f;  // above a shock box's centre when moved
constexpr int kEffectLayer = 6;

const Vector3 kShadowPosition(0.0f, -25.5f, 0.0f);
const Vector3 kShadowScale(45.0f, 13.5f, 0.0f);
constexpr int kShadowLayer = 4;

constexpr unsigned kStunParticles = 20;
constexpr unsigned kTargetParticles = 50;
constexpr unsigned kBurstParticles = 20;

// A tenth of the normal scale: while an armour is on, a blow of 100 takes 4 health instead of 40.
constexpr float kArmouredDamageScale = 0.04f;
constexpr float kDamageScale = 0.4f;
constexpr float kHeadFactor = 1.5f;
constexpr unsigned kNumberColour = 0xFFAA00;
constexpr unsigned kHitColour = 0xFF7373;
constexpr unsigned kArmourColour = 0x839EFF;
constexpr unsigned kPlainColour = 0xFFFFFF;
// With 5250 health at the start, the left armour becomes due once more than 750 is lost and the
// right one once more than 3000 is lost. The head's armour has no mark here, as it waits for
// health to reach 0.
constexpr float kLeftArmourHealth = 4500.0f;
constexpr float kRightArmourHealth = 2250.0f;

constexpr float kReviveDropCap = 100.0f; // seconds
constexpr float kShadowEpsilon = 1.1920929e-7f;
// Half of the full stagger pool of 1000.
constexpr float kJumpWhenStaggeredBelow = 500.0f;
constexpr float kJumpAfterSeconds = 8.0f;
constexpr float kJumpWhenFartherThan = 55.0f; // units in x
constexpr float kBlinkTick = 0.05f;           // seconds
constexpr float kBlinkLength = 0.1f;          // seconds of ticks
constexpr float kBlinkShiver = 0.3f;          // units

constexpr float kShockStepSeconds = 0.18f;
constexpr float kShockTickSeconds = 0.05f;
constexpr float kShockCooldown = 3.0f;
constexpr float kShockDamage = 10.0f;
constexpr float kShockPush = 80.0f;
constexpr float kShockLift = 2.0f; // added to the hero's vertical speed before the hit

constexpr SoundIndex kShockSound = 47;

// The level's player, when the registered object of the hero's name is one.
constexpr const char* kPlayerName = "Vesker";

CollMesh_Circle* MakeCircle(Namahage* owner, const Vector3& offset, float radius)
{
    // The mesh gets the address of the owner's velocity, so the owner must outlive it;
    // ReleaseResources destroys the meshes while the demon still exists.
    return gCollisionManager.CreateCollMesh_Circle(owner, &owner->velocity, offset, radius);
}

CollMesh_AABB* MakeBox(Namahage* owner, const Vector3& offset, const Vector3& size)
{
    return gCollisionManager.CreateCollMesh_AABB(owner, &owner->velocity, offset, size);
}

Emitter* MakeEmitter(const char* name, const char* templateName, unsigned count)
{
    return gGraphicsManager.particles.CreateEmitter(name, templateName, 0.0f, 0.0f, 0.0f, count);
}

// Files the loaded settings under the name that MakeEmitter later passes as its template name. A
// second call with the same name replaces the entry.
void ReadTemplate(const char* name, const char* file)
{
    ParticleConfig config;
    LoadParticleData(file, config);
    gGraphicsManager.particles.templates[name] = config;
}

void BurstAt(Emitter* emitter, const Vector3& at)
{
    if (emitter == nullptr)
        return;
    emitter->MoveTo(at);
    nameEnemyObj::BurstOnce(emitter);
}
}

// The position is dereferenced at once and must not be null. The animation starts before its
// process is looked up, and the meshes exist before the state machine is built.
Namahage::Namahage(const Vector3* position)
    : BaseObj("Namahage", *position),
      GameObj(kBossType, TEXTURE_TYPE::NAMAHAGE, kLayer, Vector3(kScale, kScale, 0.0f), 0.0f)
{
    velocity = Vector3();
    healthBar = new BossHealthBar("miniNamahage");
    animLoopCount = gProcessManager.PlayAnimation(this, "idle", true);
    const auto process = gProcessManager.animations.find(this);
    // Points at the entry inside the process manager's own table, so it is valid only while that
    // entry exists; ReleaseResources forgets it together with the animation. Null is allowed, and
    // FramesLeft then answers 0.
    animation = process != gProcessManager.animations.end() ? &process->second : nullptr;
    CreateMeshes();

    static const ObjectInfo kShadowInfo =
        MakeObjectInfo(207, TEXTURE_TYPE::SHADOW2, kShadowLayer, kShadowPosition, kShadowScale, 0.0f, "shadow");
    // The factory gets the address of a local copy, so the static record stays as it was for the
    // next demon.
    ObjectInfo shadowInfo = kShadowInfo;
    shadow = dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &shadowInfo));
    Init();

    BuildStateMachine();
    SetUpParticles();
    CreateMinions();
    // The shadow record has x = 0, so the shadow is moved under the demon here; its height stays
    // at -25.5.
    if (shadow != nullptr)
        shadow->GetPosition()->x = position->x;
}

Namahage::~Namahage()
{
    ReleaseResources();
}

void Namahage::CreateMeshes()
{
    rightCircle = MakeCircle(this, kRightCircleOffset, kRightCircleRadius);
    stompBox = MakeBox(this, kStompBoxOffset, kStompBoxSize);
    leftCircle = MakeCircle(this, kLeftCircleOffset, kLeftCircleRadius);
    headCircle = MakeCircle(this, kHeadCircleOffset, kHeadCircleRadius);
    bodyBox = MakeBox(this, kBodyBoxOffset, kBodyBoxSize);
}

// Meant to run once per demon: a second call would overwrite the shockBoxes pointers and append
// six more effects behind the first six. Box i and effect i belong together, and UpdateShockwave
// and RepositionStompEffects rely on that shared index.
void Namahage::BuildAttackMeshes()
{
    for (int i = 0; i < kShockBoxCount; ++i)
    {
        shockBoxes[i] = MakeBox(this, Vector3(kShockBoxX[i], kShockBoxY, 0.0f), kShockBoxSize);
        AddTo_CollisionGroup(shockBoxes[i], kEnemyAttackGroup, true);
        const Vector3 at(position.x + kShockBoxX[i], position.y - kStompEffectDrop, 0.0f);
        stompEffects.push_back(nameAnimationObj::AnimationObjClass::Create(
            "stompEffect", TEXTURE_TYPE::NAMAHAGE_SMASHGROUND, kEffectLayer, &at, &kStompEffectScale));
    }
    AddTo_CollisionGroup(rightCircle, kPlayerAttackGroup, true);
    AddTo_CollisionGroup(headCircle, kPlayerAttackGroup, true);
    AddTo_CollisionGroup(leftCircle, kPlayerAttackGroup, true);
    AddTo_CollisionGroup(bodyBox, kPlayerAttackGroup, true);
    // The body box and the left circle join both groups, so they can be struck and can also touch
    // the hero as attacks. The right circle and the head join only the group of the player's
    // attacks.
    AddTo_CollisionGroup(bodyBox, kEnemyAttackGroup, true);
    AddTo_CollisionGroup(leftCircle, kEnemyAttackGroup, true);
    AddTo_CollisionGroup(stompBox, kEnemyAttackGroup, true);
}

void Namahage::SetUpParticles()
{
    // The templates are filed before the emitters that name them are created.
    ReadTemplate("targetParticle", "./bin/data/particle_data/target.json");
    ReadTemplate("explodeNamaParticle", "./bin/data/particle_data/EXPLOSIVE.json");
    ReadTemplate("stunParticle", "./bin/data/particle_data/stun.json");
    stunEmitter = MakeEmitter("stunParticle", "stunParticle", kStunParticles);
    targetEmitter = MakeEmitter("targetParticle", "targetParticle", kTargetParticles);
    for (Emitter*& burst : burstEmitters)
        burst = MakeEmitter("explodeNamaParticle", "explodeNamaParticle", kBurstParticles);
}

void Namahage::CreateMinions()
{
    // Dormant until revived: dead, worth no EXP. A kind without a record is refused by the factory
    // (and reported); the pool simply goes without it.
    const char* kinds[] = {"Scanvenger", "Scanvenger", "Jorogumo", "Gravenger", "Gravenger", "Gravenger"};
    for (const char* kind : kinds)
    {
        const auto record = gEnemyInfoTable.find(kind);
        if (record == gEnemyInfoTable.end())
        {
            std::fprintf(stderr, "Namahage: no \"%s\" record, the minion is left out\n", kind);
            continue;
        }
        // A copy, so that nothing done through the pointer given to the factory changes the shared
        // record.
        EnemyInfo info = record->second;
        auto* minion = dynamic_cast<nameEnemy::Enemy*>(CreateFromFactory("EnemyFactory", kind, &info));
        if (minion == nullptr)
            continue;
        minion->dead = true;
        minion->givesExp = false;
        if (minion->name == "Scanvenger")
            minion->SetLayer(kEffectLayer);
        minions.push_back(minion);
    }
}

void Namahage::Init()
{
    // The constructor already calls Init, so a later call must not enter the demon in the lists a
    // second time.
    if (listed)
        return;
    gGameObjectManager.AllObjects.push_back(this);
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
    listed = true;
}

// Also takes the demon out of the mobile list, which the destructor does not do. The listed flag
// makes a repeated call skip that part, and lets Init enter the demon again.
void Namahage::Free()
{
    ReleaseResources();
    if (listed)
    {
        gGameObjectManager.MobileObjects.remove(this);
        UnlistObject(this);
        listed = false;
    }
}

void Namahage::ReleaseResources()
{
    nameEnemyObj::ReleaseEmitter(targetEmitter);
    nameEnemyObj::ReleaseEmitter(stunEmitter);
    for (Emitter*& burst : burstEmitters)
        nameEnemyObj::ReleaseEmitter(burst);
    ReleaseHitSparks();
    // The loops go through the addresses of the members, so setting null reaches the member itself
    // and not a copy. A second call then finds nothing to destroy.
    for (CollMesh_Circle** circle : {&rightCircle, &leftCircle, &headCircle})
    {
        if (*circle != nullptr)
            DestroyCollMesh(*circle);
        *circle = nullptr;
    }
    for (CollMesh_AABB** box : {&stompBox, &bodyBox})
    {
        if (*box != nullptr)
            DestroyCollMesh(*box);
        *box = nullptr;
    }
    for (CollMesh_AABB*& box : shockBoxes)
    {
        if (box != nullptr)
            DestroyCollMesh(box);
        box = nullptr;
    }
    if (stateMachine != nullptr)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    if (animLoopCount != nullptr)
        gProcessManager.RemoveAnimation(this);
    animLoopCount = nullptr;
    animation = nullptr;
    delete healthBar;
    healthBar = nullptr;
    // The minions, effects and shadow are the object manager's; the level clear deletes them.
    minions.clear();
    stompEffects.clear();
    shadow = nullptr;
}

// Marks the object dirty on every call, because the caller may write through the pointer. Code
// that only reads should use position directly, as the distance check in CommonUpdate does.
Vector3* Namahage::GetPosition()
{
    SetFlag(GAMEOBJ_FLAG::DIRTY, true);
    return &position;
}

namePlayer::Player* Namahage::Target() const
{
    // Looked up anew on each call and not kept, so a player that has left the game leaves no stale
    // pointer here.
    return gGameObjectManager.FindPlayer(kPlayerName);
}

CollMesh_Base* Namahage::PlayerContact(const CollMesh_Base* mesh)
{
    if (mesh == nullptr)
        return nullptr;
    for (CollMesh_Base* contact : mesh->contacts)
        if (contact->IsInGroup(kEnemyAttackGroup) && contact->GetObjectName() == kPlayerName)
            return contact;
    return nullptr;
}

// Reads the contacts as they stand at the moment of the call, so the answer holds only while the
// blow is still touching the mesh.
bool Namahage::StruckBy(const CollMesh_Base* mesh)
{
    return mesh != nullptr &&
           FindContactInGroup(mesh->contacts.begin(), mesh->contacts.end(), kPlayerAttackGroup) !=
               mesh->contacts.end();
}

int Namahage::FramesLeft() const
{
    return animation != nullptr ? animation->framesLeft : 0;
}

bool Namahage::AnimationFinished() const
{
    return animLoopCount != nullptr && *animLoopCount > 0;
}

// The caller does not say which part was hit; the contacts of the meshes decide. Health and the
// stagger pool drop only while health is above 0, but armour hits are counted after that too,
// because the head's armour grows only when health has run out.
bool Namahage::TakeDamage(float amount, const Vector3*, int, bool)
{
    // While an armour is on, a blow leaves the armour colour in place and does not start the blink
    // by itself; only a hit on the armoured part does, further down.
    if (armourTint)
        colour = kArmourColour;
    else
    {
        colour = kHitColour;
        isHit = true;
    }
    if (isHit && healthBar != nullptr)
        healthBar->Show();

    if (health > 0.0f)
    {
        // An amount of 100 at scale 0.4 gives 40, or 60 on the head. With an armour on, it gives
        // 4, or 6 on the head.
        const float d = amount * damageScale;
        // Varies only the number shown on screen by up to one; health loses the exact amount.
        // Below 1 the spread is 0, so the number cannot turn negative.
        const int spread = d >= 1.0f ? platform::Random15() % 3 - 1 : 0;
        if (StruckBy(headCircle))
        {
            health -= d * kHeadFactor;
            staggerPool -= d * kHeadFactor;
            gSceneManager.AddFloatingNumber(headCircle->GetWorldPosition(), int(spread + d * kHeadFactor), kNumberColour);
        }
        else
        {
            health -= d;
            staggerPool -= d;
            // A blow can touch several parts, so the first match shows the one number, in the
            // order left, right, body. With no match the health is still lost, but no number
            // appears.
            for (CollMesh_Base* part : {static_cast<CollMesh_Base*>(leftCircle), static_cast<CollMesh_Base*>(rightCircle),
                                        static_cast<CollMesh_Base*>(bodyBox)})
            {
                if (StruckBy(part))
                {
                    gSceneManager.AddFloatingNumber(part->GetWorldPosition(), int(spread + d), kNumberColour);
                    break;
                }
            }
        }
        if (healthBar != nullptr)
            healthBar->SetHealthFraction(health / kStartHealth);
    }

    // One armour counts a hit, the left first.
    if (leftArmour && StruckBy(leftCircle))
    {
        isHit = true;
        // A hit counts as one whatever its damage, so strong and weak blows break the armour
        // equally fast.
        ++leftHits;
    }
    else if (rightArmour && StruckBy(rightCircle))
    {
        isHit = true;
        ++rightHits;
    }
    else if (headArmour && StruckBy(headCircle))
    {
        isHit = true;
        ++headHits;
    }
    return true;
}

// The order matters: armours come after the blink, so an armour that grows in this step has the
// last word on the colour. The shockwave comes after the jump check, so once it clears the jump
// flags a new request comes in the next step at the earliest.
void Namahage::CommonUpdate()
{
    const float dt = float(gTimeManager.deltaTime);
    if (reviveDropTimer < kReviveDropCap)
        reviveDropTimer += dt;

    if (shadow != nullptr && bodyBox != nullptr)
    {
        const float bodyX = bodyBox->GetWorldPosition().x;
        // Only x follows the body, so the shadow stays at floor height while the demon is in the
        // air.
        if (std::fabs(shadow->position.x - bodyX) > kShadowEpsilon)
            shadow->GetPosition()->x = bodyX;
    }

    if (gGameStateManager.bossIntroDone && health > 0.0f)
    {
        jumpTimer += dt;
        // No new request while a jump is pending or the demon has landed. The timer restarts only
        // when a request is made, and distance alone needs no waiting: a hero 56 units away
        // triggers a jump at once.
        if (!jumpPending && !landed)
        {
            const namePlayer::Player* player = Target();
            const bool tired = staggerPool < kJumpWhenStaggeredBelow && jumpTimer > kJumpAfterSeconds;
            const bool farAway = player != nullptr && std::fabs(player->position.x - position.x) > kJumpWhenFartherThan;
            if (tired || farAway)
            {
                jumpPending = true;
                jumpTimer = 0.0f;
            }
        }
    }

    UpdateHitBlink();
    UpdateShockwave();
    UpdateArmours();
}

void Namahage::UpdateHitBlink()
{
    if (!isHit)
        return;
    blinkTimer += float(gTimeManager.deltaTime);
    if (blinkTimer <= kBlinkTick)
        return;
    blinkTimer = 0.0f;
    if (!blinkPhase)
    {
        colour = kHitColour;
        blinkPhase = true;
        // The shift is undone by the other phase. blinkPhase is not reset when the blink ends, so
        // after an odd number of ticks the next blink starts by moving back and the demon does not
        // drift.
        GetPosition()->x += kBlinkShiver;
    }
    else
    {
        colour = kPlainColour;
        blinkPhase = false;
        GetPosition()->x -= kBlinkShiver;
    }
    // Adds one frame's time per tick, not the time since the last tick, so the blink lasts longer
    // than 0.1 s. With frames of 0.03 s a tick comes every second frame, and the fourth brings the
    // sum to 0.12: eight frames, 0.24 s.
    hitTimer += float(gTimeManager.deltaTime);
    if (hitTimer >= kBlinkLength)
    {
        alpha = 1.0f;
        hitTimer = 0.0f;
        blinkTimer = 0.0f;
        isHit = false;
        colour = armourTint ? kArmourColour : kPlainColour;
    }
}

void Namahage::UpdateShockwave()
{
    if (!shockwaveActive)
        return;
    const float dt = float(gTimeManager.deltaTime);
    // Set again on every frame of the wave, so the full 3 seconds still stand when it ends.
    attackCooldown = kShockCooldown;
    shockStepTimer += dt;
    if (shockStepTimer >= kShockStepSeconds && shockStepsLeft > 0)
    {
        // From the middle out: boxes 3 and 0, then 4 and 1, then 5 and 2.
        shockPair[0] = kShockBoxCount - shockStepsLeft;
        shockPair[1] = kShockBoxCount / 2 - shockStepsLeft;
        for (int box : shockPair)
        {
            nameAnimationObj::AnimationObjClass* effect = stompEffects.size() > size_t(box) ? stompEffects[box] : nullptr;
            if (effect != nullptr)
            {
                effect->animationToPlay = "idle";
                effect->playCount = 1;
            }
        }
        gSoundManager.Play(kShockSound);
        gSoundManager.Play(kShockSound);
        --shockStepsLeft;
        shockStepTimer = 0.0f;
        // Lets the damage check below run in the same frame as the step. The last step needs this,
        // as the wave ends in that frame.
        shockTickTimer = 0.0f;
    }
    if (shockTickTimer <= 0.0f)
    {
        // Tilts the push at random around straight up, always with a length of 80: a = 0 gives (0,
        // 80), a = 5 gives about (36, 72).
        const float a = float(platform::Random15()) / 3276.7f - 5.0f;
        const float length = std::sqrt(a * a + 100.0f);
        const Vector3 push(a / length * kShockPush, 10.0f / length * kShockPush, 0.0f);
        // The second box is asked only when the first has no contact, so a hero touching both is
        // hurt once per tick.
        CollMesh_Base* contact = PlayerContact(shockBoxes[shockPair[0]]);
        if (contact == nullptr)
            contact = PlayerContact(shockBoxes[shockPair[1]]);
        if (auto* player = contact != nullptr ? dynamic_cast<namePlayer::Player*>(contact->object) : nullptr)
        {
            player->velocity.y += kShockLift;
            player->TakeDamage(kShockDamage, &push, true, kHitColour);
        }
        shockTickTimer = kShockTickSeconds;
    }
    shockTickTimer -= dt;
    if (shockStepsLeft <= 0)
    {
        shockTickTimer = 1.0f;
        shockwaveActive = false;
        // After a landing, the jump flags are held until the wave has run out, which keeps
        // CommonUpdate from asking for another jump before then.
        if (landingStomp)
        {
            jumpPending = false;
            landed = false;
            landingStomp = false;
        }
    }
}

void Namahage::UpdateArmours()
{
    // The references let both loops change the demon's own flags and counters. The due value is
    // worked out once, when the table is built.
    struct Armour
    {
        bool& on;
        int& hits;
        int goal;
        bool due;
        CollMesh_Circle* part;
    };
    Armour armours[] = {
        {leftArmour, leftHits, kLeftArmourHits, health < kLeftArmourHealth, leftCircle},
        {rightArmour, rightHits, kRightArmourHits, health < kRightArmourHealth, rightCircle},
        {headArmour, headHits, kHeadArmourHits, health <= 0.0f, headCircle},
    };
    for (Armour& armour : armours)
    {
        // Being due lasts, since health stays below the mark, so the hit count is what keeps a
        // broken armour from growing again.
        if (!armour.due || armour.on || armour.hits >= armour.goal || armour.part == nullptr)
            continue;
        if (targetEmitter != nullptr)
            targetEmitter->MoveTo(armour.part->GetWorldPosition());
        armour.on = true;
        armourTint = true;
        colour = kArmourColour;
        damageScale = kArmouredDamageScale;
        // The marker keeps glowing over the armoured part until the armour breaks.
        if (targetEmitter != nullptr)
        {
            targetEmitter->emitting = true;
            targetEmitter->Emit();
        }
    }
    // Runs after the growing loop, so a new armour's marker is placed in the same step and then
    // follows the part as the demon moves.
    for (Armour& armour : armours)
    {
        if (!armour.on || armour.part == nullptr)
            continue;
        if (targetEmitter != nullptr)
            targetEmitter->MoveTo(armour.part->GetWorldPosition());
        if (armour.hits < armour.goal)
            continue;
        // Broken: a broken armour never grows again, its count stays at the goal.
        if (targetEmitter != nullptr)
            targetEmitter->emitting = false;
        gSoundManager.Play(kShockSound);
        for (Emitter* burst : burstEmitters)
            BurstAt(burst, armour.part->GetWorldPosition());
        armour.on = false;
        armourTint = false;
        colour = kPlainColour;
        damageScale = kDamageScale;
    }
}

// The effects are separate objects that do not move with the demon. The new height, 20 below its
// centre plus 5, is the same 15 below at which they were built.
void Namahage::RepositionStompEffects()
{
    for (int i = 0; i < kShockBoxCount; ++i)
    {
        if (size_t(i) >= stompEffects.size() || stompEffects[i] == nullptr || shockBoxes[i] == nullptr)
            continue;
        const Vector3 box = shockBoxes[i]->GetWorldPosition();
        *stompEffects[i]->GetPosition() = Vector3(box.x, box.y + kStompEffectRise, 0.0f);
    }
}
}
