// The ten skills and the six soul kinds, as the plain ints that the save file, the charts and the
// progress record store.
#pragma once

// Index into PlayerData::skills; the order is the save file's and the skills screen's.
namespace PlayerSkill
{
constexpr int SOUL_CAPACITY = 0;
constexpr int SOUL_MASTERY = 1;
constexpr int SOUL_EXTENSION = 2;
constexpr int SOUL_BLADE = 3;
constexpr int SOUL_SYNCHRO = 4;
constexpr int TOUGHEN_BODY = 5;
constexpr int BLADE_MASTERY = 6;
constexpr int SWIFT_FOOTWORK = 7;
constexpr int BLOOD_LUST = 8;
constexpr int COMBO_FRENZY = 9;
constexpr int COUNT = 10;
constexpr int MAX_LEVEL = 2;
}

// What a soul piece carries; 0 is no soul.
namespace SoulType
{
constexpr int NONE = 0;
constexpr int HEALTH = 1;
constexpr int ATTACK = 2;
constexpr int SPEED = 3;
constexpr int DEFENSE = 4;
constexpr int REVIVE = 5;
constexpr int DEMON = 6;

constexpr bool IsValid(int type) { return type >= HEALTH && type <= DEMON; }
}
