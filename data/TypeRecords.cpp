/*
 * Reads JSON type records and keeps those of enemies, bullets, destructibles and event objects in
 * tables keyed by the record's Name. Each folder loader passes its root key and table to
 * LoadInfoDir, which lists the files and has ReadRecordFile parse them one by one. ReadRecordFile
 * picks the ReadFields overload for the record's type and hands back a record only when every
 * listed field could be read. LoadPlayerInfo takes the same path for a single file, without a
 * table. The loaders may run during static initialisation, so they reach the tables through the
 * instance functions.
 */
#include "data/TypeRecords.h"

#include <iostream>
#include <memory>

#include "data/JsonFields.h"
#include "data/JsonFile.h"
#include "data/LoadReport.h"
#include "platform/DirectoryList.h"

// The table is built on the first call, so a static initialiser in another source file can fill it
// whatever the order in which files are initialised.
EnemyInfoTable& EnemyInfoTableInstance()
{
    static EnemyInfoTable table;
    return table;
}

BulletInfoTable& BulletInfoTableInstance()
{
    static BulletInfoTable table;
    return table;
}

DestructInfoTable& DestructInfoTableInstance()
{
    static DestructInfoTable table;
    return table;
}

EventInfoTable& EventInfoTableInstance()
{
    static EventInfoTable table;
    return table;
}

// These references are bound when this file's own statics are initialised. Code that may run
// earlier has to call the instance function instead, since the reference might not be bound yet.
EnemyInfoTable& gEnemyInfoTable = EnemyInfoTableInstance();
BulletInfoTable& gBulletInfoTable = BulletInfoTableInstance();
DestructInfoTable& gDestructInfoTable = DestructInfoTableInstance();
EventInfoTable& gEventInfoTable = EventInfoTableInstance();

namespace
{
// Each overload lists the keys its record needs; one missing or mistyped key makes ReadRecordFile
// drop the whole record. The overloads must stand before ReadRecordFile, whose template chooses
// among them by record type.
void ReadFields(JsonFields& f, PlayerInfo& r)
{
    f.Int("GameObjType", r.GameObjType);
    f.Int("TextureType", r.TextureType);
    f.Int("LayerType", r.LayerType);
    f.XY("Position", r.Position);
    f.XY("Scale", r.Scale);
    f.Float("Rotation", r.Rotation);
    f.Float("Speed", r.Speed);
    f.Float("JumpPow", r.JumpPow);
    f.Float("LagTime", r.LagTime);
    f.Float("ComboTimer", r.ComboTimer);
    f.Float("Timer", r.Timer);
    f.Int("JumpCounter", r.JumpCounter);
    f.Int("MoveDirection", r.MoveDirection);
    f.Float("Gravity", r.Gravity);
    // The impact values are separate numbers in the file, unlike the positions, which are x and y
    // objects read with XY.
    f.Float("xHitImpact_x", r.xHitImpact_x);
    f.Float("xHitImpact_y", r.xHitImpact_y);
    f.Float("yHitImpact_x", r.yHitImpact_x);
    f.Float("yHitImpact_y", r.yHitImpact_y);
    f.Float("yAirImpact_x", r.yAirImpact_x);
    f.Float("yAirImpact_y", r.yAirImpact_y);
    f.Bool("IsSlashing", r.IsSlashing);
    f.Bool("IsMoving", r.IsMoving);
    f.Bool("IsOnPlatform", r.IsOnPlatform);
    f.Bool("IsJumping", r.IsJumping);
    f.Bool("Invulnerable", r.Invulnerable);
    f.Bool("UpdateGravity", r.UpdateGravity);
    f.Bool("AirSlash", r.AirSlash);
    f.String("Name", r.Name);
    f.XY("PlayerCirclePos", r.PlayerCirclePos);
    f.Float("PlayerCircleRadius", r.PlayerCircleRadius);
    f.XY("PlayerSwordCirclePos", r.PlayerSwordCirclePos);
    f.Float("PlayerSwordCircleRadius", r.PlayerSwordCircleRadius);
    f.XY("PlayerBodyCirclePos", r.PlayerBodyCirclePos);
    f.Float("PlayerBodyCircleRadius", r.PlayerBodyCircleRadius);
    f.XY("PlayerAOECirclePos", r.PlayerAOECirclePos);
    f.Float("PlayerAOERadius", r.PlayerAOERadius);
}

// The struct's non-zero defaults (8, 999 and 4) never stand in for a key absent from a file,
// because such a file is refused. They show only in records that no file filled.
void ReadFields(JsonFields& f, EnemyInfo& r)
{
    f.String("Name", r.Name);
    f.Int("GameObjType", r.GameObjType);
    f.Int("TextureType", r.TextureType);
    f.Int("LayerType", r.LayerType);
    f.Float("Rotation", r.Rotation);
    f.XY("Position", r.Position);
    f.XY("Scale", r.Scale);
    f.XY("ImpactOnPlayer", r.ImpactOnPlayer);
    f.Float("Health", r.Health);
    f.Float("HitDamage", r.HitDamage);
    f.Int("MoveDirection", r.MoveDirection);
    f.Int("HitUpCounter", r.HitUpCounter);
    f.Float("ChaseSpeed", r.ChaseSpeed);
    f.Float("Gravity", r.Gravity);
    f.Float("Speed", r.Speed);
    f.Float("LagTime", r.LagTime);
    f.Float("PushUpTimer", r.PushUpTimer);
    f.XY("CirclePos", r.CirclePos);
    f.Float("CircleRadius", r.CircleRadius);
    f.XY("DetectCirclePos", r.DetectCirclePos);
    f.Float("DetectCircleRadius", r.DetectCircleRadius);
    f.XY("BodyCirclePos", r.BodyCirclePos);
    f.Float("BodyCircleRadius", r.BodyCircleRadius);
    f.XY("AttackCirclePos", r.AttackCirclePos);
    f.Float("AttackCircleRadius", r.AttackCircleRadius);
    f.Bool("IsAttacking", r.IsAttacking);
    f.Bool("IsChasing", r.IsChasing);
    f.Bool("IsPatroling", r.IsPatroling);
    f.Bool("IsOnPlatform", r.IsOnPlatform);
    f.Bool("IsPlatformAhead", r.IsPlatformAhead);
    f.Bool("IsHit", r.IsHit);
}

void ReadFields(JsonFields& f, BulletInfo& r)
{
    f.Int("GameObjType", r.GameObjType);
    f.Int("TextureType", r.TextureType);
    f.Int("LayerType", r.LayerType);
    f.Float("Rotation", r.Rotation);
    f.XY("Position", r.Position);
    f.XY("Scale", r.Scale);
    f.XY("ImpactOnPlayer", r.ImpactOnPlayer);
    f.Float("HitDamage", r.HitDamage);
    f.Float("Health", r.Health);
    f.Int("MoveDirection", r.MoveDirection);
    f.Float("Range", r.Range);
    f.Float("BulletSpeed", r.BulletSpeed);
    f.XY("CirclePos", r.CirclePos);
    f.Float("CircleRadius", r.CircleRadius);
    f.Bool("Destroyable", r.Destroyable);
    f.String("Name", r.Name);
}

// The struct is declared in an engine header. A member added there without a line here keeps its
// default, and nothing is reported.
void ReadFields(JsonFields& f, DestructInfo& r)
{
    f.Bool("IsHit", r.IsHit);
    f.String("Name", r.Name);
    f.Int("GameObjType", r.GameObjType);
    f.Int("TextureType", r.TextureType);
    f.Int("LayerType", r.LayerType);
    f.XY("Position", r.Position);
    f.XY("Scale", r.Scale);
    f.Float("Rotation", r.Rotation);
    f.Float("Health", r.Health);
    f.XY("CirclePos", r.CirclePos);
    f.Float("CircleRadius", r.CircleRadius);
    f.XY("AABBPos", r.AABBPos);
    f.XY("AABBScale", r.AABBScale);
}

// Fields are found by key, so the order of these lines is free, while the order of the struct's
// members is not.
void ReadFields(JsonFields& f, EventInfo& r)
{
    f.String("Name", r.Name);
    f.Int("GameObjType", r.GameObjType);
    f.Int("TextureType", r.TextureType);
    f.Int("LayerType", r.LayerType);
    f.XY("Position", r.Position);
    f.XY("Scale", r.Scale);
    f.Float("Rotation", r.Rotation);
}

std::string FailedToLoad(const std::string& path)
{
    return path + " failed to load, continue loading...";
}

// Keeps a file that is merely of another kind apart from a broken one: the callers report Failed
// and say nothing about NoRootKey.
enum class ReadResult
{
    Read,
    NoRootKey,
    Failed,
};

// Reads the file's record under rootKey into a fresh copy of record. A file whose root lacks the key
// is passed over without a report; the game's folders may hold other JSON files.
template <typename Record>
ReadResult ReadRecordFile(const std::string& path, const char* rootKey, Record& record)
{
    std::unique_ptr<char[]> buffer;
    rapidjson::Document document;
    if (!ReadJsonFile(buffer, path, document))
        return ReadResult::Failed;
    // HasMember needs an object, so the kind is tested first. A root that is an array therefore
    // also counts as having no root key.
    if (!document.IsObject() || !document.HasMember(rootKey))
        return ReadResult::NoRootKey;
    JsonFields root(document);
    const rapidjson::Value* object = root.Object(rootKey);
    // Starting from the caller's values keeps any member that ReadFields does not list.
    Record read = record;
    // Null when the key is there but its value is no object, as in "EnemyInfo": 5; the fault then
    // lies with root and is printed at the end.
    if (object)
    {
        JsonFields fields(*object);
        ReadFields(fields, read);
        if (fields.Ok())
        {
            record = read;
            return ReadResult::Read;
        }
        // The detail goes to standard error only; the caller adds the general message that the
        // file failed.
        std::cerr << path << ": " << fields.Fault() << std::endl;
        return ReadResult::Failed;
    }
    std::cerr << path << ": " << root.Fault() << std::endl;
    return ReadResult::Failed;
}

// Chooses where a file that failed is announced. The "No files found!" message ignores it and is
// always a box.
enum class Reporter
{
    MessageBox,
    StandardError,
};

template <typename Record>
void LoadInfoDir(const std::string& folder, const char* rootKey, std::map<std::string, Record>& table,
                 Reporter reporter)
{
    const std::vector<std::string> files = platform::ListFiles(folder, ".json");
    if (files.empty())
    {
        ShowLoadError("No files found!");
        return;
    }
    for (const std::string& name : files)
    {
        // Joined without a separator, hence the slash the folder must end in: "data/" and
        // "bat.json" give "data/bat.json".
        const std::string path = folder + name;
        // A new record for each file, so no value carries over from the one before.
        Record record;
        const ReadResult result = ReadRecordFile(path, rootKey, record);
        // The key is the Name inside the file, not the file's name. When two files share a Name,
        // the one listed later wins. Assigning to an existing map entry leaves its address
        // unchanged, so references to it see the new values.
        if (result == ReadResult::Read)
            table[record.Name] = record;
        else if (result == ReadResult::Failed && reporter == Reporter::MessageBox)
            ShowLoadError(FailedToLoad(path));
        else if (result == ReadResult::Failed)
            std::cerr << FailedToLoad(path) << std::endl;
    }
}
}

void LoadPlayerInfo(const std::string& path, PlayerInfo& info)
{
    // Nothing is undone on failure, since ReadRecordFile assigns to info only after a full read.
    if (ReadRecordFile(path, "PlayerInfo", info) == ReadResult::Failed)
        ShowLoadError(FailedToLoad(path));
}

void LoadEnemyInfoDir(const std::string& folder)
{
    // The root key also acts as a filter: a bullet file lying in this folder has no "EnemyInfo"
    // and is passed over.
    LoadInfoDir(folder, "EnemyInfo", EnemyInfoTableInstance(), Reporter::MessageBox);
}

void LoadBulletInfoDir(const std::string& folder)
{
    LoadInfoDir(folder, "BulletInfo", BulletInfoTableInstance(), Reporter::MessageBox);
}

void LoadDestructInfoDir(const std::string& folder)
{
    LoadInfoDir(folder, "DestructInfo", DestructInfoTableInstance(), Reporter::MessageBox);
}

// The event folder's failures go to standard error only, as they always have.
void LoadEventInfoDir(const std::string& folder)
{
    LoadInfoDir(folder, "EventInfo", EventInfoTableInstance(), Reporter::StandardError);
}
