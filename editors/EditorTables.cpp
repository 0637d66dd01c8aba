/*
 * Supplies the value and label rows from which the editors' bars build their drop-down lists. Each
 * table is a function-local static, built on the first call and handed out by const reference, so
 * later calls cost nothing and the reference stays valid. The texture tables start as copies of
 * the game's table and are then cut, reordered or extended by the helpers above them; the layer
 * and blend tables are plain copies, and the remaining ones are written out here.
 */
#include "editors/EditorTables.h"

#include <algorithm>

#include "engine/TextureTypes.h"

namespace
{
using platform::TweakEnumRow;

// The texture label table is the particle editor's list followed by the level editor's extra trees.
constexpr int kFirstExtraTree = 352;

EditorLabelTable Rows(const TypeLabel* table, size_t size)
{
    EditorLabelTable rows;
    for (size_t i = 0; i < size; ++i)
        rows.push_back(TweakEnumRow{table[i].value, table[i].label});
    return rows;
}

// The game's table up to and including the first row of value last.
EditorLabelTable RowsUpTo(int last)
{
    EditorLabelTable rows;
    for (size_t i = 0; i < TEXTURE_TYPE::kTableSize; ++i)
    {
        rows.push_back(TweakEnumRow{TEXTURE_TYPE::kTable[i].value, TEXTURE_TYPE::kTable[i].label});
        // The test follows the push, so the row of last is kept. If no row has that value, the
        // loop copies the whole table.
        if (TEXTURE_TYPE::kTable[i].value == last)
            break;
    }
    return rows;
}

// Gives end() when no row has the value. The callers that swap, relabel or insert use the row
// directly, so the value they ask for must be among the rows they pass.
EditorLabelTable::iterator RowOf(EditorLabelTable& rows, int value)
{
    return std::find_if(rows.begin(), rows.end(), [value](const TweakEnumRow& row) { return row.value == value; });
}

void Append(EditorLabelTable& rows, std::initializer_list<int> values)
{
    // The labels come from the game's table, and the rows keep the order of the list given.
    for (int value : values)
        rows.push_back(TweakEnumRow{value, FindTypeLabel(TEXTURE_TYPE::kTable, TEXTURE_TYPE::kTableSize, value)});
}
}

const EditorLabelTable& ParticleTextureTable()
{
    static const EditorLabelTable rows = [] {
        EditorLabelTable all = Rows(TEXTURE_TYPE::kTable, TEXTURE_TYPE::kTableSize);
        // The row of 352 goes too, along with everything behind it.
        all.erase(RowOf(all, kFirstExtraTree), all.end());
        return all;
    }();
    return rows;
}

const EditorLabelTable& SpriteTextureTable()
{
    static const EditorLabelTable rows = [] {
        EditorLabelTable sprite = RowsUpTo(TEXTURE_TYPE::FORESTFG);
        // The sheet editor has always listed the forest boss before the rock block.
        std::iter_swap(RowOf(sprite, TEXTURE_TYPE::DESTRUCTIBLE_BLOCK), RowOf(sprite, TEXTURE_TYPE::NAMAHAGE));
        // These eight values lie outside the cut made above, so they are added by value and end
        // the list.
        Append(sprite, {800, 801, 802, 803, 804, 805, 600, 601});
        return sprite;
    }();
    return rows;
}

const EditorLabelTable& LevelTextureTable()
{
    static const EditorLabelTable rows = [] {
        EditorLabelTable level = RowsUpTo(120);
        // Only this copy gets the new label; the game's own table keeps its text.
        RowOf(level, TEXTURE_TYPE::PLAYER)->label = "Vesker";
        RowOf(level, TEXTURE_TYPE::SCANVENGER)->label = "Scanvenger";
        // The row goes directly behind NAMAHAGE. An insert can move the vector's storage, so the
        // row is looked up afresh here and no earlier iterator is kept.
        level.insert(RowOf(level, TEXTURE_TYPE::NAMAHAGE) + 1,
                     TweakEnumRow{TEXTURE_TYPE::DESTRUCTIBLE_BLOCK, "DESTRUCTIBLE_BLOCK"});
        Append(level, {351, 350, 352, 353});
        return level;
    }();
    return rows;
}

const EditorLabelTable& LayerTable()
{
    static const EditorLabelTable rows = Rows(LAYER_TYPE::kTable, LAYER_TYPE::kTableSize);
    return rows;
}

const EditorLabelTable& BlendTable()
{
    static const EditorLabelTable rows = Rows(BLEND_TYPE::kTable, BLEND_TYPE::kTableSize);
    return rows;
}

const EditorLabelTable& SpawnPositionTable()
{
    static const EditorLabelTable rows = {
        {0, "POINT"},       {1, "BOX_FILL"},    {2, "BOX_LINE"},
        {3, "CIRCLE_FILL"}, {4, "CIRCLE_LINE"}, {5, "CIRCLE_LINE_TOP_HALF"},
        {6, "CURVED_DOWNSLASHLEFT"}, {7, "CURVED_DOWNSLASHRIGHT"}, {8, "LINE"},
    };
    return rows;
}

const EditorLabelTable& SpawnVelocityTable()
{
    static const EditorLabelTable rows = {
        {0, "ALL_DIRECTION"}, {1, "RANGE_DIRECTION"}, {2, "TOWARDS_EMITTER"}, {3, "ZERO"}};
    return rows;
}

const EditorLabelTable& UpdateVelocityTable()
{
    static const EditorLabelTable rows = {
        {0, "RAY"}, {1, "RAY_WITH_GRAVITY"}, {2, "TOWARDS_EMITTER"}, {3, "AWAY_EMITTER"}};
    return rows;
}

const EditorLabelTable& ScaleOutTable()
{
    static const EditorLabelTable rows = {{0, "LINEAR"}, {1, "UP"}};
    return rows;
}

const EditorLabelTable& LinearOnlyTable()
{
    static const EditorLabelTable rows = {{0, "LINEAR"}};
    return rows;
}

const EditorLabelTable& GameObjectTypeTable()
{
    // The values start at 1, which is also the level editor's starting GameObjectType, so its bar
    // opens on NIL.
    static const EditorLabelTable rows = {
        {1, "NIL"},    {2, "PLATFORM"}, {3, "L1MOON"}, {4, "TYPE_SOULPIECE"}, {5, "Drops"}, {6, "Vesker"},
        {7, "Portrait"}, {8, "Enemy"},  {9, "Bullet"}, {10, "Event"},         {11, "Boss"}, {12, "TYPE_DESTRUCTIBLEOBJ"},
    };
    return rows;
}

const EditorLabelTable& BackgroundTypeTable()
{
    // The rows need not be numbered in sequence, because the bar variable takes the row's value
    // and not its position: picking BG1 stores 200. 999 is the number the level editor uses for a
    // prop without a texture.
    static const EditorLabelTable rows = {
        {999, "NIL"}, {200, "BG1"}, {201, "BG2"}, {202, "BG3LEVEL1END"}, {203, "FORESTBG"}};
    return rows;
}

const EditorLabelTable& ForegroundTypeTable()
{
    static const EditorLabelTable rows = {
        {999, "NIL"},         {300, "Level 1 FG"},  {301, "Level 2 FG"}, {302, "Level 3 FG"},
        {303, "Level 4 FG"},  {304, "TUTORIALFG1"}, {305, "FORESTFG"},
    };
    return rows;
}

const EditorLabelTable& CollisionTypeTable()
{
    static const EditorLabelTable rows = {{1, "NIL"}};
    return rows;
}
