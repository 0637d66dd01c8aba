/*
 * Maps the tuned numbers of an enemy or bullet kind onto named JSON keys and writes one file per
 * kind. Both writers work alike: they build a key list whose values are already JSON text, wrap it
 * with RecordJson under a root name, and pass it to the output. Fields that a kind does not tune
 * are written as constants, so that each record carries the full set of keys.
 */
#include "EnemyRecordFile.h"

#include <string>

#include "RecordJson.h"

namespace assetgen
{

// The name must not be null: it becomes both the Name value and the file name, so two kinds
// sharing a name would aim at the same path.
void WriteEnemyRecord(Output& out, const EnemyRecord& r)
{
    // Values go in as finished JSON text: names pass through QuotedJson, while numbers and
    // booleans stay bare. The ground circle is always centred at x 0 and takes its height and
    // radius from the sheet's measures. A detect, body or attack circle left unset is written with
    // zero position and radius, since Circle2 defaults to that.
    const RecordKeys keys = {
        {"Name", QuotedJson(r.name)},
        {"GameObjType", "8"},
        {"TextureType", std::to_string(r.textureType)},
        {"LayerType", "4"},
        {"Rotation", "0"},
        {"Position", XyJson(0, 0)},
        {"Scale", XyJson(r.measures.scale, r.measures.scale)},
        {"ImpactOnPlayer", XyJson(r.impactX, r.impactY)},
        {"Health", Num(r.health)},
        {"HitDamage", Num(r.hitDamage)},
        {"MoveDirection", std::to_string(r.moveDirection)},
        {"HitUpCounter", "0"},
        {"ChaseSpeed", "0"},
        {"Gravity", "0"},
        {"Speed", Num(r.speed)},
        {"LagTime", "0"},
        {"PushUpTimer", Num(r.pushUpTimer)},
        {"CirclePos", XyJson(0, r.measures.groundCircleY)},
        {"CircleRadius", Num(r.measures.groundRadius)},
        {"DetectCirclePos", XyJson(r.detect.x, r.detect.y)},
        {"DetectCircleRadius", Num(r.detect.radius)},
        {"BodyCirclePos", XyJson(r.body.x, r.body.y)},
        {"BodyCircleRadius", Num(r.body.radius)},
        {"AttackCirclePos", XyJson(r.attack.x, r.attack.y)},
        {"AttackCircleRadius", Num(r.attack.radius)},
        {"IsAttacking", "false"},
        {"IsChasing", "false"},
        {"IsPatroling", "false"},
        {"IsOnPlatform", "false"},
        {"IsPlatformAhead", "false"},
        {"IsHit", "false"},
    };
    out.WriteText("data/enemy_data/" + std::string(r.name) + ".json", RecordJson("EnemyInfo", keys));
}

// Takes the same path as WriteEnemyRecord but with its own object type, layer, root name and
// folder; the name must again be non-null.
void WriteBulletRecord(Output& out, const BulletRecord& r)
{
    // A bullet has a single circle, fixed on its centre, so the radius is its one tunable measure.
    // MoveDirection is constant here, unlike an enemy's, which comes from the record.
    const RecordKeys keys = {
        {"GameObjType", "9"},
        {"TextureType", std::to_string(r.textureType)},
        {"LayerType", "5"},
        {"Rotation", "0"},
        {"Position", XyJson(0, 0)},
        {"Scale", XyJson(r.scale, r.scale)},
        {"ImpactOnPlayer", XyJson(r.impactX, r.impactY)},
        {"HitDamage", Num(r.hitDamage)},
        {"Health", Num(r.health)},
        {"MoveDirection", "1"},
        {"Range", "0"},
        {"BulletSpeed", Num(r.speed)},
        {"CirclePos", XyJson(0, 0)},
        {"CircleRadius", Num(r.radius)},
        {"Destroyable", r.destroyable ? "true" : "false"},
        {"Name", QuotedJson(r.name)},
    };
    out.WriteText("data/bullet_data/" + std::string(r.name) + ".json", RecordJson("BulletInfo", keys));
}

} // namespace assetgen
