// The label tables the editors' bars choose from. The texture tables are cut from the game's one
// texture label table, each editor keeping the rows, order and labels its bars have always shown.
#pragma once

#include <vector>

#include "platform/TweakBar.h"

using EditorLabelTable = std::vector<platform::TweakEnumRow>;

// Every texture type the particle editor offers (150 rows).
const EditorLabelTable& ParticleTextureTable();
// The sprite editor's texture types (108 rows): the world art, the credits and the two portraits.
const EditorLabelTable& SpriteTextureTable();
// The level editor's texture types (93 rows): the world art up to the last platform, then the trees.
const EditorLabelTable& LevelTextureTable();
// The seven draw layers of the world.
const EditorLabelTable& LayerTable();
const EditorLabelTable& BlendTable();
const EditorLabelTable& SpawnPositionTable();
const EditorLabelTable& SpawnVelocityTable();
const EditorLabelTable& UpdateVelocityTable();
const EditorLabelTable& ScaleOutTable();
const EditorLabelTable& LinearOnlyTable();
const EditorLabelTable& GameObjectTypeTable();
const EditorLabelTable& BackgroundTypeTable();
const EditorLabelTable& ForegroundTypeTable();
const EditorLabelTable& CollisionTypeTable();
