/*
 * Loads the sample level into the game's global managers and checks what was placed, then exports
 * levels through the save dialog and reads the files back. The fixture replaces the actor
 * factories in the registry with its own creators, which build Made objects that keep the values
 * they were given, and fills the kind tables with small records. LoadAll runs the five loaders in
 * order, with the props last. Exports open a dialog through SaveLevelFiles, set its name, confirm
 * it and then run the queued callbacks. Since registry, tables and level lists are global,
 * TearDown has to put them all back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/CapturedReports.h"
#include "data/LevelFileReader.h"
#include "data/LevelFileWriter.h"
#include "data/LevelLoader.h"
#include "data/TempFolder.h"
#include "data/TypeRecords.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "platform/FileDialog.h"
#include "platform/TweakBar.h"
#include "support/TestSprite.h"

namespace
{
const std::string kSample = "tests/data/records/levels/sample";

// What a creator was handed, kept by the object it made.
struct Made : TestSprite
{
    // BaseObj is a virtual base, so it has to be constructed here by the most derived class and
    // not by TestSprite. The type is an inherited member and can be set only in the body.
    Made(int objectType, const std::string& kind, int textureType, int layer, const Vector3& position,
         const Vector3& scale, float rotation)
        : BaseObj(kind, position), TestSprite(textureType, layer, position, scale, rotation)
    {
        type = objectType;
    }
};

// Works for any record with these six fields, which lets the four creators share it. The object is
// entered in AllObjects before Init runs, and the tests later search that list for the player.
template <typename Record>
nameBaseObject::BaseObj* Build(int objectType, const Record& info)
{
    auto* object = new Made(objectType, info.Name, info.TextureType, info.LayerType, info.Position, info.Scale,
                            info.Rotation);
    gGameObjectManager.AllObjects.push_back(object);
    object->Init();
    return object;
}

// The factory passes its record as a bare pointer. The cast has to name the very type the loader
// hands over for this factory, as the compiler cannot check it; the same holds for the creators
// below.
nameBaseObject::BaseObj* MakeEnemy(void* record)
{
    return Build(GAME_OBJECT_TYPE::ENEMY, *static_cast<EnemyInfo*>(record));
}
nameBaseObject::BaseObj* MakeEvent(void* record)
{
    return Build(GAME_OBJECT_TYPE::EVENT, *static_cast<EventInfo*>(record));
}
nameBaseObject::BaseObj* MakeBlock(void* record)
{
    return Build(GAME_OBJECT_TYPE::TYPE_DESTRUCTIBLEOBJ, *static_cast<DestructInfo*>(record));
}
nameBaseObject::BaseObj* MakePlayer(void* record)
{
    // Works on a copy, so giving the object a name does not change the caller's record. The tests
    // find the player by this name.
    PlayerInfo info = *static_cast<PlayerInfo*>(record);
    info.Name = "Vesker";
    return Build(GAME_OBJECT_TYPE::VESKER, info);
}

// Runs each test in the sprite world of the base class, with the factories, kind tables and line
// prop that the level loaders look up.
class LevelLoaderTest : public SpriteWorld
{
protected:
    void SetUp() override
    {
        SpriteWorld::SetUp();
        // The test's own creators stand in for the actors' while it runs.
        for (const auto& [factory, table] : {std::pair<const char*, ObjectFactory*>{"EnemyFactory", &enemies},
                                             {"EventObjFactory", &events},
                                             {"DestructibleObjFactory", &blocks},
                                             {"PlayerFactory", &players}})
        {
            // Indexing the registry adds a null entry when the factory is not registered. That
            // null is kept in saved and tells TearDown to erase the name instead of restoring it.
            saved[factory] = FactoryRegistryInstance()[factory];
            FactoryRegistryInstance()[factory] = table;
        }
        // Emptied first, so that the kinds entered below are the only ones a loader can find.
        gEnemyInfoTable.clear();
        gEventInfoTable.clear();
        gDestructInfoTable.clear();
        // Layer 9 differs on purpose from the 4 in the sample's entry, so a test can tell which of
        // the two reached the object. The texture type 300 is found only here, as the enemy entry
        // gives none.
        EnemyInfo basher;
        basher.Name = "Basher";
        basher.TextureType = 300;
        basher.LayerType = 9;
        gEnemyInfoTable["Basher"] = basher;
        // Indexing creates the record with default values, and only its name is filled in.
        gEventInfoTable["Torch"].Name = "Torch";
        gDestructInfoTable["RockBlock"].Name = "RockBlock";

        // The prop that the level's lines will belong to, so it has to exist before the collision
        // is loaded. It comes from the real props factory, which the fixture does not replace.
        ObjectInfo fg = MakeObjectInfo(GAME_OBJECT_TYPE::FOREGROUND_PROP, 999, 1, Vector3(), Vector3(1, 1, 0), 0.0f, "fg");
        gGameStateManager.levelLineProp =
            dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &fg));
    }

    void TearDown() override
    {
        // A test that stops at a failed assertion can leave its dialog open, and the next test
        // would then find it.
        if (platform::ActiveFileDialog())
            platform::ActiveFileDialog()->Cancel();
        // The level's contents go first, while the test's factories and tables are still in place.
        // The base class is torn down last because it was set up first.
        gCollisionManager.DestroyLevelLines();
        gGameStateManager.ClearLevel();
        for (const auto& [factory, table] : saved)
        {
            if (table)
                FactoryRegistryInstance()[factory] = table;
            else
                FactoryRegistryInstance().erase(factory);
        }
        gEnemyInfoTable.clear();
        gEventInfoTable.clear();
        gDestructInfoTable.clear();
        SpriteWorld::TearDown();
    }

    // As a level's Init reads its files.
    Reports LoadAll(const std::string& base, bool editorMode)
    {
        // The order shows in the results: props are loaded last, so the last level object is the
        // sample's last prop.
        return CaptureReports([&] {
            LoadLevelCollision(base);
            LoadLevelEnemies(base);
            LoadLevelEvents(base);
            LoadLevelDestructibles(base);
            LoadLevelProps(base, editorMode);
        });
    }

    // Gives the first object of that name, or null if there is none. It is also null for an object
    // that is not a Made, such as one built by the real props factory.
    static Made* Find(const std::list<nameBaseObject::BaseObj*>& list, const std::string& name)
    {
        for (nameBaseObject::BaseObj* object : list)
            if (object->name == name)
                return dynamic_cast<Made*>(object);
        return nullptr;
    }

    // Each table knows a single kind, so any other name in a level file has no creator.
    ObjectFactory enemies{{"Basher", &MakeEnemy}};
    ObjectFactory events{{"Torch", &MakeEvent}};
    ObjectFactory blocks{{"RockBlock", &MakeBlock}};
    ObjectFactory players{{"Vesker", &MakePlayer}};
    std::map<std::string, ObjectFactory*> saved;
};
}

TEST_F(LevelLoaderTest, GameModePlacesEveryKindAndThePlayer)
{
    // The second argument is the editor mode; false loads the level as the game plays it.
    LoadAll(kSample, false);
    auto& game = gGameStateManager;

    ASSERT_EQ(gCollisionManager.levelLines.size(), 2u);
    // The lines carry the name of the prop set up in SetUp, which shows that they were attached to
    // it.
    EXPECT_EQ(gCollisionManager.levelLines.front()->GetObjectName(), "fg");

    Made* basher = Find(game.levelEnemies, "Basher");
    ASSERT_NE(basher, nullptr);
    // The layer comes from the file's entry, not from the 9 in the kind's record.
    EXPECT_EQ(basher->layer, 4);
    EXPECT_EQ(basher->textureType, 300); // from the kind's record, not the entry
    EXPECT_FLOAT_EQ(basher->position.x, 50.0f);
    EXPECT_TRUE(basher->IsFlagSet(FLIP));
    // Start positions are kept for the enemy and the player but not for the block, as the checks
    // below show.
    EXPECT_FLOAT_EQ(game.startPositions.at(basher).x, 50.0f);
    // The kind's record keeps its own layer and position for later spawns.
    EXPECT_EQ(gEnemyInfoTable.at("Basher").LayerType, 9);
    EXPECT_FLOAT_EQ(gEnemyInfoTable.at("Basher").Position.x, 0.0f);

    ASSERT_EQ(game.levelEvents.size(), 1u);
    EXPECT_EQ(Find(game.levelEvents, "Torch")->layer, 6);
    ASSERT_EQ(game.levelDestructibles.size(), 1u);
    Made* block = Find(game.levelDestructibles, "RockBlock");
    EXPECT_FLOAT_EQ(block->scale.y, 12.0f);
    // The entry's direction of 1.5 arrives as the object's rotation.
    EXPECT_FLOAT_EQ(block->rotation, 1.5f);
    EXPECT_EQ(game.startPositions.count(block), 0u);

    // The player is placed from its own record at the start entry, followed by the camera, and is no
    // level object; the entry with another factory became a prop.
    Made* player = nullptr;
    // The player is not in the lists of level objects, so it has to be searched for among all
    // objects.
    for (nameBaseObject::BaseObj* object : gGameObjectManager.AllObjects)
        if (object->name == "Vesker")
            player = dynamic_cast<Made*>(object);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->layer, 5);
    EXPECT_FLOAT_EQ(player->position.x, -4.0f);
    EXPECT_EQ(gGraphicsManager.camera->followed, player);
    EXPECT_FLOAT_EQ(gGraphicsManager.camera->target.x, -4.0f);
    EXPECT_EQ(game.startPositions.count(player), 1u);
    EXPECT_EQ(Find(game.levelObjects, "Vesker"), nullptr);
    EXPECT_EQ(game.levelObjects.size(), 4u); // enemy, event, block, tree
    // The cast succeeds only for an object from the props factory, so it also shows that the entry
    // did not reach one of the test's creators.
    auto* tree = dynamic_cast<namePropsClass::PropsClass*>(game.levelObjects.back());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->name, "Tree");
    EXPECT_TRUE(tree->IsFlagSet(FLIP));
}

TEST_F(LevelLoaderTest, EditorModeShowsThePlayerAsAProp)
{
    // The same files as in game mode, but the player start takes the prop path, so no player is
    // created and the camera has nothing to follow.
    LoadAll(kSample, true);
    nameBaseObject::BaseObj* vesker = nullptr;
    for (nameBaseObject::BaseObj* object : gGameStateManager.levelObjects)
        if (object->name == "Vesker")
            vesker = object;
    EXPECT_NE(dynamic_cast<namePropsClass::PropsClass*>(vesker), nullptr);
    EXPECT_EQ(gGraphicsManager.camera->followed, nullptr);
    EXPECT_EQ(gGameStateManager.startPositions.size(), 1u); // the enemy only
}

TEST_F(LevelLoaderTest, MissingFilesAreReportedAndPlaceNothing)
{
    TempFolder folder;
    // No file begins with this base name, so each of the five loaders meets a missing file and the
    // ones after it still run.
    const Reports reports = LoadAll(folder.Path() + "nothing", false);
    EXPECT_TRUE(reports.err.find("Collision Map not found/wrong format") != std::string::npos);
    EXPECT_TRUE(reports.out.find("CANNOT OPEN EVENT") != std::string::npos);
    EXPECT_TRUE(reports.out.find("CANNOT find DestructibleObject file") != std::string::npos);
    EXPECT_TRUE(gCollisionManager.levelLines.empty());
    EXPECT_TRUE(gGameStateManager.levelObjects.empty());
    EXPECT_EQ(gGameStateManager.player, nullptr);
    // The inner check is on the value the props loader returns, the outer one on its having
    // reported something.
    EXPECT_FALSE(CaptureReports([&] { EXPECT_FALSE(LoadLevelProps(folder.Path() + "nothing", false)); }).Quiet());
}

TEST_F(LevelLoaderTest, KindsWithoutACreatorArePassedOver)
{
    TempFolder folder;
    const std::string base = folder.Path() + "odd";
    // The entry has all the members an enemy needs, so the file itself is accepted. Only the kind
    // "Ghost" is unknown, which makes the lookup the one step that can fail.
    folder.Write("odd_Enemy.json", "{\"Enemy\": [{\"ObjectName\": \"Ghost\", \"GameLayer\": 4, \"Position\": "
                                   "{\"x\": 1, \"y\": 2}, \"FlipHorizontal\": false}]}");
    bool read = false;
    const Reports reports = CaptureReports([&] { read = LoadLevelEnemies(base); });
    // An unknown kind does not make the load fail: the result is true, the name is reported and
    // nothing is placed.
    EXPECT_TRUE(read);
    EXPECT_TRUE(reports.err.find("Ghost") != std::string::npos);
    EXPECT_TRUE(gGameStateManager.levelEnemies.empty());
}

TEST_F(LevelLoaderTest, ExportWritesWhatWasLoadedAndCancelWritesNothing)
{
    // Editor mode is needed here, since only then is the player start among the level objects and
    // able to be exported.
    LoadAll(kSample, true);
    TempFolder folder;

    // This call only opens the dialog. Nothing is written until it is confirmed, so cancelling
    // leaves the folder empty.
    SaveLevelFiles();
    ASSERT_NE(platform::ActiveFileDialog(), nullptr);
    platform::ActiveFileDialog()->Cancel();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    SaveLevelFiles();
    // FileName gives a reference, so assigning to it stands in for typing a name. It is a base
    // name, to which the writer adds the suffix of each file.
    platform::ActiveFileDialog()->FileName() = folder.Path() + "copy";
    CaptureReports([] {
        platform::ActiveFileDialog()->Confirm();
        platform::RunTweakBarCallbacks(); // no file of that name yet: written without a question
    });
    const std::string base = folder.Path() + "copy";

    // Enemies, events and blocks left the props' list on the way out.
    EXPECT_EQ(gGameStateManager.levelObjects.size(), 2u);
    // Read in game mode, unlike the load above, to see whether the exported prop is recognised as
    // a player start again.
    std::vector<LevelObjectEntry> props;
    ASSERT_EQ(ReadLevelObjectFile(base + "_Props.json", LevelObjectFile::Props, false, props), LevelFileRead::Read);
    ASSERT_EQ(props.size(), 2u);
    EXPECT_TRUE(IsPlayerStart(props[0], false)); // the game places the player from it again
    EXPECT_FLOAT_EQ(props[0].position.x, -4.0f);
    EXPECT_EQ(props[1].objectName, "Tree");

    std::vector<CollisionLineEntry> original, written;
    ReadCollisionFile(kSample + "_Collision.json", original);
    ASSERT_EQ(ReadCollisionFile(base + "_Collision.json", written), LevelFileRead::Read);
    ASSERT_EQ(written.size(), original.size());
    for (size_t i = 0; i < written.size(); ++i)
    {
        // A small tolerance is allowed because a loaded line is held as centre, length and angle,
        // and its end points are worked out again for the export.
        EXPECT_NEAR(written[i].start.x, original[i].start.x, 1e-4f);
        EXPECT_NEAR(written[i].start.y, original[i].start.y, 1e-4f);
        EXPECT_NEAR(written[i].end.x, original[i].end.x, 1e-4f);
        EXPECT_NEAR(written[i].end.y, original[i].end.y, 1e-4f);
    }
    // The reader passes the normal over, so its presence can be checked only in the text.
    EXPECT_NE(ReadWholeFile(base + "_Collision.json").find("\"Normal\""), std::string::npos);
    // These reads are not checked one by one; a failed one leaves its vector empty and is caught
    // by the sizes below.
    std::vector<LevelObjectEntry> enemies, events, blocks;
    ReadLevelObjectFile(base + "_Enemy.json", LevelObjectFile::Enemy, false, enemies);
    ReadLevelObjectFile(base + "_Event.json", LevelObjectFile::Event, false, events);
    ReadLevelObjectFile(base + "_DestructibleObject.json", LevelObjectFile::Destructible, false, blocks);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_TRUE(enemies[0].flipHorizontal);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_FLOAT_EQ(blocks[0].direction, 1.5f);
    EXPECT_TRUE(std::filesystem::exists(base + "_Textures.json"));
}

namespace
{
// Exports what the level lists hold to base, as the editor's export button does with a fresh name.
Reports ExportTo(const std::string& base)
{
    // The base name must be new, because only then is the level written without a question first.
    // The callbacks run inside the capture so that the export's messages are part of the result.
    return CaptureReports([&] {
        SaveLevelFiles();
        platform::ActiveFileDialog()->FileName() = base;
        platform::ActiveFileDialog()->Confirm();
        platform::RunTweakBarCallbacks();
    });
}
}

TEST_F(LevelLoaderTest, ChainedLinesKeepTheirPointsThroughSavesAndLoads)
{
    // Points where centre, length and angle come back a little off, a long line's error landing in a
    // small coordinate.
    TempFolder folder;
    // Three lines, each starting where the one before it ends. No coordinate has more than six
    // significant digits, so the written text can give back exactly the same floats.
    folder.Write("chain_Collision.json", "{\"Collision\": [\n"
                                         "{\"Start\": {\"x\": -150.25, \"y\": 0.001}, \"End\": {\"x\": 98.7654, \"y\": 0.3}},\n"
                                         "{\"Start\": {\"x\": 98.7654, \"y\": 0.3}, \"End\": {\"x\": 123.457, \"y\": -77.7}},\n"
                                         "{\"Start\": {\"x\": 123.457, \"y\": -77.7}, \"End\": {\"x\": -0.00123, \"y\": 33.3}}]}");
    // Parsed from the same file that is loaded into the game, so both sides of the comparison
    // start from the same floats.
    std::vector<CollisionLineEntry> original;
    ASSERT_EQ(ReadCollisionFile(folder.Path() + "chain_Collision.json", original), LevelFileRead::Read);
    LoadLevelCollision(folder.Path() + "chain");
    // The word is both the name of the exported files and the label in failure messages.
    for (const char* round : {"once", "twice"})
    {
        const std::string base = folder.Path() + round;
        ExportTo(base);
        std::vector<CollisionLineEntry> written;
        ASSERT_EQ(ReadCollisionFile(base + "_Collision.json", written), LevelFileRead::Read) << round;
        ASSERT_EQ(written.size(), original.size()) << round;
        for (size_t i = 0; i < written.size(); ++i)
        {
            // Compared exactly and not with a tolerance: a small error would open gaps between
            // lines that share a point, and would grow with each save.
            EXPECT_EQ(written[i].start.x, original[i].start.x) << round << " line " << i;
            EXPECT_EQ(written[i].start.y, original[i].start.y) << round << " line " << i;
            EXPECT_EQ(written[i].end.x, original[i].end.x) << round << " line " << i;
            EXPECT_EQ(written[i].end.y, original[i].end.y) << round << " line " << i;
        }
        // The next round saves what this one wrote, loaded back.
        gCollisionManager.DestroyLevelLines();
        // The lines of the last round were destroyed just before, so the count in the next round
        // is not doubled.
        LoadLevelCollision(base);
    }
}

TEST_F(LevelLoaderTest, AnExportSaysWhereItWroteAndWarnsOfALevelWithoutAPlayerStart)
{
    LoadAll(kSample, true);
    TempFolder folder;
    struct Case
    {
        const char* what;
        bool withStart;
    };
    // Both cases use the level loaded above, and the second removes the start for good, so the
    // case with the start has to come first.
    for (const Case& c : {Case{"the sample, with its start", true}, Case{"its start deleted", false}})
    {
        if (!c.withStart)
            gGameStateManager.levelObjects.remove_if([](nameBaseObject::BaseObj* object) { return object->name == "Vesker"; });
        const std::string base = folder.Path() + (c.withStart ? "with" : "without");
        const Reports reports = ExportTo(base);
        // Beside what the sprite folder lookups report, one box says where the level went.
        const auto said = std::find_if(reports.boxes.begin(), reports.boxes.end(),
                                       [](const std::string& box) { return box.rfind("Exported to:", 0) == 0; });
        // Searching for the text at position 0 accepts only boxes that begin with it. The
        // assertion guards the uses of said below, which would otherwise go through the end
        // iterator.
        ASSERT_NE(said, reports.boxes.end()) << c.what;
        for (const std::string& file : LevelFilePaths(base))
        {
            EXPECT_TRUE(std::filesystem::exists(file)) << c.what << ": " << file;
            // The line break in front means that each path must start a line of its own in the
            // box.
            EXPECT_NE(said->find("\n" + file), std::string::npos) << c.what << ": " << *said;
        }
        // Comparing the two truth values covers both directions: the warning must be there without
        // a start and must be absent with one.
        EXPECT_EQ(said->find("no player start") != std::string::npos, !c.withStart) << c.what << ": " << *said;
    }
}
