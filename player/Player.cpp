/*
 * Builds the hero from a level record, ties it to the engine's managers and takes it out again. A
 * factory registered at static initialisation leads to CreatePlayer, which constructs the hero,
 * lists it and calls Init. The constructor makes the circles, HUD, overlay, shadow, state machine
 * and effects and brings back the souls saved in gPlayerData; Free takes back what the managers
 * hold, and the destructor saves the souls. The input methods compare this frame's key and button
 * states with the previous ones.
 */
#include "player/Player.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/ObjectInfo.h"
#include "engine/ObjectLists.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "graphics/HealthBar.h"
#include "player/PlayerData.h"
#include "player/PlayerPhysics.h"
#include "player/PlayerTuning.h"
#include "player/SoulManager.h"
#include "player/SoulPiece.h"

using namespace PlayerTuning;

// The text manager holds this item's address from the constructor's AddText until RemoveText in
// Free.
TextItem gComboTextItem;
std::string gComboRatingText;

namespace
{
// The health bar beside which the souls line up, and the experience bar under it.
constexpr int kHudBaseTexture = 404;
constexpr int kHudHealth3Texture = 420;
constexpr int kHudHealth2Texture = 406;
constexpr int kHudHealthTexture = 405;
constexpr int kHudLogoTexture = 408;
constexpr float kHudBarWidth = 50.0f;
const Vector3 kHudBarPosition(-33.0f, 20.0f, 0.0f);
const Vector3 kHudBarSize(50.0f, 15.0f, 0.0f);
const Vector3 kHudLogoPosition(-35.0f, 20.0f, 0.0f);
const Vector3 kHudBaseLogoSize(8.0f, 8.0f, 0.0f);
const Vector3 kHudLogoSize(9.0f, 9.0f, 0.0f);
const Vector3 kSoulRowOffset(3.0f, -1.6f, 0.0f);
constexpr float kSoulRowSpacing = 3.0f;

// The full-screen blood overlay and the shadow under the feet.
constexpr int kAnimatedPropType = 207;
constexpr int kFakeBloodTexture = 50;
constexpr int kOverlayLayer = 15;
const Vector3 kOverlayScale(80.0f, 50.0f, 0.0f);
constexpr int kShadowTexture = 29;
const Vector3 kShadowScale(5.0f, 4.0f, 0.0f);

// The combo counter in the top right corner.
constexpr int kComboTextLayer = 16;
const Vector3 kComboTextScale(5.0f, 5.0f, 0.0f);
const Vector3 kComboTextPosition(19.0f, 15.0f, 0.0f);
constexpr int kComboTextLineLength = 20;

namePropsClass::PropsClass* MakeProp(const ObjectInfo& info)
{
    // Create is given a local copy, so the caller's const record stays untouched.
    ObjectInfo record = info;
    return dynamic_cast<namePropsClass::PropsClass*>(namePropsClass::PropsClass::Create(&record));
}

// Init hands this to the object manager, so code that knows only a BaseObj can ask for the Player
// behind it. Other objects give null.
namePlayer::Player* CastToPlayer(nameBaseObject::BaseObj* object)
{
    return dynamic_cast<namePlayer::Player*>(object);
}

nameBaseObject::BaseObj* CreateFromRecord(void* record)
{
    // The record arrives untyped and the cast checks nothing, so the caller must pass a
    // PlayerInfo.
    return namePlayer::CreatePlayer(*static_cast<const PlayerInfo*>(record));
}

ObjectFactory& PlayerFactory()
{
    // A function-local static is built on first use, so the table is ready for the registration
    // below whatever the order of static initialisation.
    static ObjectFactory table{{"Vesker", &CreateFromRecord}};
    return table;
}

// The constant exists for its initialiser, which enters the factory in the registry without any
// explicit call.
const bool kPlayerFactoryRegistered = [] {
    FactoryRegistryInstance()["PlayerFactory"] = &PlayerFactory();
    return true;
}();
}

namespace namePlayer
{
// The record is taken by value, so the address of info.Position passed for the carried souls
// points at this copy and is good only until the constructor returns. The HUD must exist before
// the soul row is anchored to it, and the anchor is set before the carried souls are added.
Player::Player(PlayerInfo info)
    : nameBaseObject::BaseObj(info.Name, info.Position),
      nameGameObj::GameObj(info.GameObjType, info.TextureType, info.LayerType, info.Scale, info.Rotation),
      facing(info.MoveDirection),
      // A placed hero stands still: its first update finds it off the ground, where standing does
      // not stop it, so a record's speed here would walk it away by itself until the player moved.
      speed(0.0f),
      jumpPower(info.JumpPow),
      airTime(info.LagTime),
      comboTimer(info.ComboTimer),
      stateTimer(info.Timer),
      jumpCount(info.JumpCounter),
      swordOffsetX(info.PlayerSwordCirclePos.x),
      aoeOffsetX(info.PlayerAOECirclePos.x),
      xHitImpact_x(info.xHitImpact_x),
      xHitImpact_y(info.xHitImpact_y),
      yHitImpact_x(info.yHitImpact_x),
      yHitImpact_y(info.yHitImpact_y),
      yAirImpact_x(info.yAirImpact_x),
      attacking(info.IsSlashing),
      onGround(info.IsOnPlatform),
      jumping(info.IsJumping),
      hurt(info.Invulnerable),
      airSlash(info.AirSlash),
      souls(info.Name, this, &Player::ApplySoulBuff, gPlayerData.SoulCapacity(), gPlayerData.SoulChargeLimit(),
            gPlayerData.SkillLevel(PlayerSkill::SOUL_SYNCHRO) > 0)
{
    velocity = Vector3();
    // The circles are all given this hero as owner and the address of its velocity, not a value to
    // be refreshed each frame.
    feetCircle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, info.PlayerCirclePos, info.PlayerCircleRadius);
    swordCircle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, info.PlayerSwordCirclePos,
                                                          info.PlayerSwordCircleRadius);
    bodyCircle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, info.PlayerBodyCirclePos,
                                                         info.PlayerBodyCircleRadius);
    aoeCircle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, info.PlayerAOECirclePos, info.PlayerAOERadius);
    // Same centre and radius as the body circle, but a mesh of its own, so it can join group 0
    // while the body circle stays out of that group.
    wallSensor = gCollisionManager.CreateCollMesh_Circle(this, &velocity, info.PlayerBodyCirclePos,
                                                         info.PlayerBodyCircleRadius);
    soulMagnet = gCollisionManager.CreateCollMesh_Circle(this, &velocity, info.PlayerBodyCirclePos, kSoulMagnetRadius);

    const float healthShare = gPlayerData.CurrHealth / gPlayerData.MaxHealth;
    hud = new PlayerHUD::PlayerHUD(healthShare, kHudBaseTexture, kHudHealth3Texture, kHudHealth2Texture,
                                   kHudHealthTexture, kHudLogoTexture, kHudBarWidth, kHudBarPosition, kHudBarSize,
                                   kHudLogoPosition, kHudBaseLogoSize, kHudLogoSize, false);

    lowHealthOverlay = MakeProp(
        MakeObjectInfo(kAnimatedPropType, kFakeBloodTexture, kOverlayLayer, Vector3(), kOverlayScale, 0.0f, "fakeblood"));
    // Starts fully transparent, so the blood is not seen until something raises its alpha.
    lowHealthOverlay->alpha = 0.0f;
    // One layer below the hero's own, whatever layer the record gave.
    shadow = MakeProp(MakeObjectInfo(kAnimatedPropType, kShadowTexture, layer - 1, Vector3(), kShadowScale, 0.0f, "shadow"));

    // Needs the circles above, since its table copies their pointers.
    JoinCollisionGroups();
    BuildStateMachine();
    CreateEffects();

    // The text list is sorted as items join it, so the layer comes first.
    gComboTextItem.layer = kComboTextLayer;
    gFontManager.AddText(&gComboTextItem);
    gComboTextItem.visible = true;
    gComboTextItem.scale = kComboTextScale;
    gComboTextItem.position = kComboTextPosition;
    gComboTextItem.lineLength = kComboTextLineLength;
    // The rating text is global and outlives a hero, so a rating left from an earlier one is wiped
    // here.
    gComboRatingText.clear();
    gComboTextItem.SetText(gComboRatingText);

    souls.SetAnchor(hud->baseHUD, kSoulRowOffset, kSoulRowSpacing);
    ShowHealth();
    // Both sides are cast so that the division keeps its fraction: 30 of 120 EXP gives 0.25.
    hud->SetHealth3Fraction(static_cast<float>(gPlayerData.CurrExp) / static_cast<float>(gPlayerData.LevelExp));

    // Souls carried over from the last level come back as held souls, in the order they were held.
    for (int type : gPlayerData.heldSoulTypes)
        souls.AddSoul(gSoulManager.GetSoul(type, &info.Position));

    // Goes into the progress record, whereas the hero's own speed member was started at 0 above.
    gPlayerData.Speed = RunSpeed();
}

Player::~Player()
{
    // Members are destroyed after this body has run, so the held souls can still be read here.
    SaveSouls();
}

void Player::SaveSouls()
{
    // Cleared first, so saving more than once does not pile up duplicates. Just the types are
    // kept, in held order, and the next hero's constructor asks the soul manager for pieces of
    // those types.
    gPlayerData.heldSoulTypes.clear();
    for (const nameSoulPower::SoulPiece* piece : souls.held)
        gPlayerData.heldSoulTypes.push_back(piece->soulType);
    gPlayerData.Save();
}

void Player::JoinCollisionGroups()
{
    struct Membership
    {
        CollMesh_Circle* circle;
        unsigned group;
        bool sideA;
    };
    // One circle may sit in several groups. In group 3 the sword and AOE circles take side B,
    // opposite the hurt meshes that EnemyObj classes put on side A; the hero is on side A only in
    // groups 8 (body) and 15 (feet).
    const Membership memberships[] = {
        {feetCircle, 0, false}, {feetCircle, 1, false}, {bodyCircle, 2, false},  {bodyCircle, 9, false},
        {bodyCircle, 11, false}, {bodyCircle, 6, false}, {bodyCircle, 4, false}, {bodyCircle, 8, true},
        {feetCircle, 15, true},  {swordCircle, 7, false}, {swordCircle, 3, false}, {aoeCircle, 3, false},
        {wallSensor, 0, false},  {soulMagnet, 10, false}, {bodyCircle, 13, false},
    };
    for (const Membership& m : memberships)
        AddTo_CollisionGroup(m.circle, m.group, m.sideA);
}

// Called by CreatePlayer once the constructor is done. The animation and the MobileObjects entry
// made here are taken back by Free.
void Player::Init()
{
    animLoops = gProcessManager.PlayAnimation(this, "idle", true);
    gGameObjectManager.castToPlayer = &CastToPlayer;
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
}

void Player::Free()
{
    gFontManager.RemoveText(&gComboTextItem);
    for (Emitter* emitter : {swordEmitter, speedEmitter, healEmitter, shieldEmitter, reviveEmitter, demonEmitter,
                             webEmitter})
    {
        // An emitter pointer that is null is skipped, so the effects need not all exist.
        if (emitter)
            gGraphicsManager.particles.RemoveEmitter(emitter);
    }
    swordEmitter = speedEmitter = healEmitter = shieldEmitter = reviveEmitter = demonEmitter = webEmitter = nullptr;
    for (CollMesh_Circle* circle : {feetCircle, swordCircle, bodyCircle, aoeCircle, wallSensor, soulMagnet})
        DestroyCollMesh(circle);
    // Nulled so that no member still points at a destroyed circle.
    feetCircle = swordCircle = bodyCircle = aoeCircle = wallSensor = soulMagnet = nullptr;
    gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    gProcessManager.RemoveAnimation(this);
    if (hud)
    {
        // Comes before the delete, because the machine is reached through the HUD and could not be
        // read afterwards.
        gStateManager.DestroyStateMachine(hud->stateMachine);
        delete hud;
        hud = nullptr;
    }
    gGameObjectManager.MobileObjects.remove(this);
    UnlistObject(this);
    // Nothing may keep pointing at a hero that is gone.
    if (gGameStateManager.player == this)
        gGameStateManager.player = nullptr;
    // Compared first, so a camera already following something else keeps its target.
    if (gGraphicsManager.camera && gGraphicsManager.camera->followed == this)
        gGraphicsManager.camera->followed = nullptr;
}

Vector3* Player::GetPosition()
{
    // The qualifier picks the GameObj version; without it the method would call itself without
    // end.
    return nameGameObj::GameObj::GetPosition();
}

// Zero seconds frees the hero at once. Any other value only records the delay and leaves frozen as
// it is, and a later call replaces a delay still waiting.
void Player::UnfreezeAfter(float seconds)
{
    if (seconds == 0.0f)
    {
        frozen = false;
        return;
    }
    unfreezePending = true;
    unfreezeDelay = seconds;
}

float Player::FrameTime() const
{
    return gTimeManager.GetDeltaTime();
}

bool Player::Held(int key) const
{
    // Down in both frames, so the frame in which a key goes down counts as Pressed and not yet as
    // Held. For one key at most one of Held, Pressed and Released is true, and none when it stays
    // up.
    return gInputManager.keys[key] && gInputManager.prevKeys[key];
}

bool Player::Pressed(int key) const
{
    return gInputManager.keys[key] && !gInputManager.prevKeys[key];
}

bool Player::Released(int key) const
{
    return !gInputManager.keys[key] && gInputManager.prevKeys[key];
}

bool Player::PadHeld(int button) const
{
    // Button codes start at PAD_START, which maps to index 0, so codes below it must not be
    // passed. The same holds for PadPressed and PadReleased.
    const int index = button - PAD_START;
    return gInputManager.padButtons[index] && gInputManager.prevPadButtons[index];
}

bool Player::PadPressed(int button) const
{
    const int index = button - PAD_START;
    return gInputManager.padButtons[index] && !gInputManager.prevPadButtons[index];
}

bool Player::PadReleased(int button) const
{
    const int index = button - PAD_START;
    return !gInputManager.padButtons[index] && gInputManager.prevPadButtons[index];
}

bool Player::MoveLeftHeld() const
{
    // Any one source is enough. Since each needs two frames down, walking answers one frame after
    // the press, and left and right can both be true at once.
    return Held(KEY_A) || PadHeld(PAD_DPAD_LEFT) || PadHeld(PAD_STICK_LEFT);
}

bool Player::MoveRightHeld() const
{
    return Held(KEY_D) || PadHeld(PAD_DPAD_RIGHT) || PadHeld(PAD_STICK_RIGHT);
}

void Player::SetAnimation(const char* name)
{
    gProcessManager.SetAnimation(this, name);
}

nameBaseObject::BaseObj* CreatePlayer(const PlayerInfo& info)
{
    Player* player = new Player(info);
    // The constructor does not enter the hero in AllObjects itself, so heroes should be made
    // through this function.
    gGameObjectManager.AllObjects.push_back(player);
    player->Init();
    return player;
}
}
