/*
 * Places a level's file entries as game objects and, on saving, turns the live objects back into
 * entries. Each loader reads its file whole before it places anything; those for objects fill an
 * info record per entry and hand it to a factory through Place. Props, enemies, events and
 * destructibles end up in the lists of gGameStateManager, collision lines in levelLines of
 * gCollisionManager. SaveLevelFiles has CollectLevel walk the same lists, so an object missing
 * from them is missing from the saved files. The kind tables must be filled before enemies, events
 * and destructibles are loaded.
 */
#include "data/LevelLoader.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <map>

#include "data/ExportFile.h"
#include "data/LevelFileReader.h"
#include "data/LevelFileWriter.h"
#include "data/TypeRecords.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObj.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"

namespace
{
using nameBaseObject::BaseObj;
using nameGameObj::GameObj;

constexpr const char* kNoPlayerStartWarning =
    "The level has no player start, so the game will run it without a player. Place one as a prop "
    "named Vesker where the player is to start.";

// Creates the object and sets its flip bit; null (reported) when the kind has no creator.
BaseObj* Place(const char* factory, const std::string& kind, void* record, const LevelObjectEntry& entry)
{
    // The record travels as a void pointer, so callers have to pass the info type that the named
    // factory takes.
    BaseObj* object = CreateFromFactory(factory, kind, record);
    if (!object)
    {
        std::cerr << "No \"" << kind << "\" in " << factory << ": the entry \"" << entry.objectName
                  << "\" was passed over" << std::endl;
        return nullptr;
    }
    // An object that is no GameObj gets no flip bit here and is returned as it is.
    if (auto* drawn = dynamic_cast<GameObj*>(object))
        drawn->SetFlag(FLIP, entry.flipHorizontal);
    return object;
}

// A copy of the entry's kind record taking the level's layer and position: a copy, so this level's
// layer and position never become the kind's for later spawns.
template <typename Record>
Record RecordAt(std::map<std::string, Record>& table, const LevelObjectEntry& entry)
{
    // A name the table lacks gives a default record, which operator[] also adds to the table.
    Record info = table[entry.objectName];
    info.LayerType = entry.gameLayer;
    info.Position.x = entry.position.x;
    info.Position.y = entry.position.y;
    return info;
}

// Places the object and lists it with the level's objects and in the list of its own kind.
template <typename Record>
BaseObj* PlaceListed(const char* factory, Record& info, const LevelObjectEntry& entry, std::list<BaseObj*>& kindList)
{
    // The creator is looked up by the record's Name; the entry's own name served to find the
    // record.
    BaseObj* object = Place(factory, info.Name, &info, entry);
    if (object)
    {
        // In both lists from here on, until CollectLevel takes it out of levelObjects by its type.
        gGameStateManager.levelObjects.push_back(object);
        kindList.push_back(object);
    }
    return object;
}

bool ReadEntries(const std::string& base, LevelObjectFile file, bool editorMode, std::vector<LevelObjectEntry>& entries)
{
    // editorMode changes the reading of props only, so the other loaders pass false.
    return ReadLevelObjectFile(base + LevelFileSuffix(file), file, editorMode, entries) == LevelFileRead::Read;
}

void PlacePlayer(const LevelObjectEntry& entry, PlayerInfo info)
{
    // info is the caller's record by value, so a second start in the file begins from the same
    // unchanged record.
    info.LayerType = entry.gameLayer;
    info.Position.x = entry.position.x;
    info.Position.y = entry.position.y;
    BaseObj* object = Place(kPlayerFactory, kPlayerObjectName, &info, entry);
    if (!object)
        return;
    auto& game = gGameStateManager;
    // Without a cast function, game.player keeps its earlier value and the rest of the placing
    // still runs.
    if (gGameObjectManager.castToPlayer)
        game.player = gGameObjectManager.castToPlayer(object);
    game.startPositions[object] = *object->GetPosition();
    Camera::Camera* camera = gGraphicsManager.camera;
    auto* drawn = dynamic_cast<GameObj*>(object);
    if (camera && drawn)
    {
        // Set before the two calls, so that they already work with the new player.
        camera->followed = drawn;
        camera->UpdateFollowTarget();
        camera->SnapToTarget();
    }
}

void PlaceProp(const LevelObjectEntry& entry)
{
    // The entry's name goes into the info, while the creator asked for is the one called "Props"
    // whatever the entry says.
    ObjectInfo info = MakeObjectInfo(entry.gameObject, entry.textureType, entry.gameLayer,
                                     Vector3(entry.position.x, entry.position.y, 0.0f),
                                     Vector3(entry.scale.x, entry.scale.y, 0.0f), entry.direction, entry.objectName);
    if (BaseObj* prop = Place(kPropsFactory, "Props", &info, entry))
        gGameStateManager.levelObjects.push_back(prop);
}

int TypeOf(BaseObj* object)
{
    // Null, or an object that is no GameObj, counts as type 0.
    const auto* drawn = dynamic_cast<const GameObj*>(object);
    return drawn ? drawn->type : 0;
}

LevelObjectEntry EntryOf(BaseObj* object, const char* factory)
{
    LevelObjectEntry entry;
    entry.objectName = object->name;
    entry.objectFactory = factory;
    entry.position = object->position;
    // For an object that is no GameObj, the fields set in this block keep their defaults, such as
    // texture type 999.
    if (const auto* drawn = dynamic_cast<const GameObj*>(object))
    {
        entry.gameObject = drawn->type;
        entry.gameLayer = drawn->layer;
        entry.textureType = drawn->textureType;
        entry.scale = drawn->scale;
        entry.flipHorizontal = drawn->IsFlagSet(FLIP);
        entry.direction = drawn->rotation;
    }
    return entry;
}

// What the level lists hold, as the files describe it. Takes enemies, event objects and blocks out of
// levelObjects first, so only the props are written as props.
LevelFileSet CollectLevel()
{
    auto& game = gGameStateManager;
    LevelFileSet level;
    for (const CollMesh_Line* line : gCollisionManager.levelLines)
    {
        // The points as drawn or read, so chained lines keep sharing their ends through any number of
        // saves and loads.
        const Swept::SegmentPoints ends = line->GivenEnds();
        CollisionLineEntry entry;
        entry.start = Vector3(ends.start.x, ends.start.y, 0.0f);
        entry.end = Vector3(ends.end.x, ends.end.y, 0.0f);
        entry.normal = line->normal;
        level.lines.push_back(entry);
    }
    // The live list itself is changed. The lists of each kind are not, so a second save finds
    // nothing more to take out and gathers the same entries.
    game.levelObjects.remove_if([](BaseObj* object) {
        const int type = TypeOf(object);
        return type == GAME_OBJECT_TYPE::ENEMY || type == GAME_OBJECT_TYPE::EVENT ||
               type == GAME_OBJECT_TYPE::TYPE_DESTRUCTIBLEOBJ;
    });
    // A start placed in the editor is known only by its name; the player factory written here is
    // what IsPlayerStart looks for when the game loads the file.
    for (BaseObj* object : game.levelObjects)
        level.props.push_back(EntryOf(object, object->name == kPlayerObjectName ? kPlayerFactory : kPropsFactory));
    for (BaseObj* object : game.levelEnemies)
        level.enemies.push_back(EntryOf(object, kEnemyFactory));
    for (BaseObj* object : game.levelEvents)
        if (TypeOf(object) == GAME_OBJECT_TYPE::EVENT)
            level.events.push_back(EntryOf(object, kEventObjFactory));
    for (BaseObj* object : game.levelDestructibles)
        if (TypeOf(object) == GAME_OBJECT_TYPE::TYPE_DESTRUCTIBLEOBJ)
            level.destructibles.push_back(EntryOf(object, kDestructibleObjFactory));
    return level;
}
}

bool LoadLevelCollision(const std::string& base)
{
    std::vector<CollisionLineEntry> lines;
    if (ReadCollisionFile(base + kCollisionSuffix, lines) != LevelFileRead::Read)
    {
        // ReadCollisionFile has already reported the cause. A file without "Collision" does not
        // come here: it loads as a level with no lines.
        std::cerr << "Collision Map not found/wrong format" << std::endl;
        return false;
    }
    // Every line belongs to the level's "fg" prop, so actors meeting the ground see that name.
    BaseObj* owner = gGameStateManager.levelLineProp;
    for (const CollisionLineEntry& entry : lines)
    {
        CollMesh_Line* line = gCollisionManager.CreateCollMesh_Line(
            owner, Vector3(entry.start.x, entry.start.y, 0.0f), Vector3(entry.end.x, entry.end.y, 0.0f));
        // Lines join the pick group in the game too, as the mode is not known here.
        AddTo_CollisionGroup(line, COLLISION_GROUP::GROUND);
        AddTo_CollisionGroup(line, COLLISION_GROUP::EDITOR_PICK);
        gCollisionManager.levelLines.push_back(line);
    }
    return true;
}

bool LoadLevelEnemies(const std::string& base)
{
    std::vector<LevelObjectEntry> entries;
    if (!ReadEntries(base, LevelObjectFile::Enemy, false, entries))
        return false;
    auto& game = gGameStateManager;
    for (const LevelObjectEntry& entry : entries)
    {
        EnemyInfo info = RecordAt(gEnemyInfoTable, entry);
        // An entry that no creator answers for is skipped, and the rest of the level still loads.
        if (BaseObj* enemy = PlaceListed(kEnemyFactory, info, entry, game.levelEnemies))
            game.startPositions[enemy] = *enemy->GetPosition();
    }
    return true;
}

bool LoadLevelProps(const std::string& base, bool editorMode)
{
    std::vector<LevelObjectEntry> entries;
    if (!ReadEntries(base, LevelObjectFile::Props, editorMode, entries))
        return false;
    // Read once ahead of the loop; PlacePlayer gets a copy for each start.
    PlayerInfo player;
    LoadPlayerInfo(kPlayerInfoPath, player);
    for (const LevelObjectEntry& entry : entries)
    {
        if (IsPlayerStart(entry, editorMode))
            PlacePlayer(entry, player);
        else
            PlaceProp(entry);
    }
    return true;
}

bool LoadLevelEvents(const std::string& base)
{
    std::vector<LevelObjectEntry> entries;
    if (!ReadEntries(base, LevelObjectFile::Event, false, entries))
    {
        std::cout << "CANNOT OPEN EVENT" << std::endl;
        return false;
    }
    auto& game = gGameStateManager;
    for (const LevelObjectEntry& entry : entries)
    {
        EventInfo info = RecordAt(gEventInfoTable, entry);
        // Event objects get no start position, unlike enemies and the player.
        PlaceListed(kEventObjFactory, info, entry, game.levelEvents);
    }
    return true;
}

bool LoadLevelDestructibles(const std::string& base)
{
    std::vector<LevelObjectEntry> entries;
    if (!ReadEntries(base, LevelObjectFile::Destructible, false, entries))
    {
        std::cout << "CANNOT find DestructibleObject file" << std::endl;
        return false;
    }
    auto& game = gGameStateManager;
    for (const LevelObjectEntry& entry : entries)
    {
        DestructInfo info = RecordAt(gDestructInfoTable, entry);
        // Unlike enemies and events, destructibles take their size and rotation from the level
        // file, where the reader requires both.
        info.Scale.x = entry.scale.x;
        info.Scale.y = entry.scale.y;
        info.Rotation = entry.direction;
        PlaceListed(kDestructibleObjFactory, info, entry, game.levelDestructibles);
    }
    return true;
}

void SaveLevelFiles()
{
    ChooseExportFile(
        kLevelDataFolder, LevelFilePaths,
        [](const std::string& base) {
            // Collected inside the callback, so the files hold the level as it is once a base path
            // has been passed in.
            const LevelFileSet level = CollectLevel();
            // WriteLevelFiles has already shown the failure.
            if (!WriteLevelFiles(base, level, [](int type) { return gResourceManager.FindSpriteFileByType(type); }))
                return;
            const bool hasStart =
                std::any_of(level.props.begin(), level.props.end(),
                            [](const LevelObjectEntry& entry) { return entry.objectFactory == kPlayerFactory; });
            ReportExported(LevelFilePaths(base), hasStart ? std::string() : kNoPlayerStartWarning);
        },
        "level");
}
