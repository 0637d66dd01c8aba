/*
 * Builds an enemy from its type record, runs the set-up registered for its kind name, and then
 * carries the body through hits, ground contact, attacks, death and respawn. Kinds put their
 * set-ups into a table, the constructor looks one up and lets it fill the state machine, and the
 * resulting starting values are stored for Respawn. TakeDamage only changes health and flags; the
 * state conditions read those flags and decide when a state such as death begins. In a frame,
 * ApplyFacing adds gravity to the velocity, and Update then corrects velocity and position against
 * the touched lines, so both work on the same velocity in that order.
 */
#include "enemies/Enemy.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "enemies/Bullet.h"
#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/Random.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/PlayerSkill.h"
#include "player/SoulManager.h"

int gChasingEnemyCount = 0;
int gEnemyKillCount = 0;

namespace nameEnemy
{
namespace
{
constexpr unsigned kDamageNumberColour = 0xFFAA00;
constexpr float kHitBlink = 0.5f;            // seconds
constexpr float kHitShakeAmplitude = 8.0f;
constexpr float kHitShakePeriod = 0.05f;     // seconds per step
constexpr unsigned kHitShakeSteps = 5;
constexpr unsigned kPlayerHitColour = 0xFF7373;
constexpr float kFlingSpeedLow = 30.0f;      // units per second
constexpr float kFlingSpeedHigh = 40.0f;
constexpr float kFlingSlope = 0.707f;        // up and back at 45 degrees
constexpr float kDeathFadeTime = 1.6f;       // seconds the body is flung before it stops
constexpr float kPi = 3.14159265f;
constexpr float kMaxGravityStep = 0.5f;      // seconds: a longer frame adds no gravity
constexpr float kMovingSpeed = 1.192e-7f;    // units per second below which the enemy stands still
constexpr float kFloorAngle = 1.8f;          // radians: lines at or past it either way are floors
constexpr float kBounceFallSpeed = -30.0f;   // a faster fall onto a floor bounces
constexpr float kBounceKeep = 0.5f;
constexpr float kLineBounceSpeed = 5.0f;     // units per second off a line, for kinds that bounce
constexpr float kRestDepth = 0.9f;           // share of the ground circle's radius kept above a line
constexpr float kGroundGrace = 0.15f;        // seconds the enemy still counts as standing after leaving a line
constexpr const char* kPlayerName = "Vesker";

std::unordered_map<std::string, EnemySetUp>& KindTable()
{
    // A function-local static is built on first use, so a kind's file can register from its own
    // static initialiser whichever file is initialised first.
    static std::unordered_map<std::string, EnemySetUp> table;
    return table;
}

float FrameTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

CollMesh_Circle* MakeCircle(Enemy* enemy, const Vector3& offset, float radius)
{
    return gCollisionManager.CreateCollMesh_Circle(enemy, &enemy->velocity, offset, radius);
}

// A pooled object of the enemy leaves the object manager's list of all objects: only the enemy deletes it.
void TakeOwnership(nameBaseObject::BaseObj* object)
{
    gGameObjectManager.AllObjects.remove(object);
}
}

bool RegisterEnemyKind(const std::string& kindName, EnemySetUp setUp)
{
    // emplace leaves an existing entry as it is and reports false in second, which is why the
    // first registration wins.
    if (!KindTable().emplace(kindName, setUp).second)
        std::fprintf(stderr, "Enemy kind \"%s\" registered twice; the first set-up stays\n", kindName.c_str());
    return true;
}

EnemySetUp FindEnemyKind(const std::string& kindName)
{
    // find adds nothing for an unknown name. Indexing with [] would store a null set-up, and a
    // later real registration of that name would then be refused as a duplicate.
    const auto found = KindTable().find(kindName);
    return found == KindTable().end() ? nullptr : found->second;
}

KindRules RulesForKind(const std::string& kindName)
{
    KindRules rules;
    // This test stands apart from the chain below because Jorogumo needs both: the mirrored attack
    // circle here and its sound and guard there.
    if (kindName == "Scanvenger" || kindName == "Gravenger" || kindName == "Jorogumo")
        rules.attackLeadsWhenFlipped = true;
    if (kindName == "Leecher")
    {
        rules.deathSound = 26;
        rules.bouncesOffLines = true;
    }
    else if (kindName == "Cannoneer")
        rules.deathSound = 31;
    else if (kindName == "Jorogumo")
    {
        rules.deathSound = 70;
        rules.guardsAfterFlinches = true;
    }
    else if (kindName == "Basher")
        rules.deathSound = 101;
    rules.poisonDeath = kindName == "Gravenger";
    return rules;
}

// Takes over just the fields the record carries; the other clocks and flags start from the
// initialisers in the class.
EnemyLife::EnemyLife(const EnemyInfo& info)
    : PushUpTimer(info.PushUpTimer),
      HitUpCounter(info.HitUpCounter),
      IsAttacking(info.IsAttacking),
      IsPatroling(info.IsPatroling),
      IsPlatformAhead(info.IsPlatformAhead),
      IsHit(info.IsHit)
{
}

Enemy::Enemy(const EnemyInfo& info)
    : BaseObj(info.Name, info.Position),
      GameObj(info.GameObjType, info.TextureType, info.LayerType, info.Scale, info.Rotation),
      EnemyLife(info),
      Speed(info.Speed),
      LagTime(info.LagTime),
      ChaseSpeed(info.ChaseSpeed),
      Gravity(info.Gravity),
      health(info.Health),
      maxHealth(info.Health),
      HitDamage(info.HitDamage),
      MoveDirection(info.MoveDirection),
      IsChasing(info.IsChasing),
      IsOnPlatform(info.IsOnPlatform),
      ImpactOnPlayer(info.ImpactOnPlayer),
      spawnPosition(info.Position),
      CirclePos(info.CirclePos),
      rules(RulesForKind(info.Name)),
      lifeStart(info)
{
    // The order from here on matters: circles first, then the machine, then the set-up that uses
    // them, and last the snapshot and the ownership of what the set-up made.
    velocity = Vector3();
    groundCircle = MakeCircle(this, info.CirclePos, info.CircleRadius);
    detectCircle = MakeCircle(this, info.DetectCirclePos, info.DetectCircleRadius);
    bodyCircle = MakeCircle(this, info.BodyCirclePos, info.BodyCircleRadius);
    attackCircle = MakeCircle(this, info.AttackCirclePos, info.AttackCircleRadius);
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("EnemySM");
    if (EnemySetUp setUp = FindEnemyKind(name))
        setUp(*this);
    // Copies only the EnemyLife part of the enemy. It must come after the set-up, or Respawn would
    // bring back the bare record values and lose what the kind changed.
    lifeStart = *this;
    // The pools the set-up made go with the enemy, whether a level ends or an editor deletes it.
    for (nameBullet::Bullet* bullet : bullets)
        TakeOwnership(bullet);
    for (nameAnimationObj::AnimationObjClass* effect : effectObjects)
        TakeOwnership(effect);
    if (hitSparks)
        hitSparks->attachedObject = this;
}

Enemy::~Enemy()
{
    ReleaseResources();
}

void Enemy::Init()
{
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
    // Remembers that the enemy is in MobileObjects, so Free takes it out once and a repeated Free
    // skips that step.
    listed = true;
    animLoops = gProcessManager.PlayAnimation(this, "idle", true);
}

void Enemy::Free()
{
    // An enemy freed in mid-chase would otherwise keep its place in gChasingEnemyCount, and other
    // enemies would have fewer places under kMaxChasers.
    LeaveChase();
    ReleaseResources();
    if (listed)
    {
        gGameObjectManager.MobileObjects.remove(this);
        listed = false;
    }
    UnlistObject(this);
}

// Lists are cleared and the mesh, machine and animation pointers set to null after release, so the
// destructor running after Free does not release them twice.
void Enemy::ReleaseResources()
{
    for (nameBullet::Bullet* bullet : bullets)
        gGameObjectManager.DestroyNow(bullet);
    bullets.clear();
    for (nameAnimationObj::AnimationObjClass* effect : effectObjects)
        gGameObjectManager.DestroyNow(effect);
    effectObjects.clear();
    ReleaseHitSparks();
    nameEnemyObj::ReleaseEmitter(kindEmitter1);
    nameEnemyObj::ReleaseEmitter(kindEmitter2);
    // Loops over the addresses of the members, so that the null is written to the members
    // themselves and not to copies of the pointers.
    for (CollMesh_Circle** circle : {&groundCircle, &detectCircle, &bodyCircle, &attackCircle})
    {
        if (*circle)
            DestroyCollMesh(*circle);
        *circle = nullptr;
    }
    if (bodyBox)
        DestroyCollMesh(bodyBox);
    bodyBox = nullptr;
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    if (animLoops)
        gProcessManager.RemoveAnimation(this);
    animLoops = nullptr;
}

Vector3* Enemy::GetPosition()
{
    // The caller gets a writable pointer, so the object is marked dirty on every call. Code that
    // only reads should use position directly, as FaceTowards does.
    SetFlag(DIRTY, true);
    return &position;
}

// Returns false only for a withdrawn enemy that can be knocked back; a hit on an enemy without
// health changes nothing and returns true.
bool Enemy::TakeDamage(float damage, const Vector3* knockback, int, bool)
{
    if (health <= 0.0f)
        return true;
    const int wobble = platform::Random15() % 3 - 1;
    const int whole = static_cast<int>(damage);
    // Only the displayed number varies; health loses the exact damage. With wobble from -1 to 1,
    // damage 10 shows 9, 10 or 11, while damage 0.4 truncates to 0 and shows 1, 2 or 3 instead.
    const int shown = whole != 0 ? static_cast<int>(damage + static_cast<float>(wobble)) : wobble + 2;
    gSceneManager.AddFloatingNumber(position, shown, kDamageNumberColour);
    blinkTimer = kHitBlink;
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->StartShake(kHitShakeAmplitude, kHitShakePeriod, kHitShakeSteps, 0);
    flinchDamage += damage;
    // Set before the cases below, so a guarding or withdrawn enemy also counts as hit and gathers
    // flinch damage.
    IsHit = true;
    // A guarding kind shows the hit but neither loses health nor moves.
    const bool guarding = rules.guardsAfterFlinches && HitUpCounter > 5 && IsOnPlatform;
    // This case comes first, so an enemy with knockable off loses health even while withdrawn or
    // guarding. It is stopped dead instead of pushed.
    if (!knockable)
    {
        velocity = Vector3();
        health -= damage;
    }
    else if (withdrawn)
    {
        BurstHitSparks();
        return false;
    }
    else if (!guarding)
    {
        if (knockback)
        {
            velocity.x += knockback->x;
            velocity.y += knockback->y;
            velocity.z += knockback->z;
        }
        health -= damage;
    }
    BurstHitSparks();
    // Death begins below 1, not at 0: an enemy left with 0.6 health is dead. The dead flag keeps
    // further hits on that remaining 0.6 from counting a second kill.
    if (health < 1.0f && !dead)
    {
        ++gEnemyKillCount;
        dead = true;
    }
    return true;
}

void Enemy::Respawn()
{
    if (rules.poisonDeath)
    {
        for (Emitter* emitter : {kindEmitter1, kindEmitter2})
        {
            if (emitter)
                emitter->emitting = false;
        }
    }
    // Assigns only the EnemyLife part. Members outside it, such as Speed, MoveDirection and
    // dropRevive, keep the values they had at death.
    static_cast<EnemyLife&>(*this) = lifeStart;
    health = maxHealth;
    // Together with the restored health this makes IsRevived true; DeathStateOnExit then puts the
    // rotation, the ground circle and the collision groups back.
    dead = false;
    alpha = 1.0f;
    *GetPosition() = spawnPosition;
}

void Enemy::RegisterMeshes()
{
    // Leaving every group first makes a second registration (a respawn mid-fade) harmless.
    DestroyMeshes();
    AddTo_CollisionGroup(groundCircle, COLLISION_GROUP::GROUND, false);
    AddTo_CollisionGroup(detectCircle, COLLISION_GROUP::ENEMY_ATTACK, true);
    // The body circle sits in three groups at once, so code that reads its contacts has to check
    // the group of each contact.
    AddTo_CollisionGroup(bodyCircle, COLLISION_GROUP::PLAYER_ATTACK, true);
    AddTo_CollisionGroup(attackCircle, COLLISION_GROUP::ENEMY_ATTACK, true);
    AddTo_CollisionGroup(bodyCircle, COLLISION_GROUP::ENEMY_BODY, true);
    AddTo_CollisionGroup(bodyCircle, COLLISION_GROUP::EDITOR_PICK, true);
}

CollMesh_AABB* Enemy::CreateBodyBox(const Vector3& offset, const Vector3& halfExtents)
{
    // A second call replaces the box, so a pointer returned by an earlier call is no longer valid.
    if (bodyBox)
        DestroyCollMesh(bodyBox);
    bodyBox = nameEnemyObj::CreateBoxFromHalfExtents(this, &velocity, offset, halfExtents);
    return bodyBox;
}

void Enemy::DestroyMeshes()
{
    for (CollMesh_Circle* circle : {groundCircle, detectCircle, bodyCircle, attackCircle})
    {
        if (circle)
            gCollisionManager.RemoveFrom_AllCollisionGroups(circle);
    }
    if (bodyBox)
        gCollisionManager.RemoveFrom_AllCollisionGroups(bodyBox);
}

void Enemy::ApplyFacing()
{
    const float dt = FrameTime();
    if (attackCircle)
    {
        // The side is negative when the flip flag equals the kind's rule. Scanvenger (rule true)
        // gets a negative offset while flipped, Basher (rule false) while not flipped. Using fabs
        // sets the side outright, so running this every frame does not make the circle jump back
        // and forth.
        const bool negative = IsFlagSet(FLIP) == rules.attackLeadsWhenFlipped;
        attackCircle->offset.x = negative ? -std::fabs(attackCircle->offset.x) : std::fabs(attackCircle->offset.x);
    }
    for (nameAnimationObj::AnimationObjClass* effect : effectObjects)
    {
        if (!namePlayer::IsEffectPlaying(*effect))
            continue;
        Vector3* effectScale = effect->GetScale();
        effectScale->x += dt * growthRate;
        effectScale->y += dt * growthRate;
    }
    if (!gravityOn)
        return;
    const float gravity = gGameObjectManager.Gravity;
    if (dt < kMaxGravityStep)
        velocity.y += gravity * dt;
    // Caps vertical speed both ways at half the gravity: with gravity -100 the range is -50 to 50.
    // The cap also cuts a strong upward knock-back.
    const float limit = std::fabs(gravity) * 0.5f;
    if (velocity.y < -limit)
        velocity.y = -limit;
    else if (velocity.y > limit)
        velocity.y = limit;
}

void Enemy::Update()
{
    IsOnPlatform = false;
    if (!groundResponse)
        return;
    if (groundCircle)
    {
        // Read once before the loop, so when several lines are touched each correction is measured
        // from the same centre and the corrections add up.
        const Vector3 centre = groundCircle->GetWorldPosition();
        const float rest = kRestDepth * groundCircle->radius;
        for (CollMesh_Base* contact : groundCircle->contacts)
        {
            if (!contact->IsInGroup(COLLISION_GROUP::GROUND))
                continue;
            const auto* line = dynamic_cast<const CollMesh_Line*>(contact);
            if (!line)
                continue;
            const Vector3& normal = line->normal;
            // Velocity pointing away from the line means the enemy is leaving it, as in the first
            // frames of a jump while the circle still touches the floor. Without this skip the
            // jump would be turned back into walking and jumped cleared. Zero velocity passes, so
            // a resting enemy still counts as standing.
            if (normal.x * velocity.x + normal.y * velocity.y + normal.z * velocity.z > 0.0f)
                continue;
            IsOnPlatform = true;
            jumped = false;
            const float theta = line->angle;
            const float cosTheta = std::cos(theta);
            const float sinTheta = std::sin(theta);
            const Vector3 middle = line->GetWorldPosition();
            const float endX = middle.x + 0.5f * line->length * cosTheta;
            const float endY = middle.y + 0.5f * line->length * sinTheta;
            // Signed distance from the line to the circle's centre, measured along the normal. Any
            // point on the line would serve; the end is used. It turns negative once the centre
            // has crossed the line.
            const float depth = normal.x * (centre.x - endX) + normal.y * (centre.y - endY);
            const bool hasLength = line->length > 0.0f;
            // Walking runs against the line's own direction, because floors have angles near pi
            // either way. At angle pi the cosine is -1, so alongX is 1 and MoveDirection 1 walks
            // right. A line without length gives no direction and stops the walk.
            const float alongX = hasLength ? -cosTheta : 0.0f;
            const float alongY = hasLength ? -sinTheta : 0.0f;
            const bool floor = theta <= -kFloorAngle || theta >= kFloorAngle;
            if (std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y) > kMovingSpeed)
            {
                // These kinds leave floors and walls alike at a fixed speed along the normal,
                // whatever speed they arrived with.
                if (rules.bouncesOffLines)
                {
                    velocity.x = kLineBounceSpeed * normal.x;
                    velocity.y = kLineBounceSpeed * normal.y;
                }
                else if (floor)
                {
                    if (velocity.y < kBounceFallSpeed)
                    {
                        // A fall at -40 becomes a rise of 20, and sideways speed 6 becomes 3. The
                        // rise points away from the floor, so the next frame's direction test lets
                        // it go.
                        velocity.y = -kBounceKeep * velocity.y;
                        velocity.x = kBounceKeep * velocity.x;
                    }
                    else
                    {
                        const float walk = static_cast<float>(MoveDirection) * Speed;
                        // Replaces the velocity instead of adding to it, which removes the fall
                        // that gravity built up and any leftover knock-back.
                        velocity = Vector3(alongX * walk, alongY * walk, 0.0f);
                    }
                }
            }
            if (depth < rest)
            {
                Vector3* at = GetPosition();
                // Lifts the circle until its centre is 0.9 of the radius above the line: radius 10
                // and depth 7 give 2 units along the normal. The small overlap that remains keeps
                // the contact alive. On floors only y is corrected, so a slope does not push the
                // enemy sideways.
                at->y += (rest - depth) * normal.y;
                if (!floor)
                    at->x += (rest - depth) * normal.x;
            }
            LagTime = 0.0f;
        }
    }
    // Runs after a contact has set LagTime to 0. With frames of 0.04 s it reads 0.04, 0.08 and
    // 0.12 while still standing, then 0.16, so small gaps between lines do not end the standing.
    LagTime += FrameTime();
    if (LagTime < kGroundGrace)
        IsOnPlatform = true;
}

namePlayer::Player* Enemy::PlayerBehind(const CollMesh_Base* contact)
{
    // The name is compared before the cast; an object that has the name but is not a Player still
    // gives null.
    if (!contact || !contact->object || contact->object->name != kPlayerName)
        return nullptr;
    return dynamic_cast<namePlayer::Player*>(contact->object);
}

void Enemy::HitPlayer(float damage, float x, float y, float z)
{
    if (!attackCircle)
        return;
    // The x push is written for an enemy moving right and mirrored by MoveDirection: 10 becomes
    // -10 when it moves left.
    const Vector3 push(static_cast<float>(MoveDirection) * x, y, z);
    // An index checked against the current size stays usable if TakeDamage changes the contact
    // list, where an iterator might not.
    for (std::size_t i = 0; i < attackCircle->contacts.size(); ++i)
    {
        const CollMesh_Base* contact = attackCircle->contacts[i];
        if (!contact->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK))
            continue;
        if (namePlayer::Player* player = PlayerBehind(contact))
            player->TakeDamage(damage, &push, false, kPlayerHitColour);
    }
}

void Enemy::HitPlayerRandomPush(float damage, float x, float y, float z)
{
    if (!attackCircle)
        return;
    const Vector3 push(static_cast<float>(MoveDirection) * x, y, z);
    for (std::size_t i = 0; i < attackCircle->contacts.size(); ++i)
    {
        const CollMesh_Base* contact = attackCircle->contacts[i];
        namePlayer::Player* player =
            contact->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK) ? PlayerBehind(contact) : nullptr;
        if (!player)
            continue;
        const Vector3 centre = attackCircle->GetWorldPosition();
        // The player is moved before the damage call, so the hit already happens at the new place.
        Vector3* at = player->GetPosition();
        at->x = centre.x;
        at->y = centre.y + RandomRange(0.0f, 1.0f);
        at->z = centre.z;
        player->TakeDamage(damage, &push, false, kPlayerHitColour);
    }
}

void Enemy::DropLoot()
{
    gSoundManager.Play(rules.deathSound);
    // DeathStateOnEnter sets the fling before calling this, so for these kinds the fling is
    // cancelled here and the order of the two must stay.
    if (rules.bouncesOffLines)
        velocity = Vector3();
    if (dropRevive)
    {
        gSoulManager.GetSoul(SoulType::REVIVE, &position);
        // Cleared on use and not part of EnemyLife, so the death after a respawn draws from the
        // soul chart again.
        dropRevive = false;
        return;
    }
    const int soul = gPlayerData.DrawSoulDrop(name);
    if (soul != SoulType::NONE)
        gSoulManager.GetSoul(soul, &position);
}

void Enemy::SpawnExpOrbs()
{
    const auto row = gPlayerData.expChart.find(name);
    const int exp = row == gPlayerData.expChart.end() ? 0 : row->second;
    // Besides skipping empty rows, this keeps a negative value from turning into a huge unsigned
    // orb count below.
    if (exp <= 0)
        return;
    const unsigned orbs = static_cast<unsigned>(exp);
    gInventory.SpawnExpOrbs(&position, orbs, orbs, 1.0f);
}

// Meant to be called from a kind's set-up: the constructor takes ownership of the listed bullets
// once, right after the set-up ends.
void Enemy::AddBullets(const std::string& bulletName, int count)
{
    const auto record = gBulletInfoTable.find(bulletName);
    if (record == gBulletInfoTable.end())
    {
        std::fprintf(stderr, "%s has no \"%s\" type record; it fires nothing\n", name.c_str(), bulletName.c_str());
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        // A fresh copy for each bullet, since the factory receives a writable pointer and the
        // shared record has to stay unchanged.
        BulletInfo info = record->second;
        if (auto* bullet = dynamic_cast<nameBullet::Bullet*>(CreateFromFactory("BulletFactory", bulletName, &info)))
            bullets.push_back(bullet);
    }
}

CollMesh_Base* PlayerContact(const CollMesh_Circle* circle, unsigned group)
{
    if (!circle)
        return nullptr;
    for (CollMesh_Base* contact : circle->contacts)
    {
        if (contact->IsInGroup(group) && contact->GetObjectName() == kPlayerName)
            return contact;
    }
    return nullptr;
}

CollMesh_Base* Enemy::PlayerInDetectRange() const
{
    if (!detectCircle)
        return nullptr;
    for (CollMesh_Base* contact : detectCircle->contacts)
    {
        if (contact->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK) && contact->GetObjectName() == kPlayerName)
            return contact;
    }
    return nullptr;
}

void Enemy::FaceTowards(float x)
{
    SetFlag(FLIP, !(x > position.x));
    SetMoveDirectionFromFlip();
}

// The flip flag decides and MoveDirection follows. After changing the flag call this, or walking,
// pushes and the death fling keep the old direction.
void Enemy::SetMoveDirectionFromFlip()
{
    MoveDirection = IsFlagSet(FLIP) ? -1 : 1;
}

void Enemy::LeaveChase()
{
    // The flag makes a second call do nothing, so the shared count goes down once per chase even
    // though both death and Free call this.
    if (!IsChasing)
        return;
    --gChasingEnemyCount;
    IsChasing = false;
}

void Enemy::DeathStateOnEnter()
{
    gravityOn = true;
    LeaveChase();
    // Two ways lead here: a killed enemy is flung and drops its loot, while one that still has
    // health is only put to sleep, without sound or drops.
    if (health < 1.0f)
    {
        // Only the body circle leaves its groups, so the corpse can no longer be hit while the
        // ground circle still lets it land on lines.
        gCollisionManager.RemoveFrom_AllCollisionGroups(bodyCircle);
        const float fling = RandomRange(kFlingSpeedLow, kFlingSpeedHigh);
        // Backwards and upwards get equal shares: a fling of 40 gives about 28.3 each way, against
        // the direction of movement.
        velocity = Vector3(-static_cast<float>(MoveDirection) * kFlingSlope * fling, kFlingSlope * fling,
                           velocity.z * fling);
        *GetRotation() = static_cast<float>(MoveDirection) * kPi * 0.5f;
        // The body now lies turned by a quarter circle, so the offset meant for the upright pose
        // no longer fits. DeathStateOnExit restores it from CirclePos.
        groundCircle->offset = Vector3();
        gProcessManager.SetAnimation(this, "death");
        stateTimer = kDeathFadeTime;
        if (!noDrop)
        {
            DropLoot();
            if (givesExp)
                SpawnExpOrbs();
        }
    }
    else
    {
        // A dormant enemy is invisible: nothing may find or hit it until it is respawned.
        alpha = 0.0f;
        DestroyMeshes();
    }
    if (hitSparks)
        hitSparks->emitting = false;
}

void Enemy::DeathStateOnUpdate()
{
    const float dt = FrameTime();
    stateTimer -= dt;
    // A dormant or fully faded enemy stops here and does no movement or fading until Respawn sets
    // alpha again.
    if (alpha <= 0.0f)
        return;
    if (stateTimer <= 0.0f)
    {
        stateTimer = 0.0f;
        velocity = Vector3();
    }
    else
        ApplyFacing();
    // Alpha falls by 1 per second, so a body that starts at 1.0 is gone after about a second; it
    // then leaves all groups and stops.
    alpha -= dt;
    if (alpha <= 0.0f)
    {
        DestroyMeshes();
        velocity = Vector3();
    }
}

void Enemy::DeathStateOnExit()
{
    colour = 0xFFFFFF;
    *GetRotation() = 0.0f;
    // Restored before the meshes are registered again, so the ground circle comes back at its
    // upright place.
    groundCircle->offset = CirclePos;
    RegisterMeshes();
}

bool Enemy::IsDead()
{
    return dead;
}

bool Enemy::IsRevived()
{
    // Both tests are needed: an enemy killed with 0.5 health left is above zero but still dead,
    // and would otherwise get up by itself.
    return health > 0.0f && !dead;
}

bool Enemy::StandsOnPlatform()
{
    return IsOnPlatform;
}
}
