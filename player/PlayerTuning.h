// The hero's game-feel numbers, shared by the player's source files. Distances are world units,
// times seconds, speeds units per second.
#pragma once

namespace PlayerTuning
{
// Running and turning.
constexpr float kRunSpeed = 20.0f;             // base run speed before skills and haste
constexpr float kSwiftFootworkBonus[] = {0.0f, 0.15f, 0.30f};
constexpr float kSoulBladeSpeedBonus[] = {0.0f, 0.15f, 0.30f};
constexpr float kMomentumSpeed = 50.0f;         // attacks begun faster than this keep sliding
constexpr float kLightMomentumDecay = 0.987f;   // speed kept per decay step in a light attack
constexpr float kHeavyMomentumDecay = 0.986f;   // and in the heavy one
constexpr float kMomentumStep = 0.001f;         // seconds between decay steps (one a frame in practice)

// Jumping and falling.
constexpr int kMaxJumps = 2;                     // a ground jump and one in the air
constexpr float kAirJumpSpeed = 20.0f;           // a jump in the air cuts any higher speed back to this
constexpr float kDashJumpSpeed = 40.0f;
constexpr float kJumpAirTime = 1.6f;             // set on a jump so the ledge grace never applies after it
constexpr float kWallJumpAirTime = 1.0f;
constexpr float kWallJumpSpeed = 60.0f;
constexpr float kWallJumpRise = 50.0f;
constexpr float kLedgeGrace = 0.15f;             // the feet count as standing this long after leaving ground
constexpr float kFallLimitFactor = 0.5f;         // fall speed limit as a fraction of gravity
constexpr float kLongFrame = 0.5f;               // a frame at least this long adds no gravity
constexpr float kWallAngle = 1.8f;               // lines within this many radians of angle 0 are walls
constexpr float kCeilingNormalY = -0.2f;
constexpr float kPenetrationFactor = 0.9f;       // of the feet radius: deeper than this is pushed out
constexpr float kDashWallSpring = 0.5f;
constexpr float kDashWallLift = 1.5f;
constexpr float kEpsilon = 1.1920929e-7f;

// Dashing.
constexpr float kDashSpeed = 59.0f;
constexpr float kDashCooldown = 0.4f;
constexpr float kDashTime = 0.3f;
constexpr float kDashAlpha = 0.35f;

// Being hit.
constexpr float kHitStun = 0.24f;                // seconds in the damaged state
constexpr float kHurtTime = 1.4f;                // the hurt blink after a hit
constexpr float kBlinkStep = 0.1f;
constexpr float kBlinkAlpha = 0.3f;
constexpr float kDeathStateTimer = 1.0f;
constexpr float kEndHurtAtOnce = 10.0f;          // a hurt timer past the blink ends it on the next update
constexpr float kLowHealthRatio = 0.5f;          // the blood overlay shows at or below this share of health
constexpr float kLowHealthAlphaTop = 0.7f;       // overlay alpha = this less the share of health

// Combos.
constexpr float kComboWindow = 1.5f;             // a combo ends this long after its last counted hit
constexpr float kRatingShowTime = 1.5f;
constexpr float kAttackIdleTime = 0.5f;          // an attack without hits stops counting as attacking then
constexpr float kNextLightAfter = 0.15f;         // a follow-up light press counts after this much of an attack
constexpr float kNextHeavyAfter = 0.13f;
constexpr float kAttackTime = 0.4f;
constexpr float kQuickAttackTime = 0.25f;        // the third light attack ends sooner
constexpr float kSpinAttackTime = 0.1f;
constexpr int kMaxAirSpins = 3;
constexpr float kAirSlashGravityCancel = 0.89f;  // share of gravity cancelled while an air attack has hit
constexpr float kPlungeTickTime = 0.08f;
constexpr float kPlungeTickDamage = 0.05f;
constexpr float kSlamDamage = 1.0f;
constexpr int kSlamFrame = 44;
constexpr int kSlamShakeFrame = 43;
constexpr float kComboPopScale = 9.0f;
constexpr float kComboRestScale = 4.0f;
constexpr float kComboPopSpeed = 7.0f;

// Move factors of the attacks (damage = attack x factor x (1 + bonus + strength)).
constexpr float kLightFactor = 0.2f;
constexpr float kThirdLightFactor = 0.3f;
constexpr float kLauncherFactor = 0.4f;
constexpr float kPlungeSlashFactor = 1.25f;
constexpr float kSpinFinisherFactor = 1.5f;
constexpr float kAirSpinFactor = 0.25f;
constexpr float kDownSlashFactor = 0.7f;

// Souls.
constexpr float kSoulMagnetRadius = 35.0f;
constexpr float kSoulPullSpeed = 35.0f;
}
