// LevelFileReader: reads one level file into plain entries, before anything is placed, so a file with
// a missing or mistyped member is refused whole rather than half placed.
#pragma once

#include <string>
#include <vector>

#include "data/LevelFileData.h"

enum class LevelFileRead
{
    Read,   // also a file without its root key, or with an empty array: nothing to place
    Failed, // missing, unreadable, malformed or incomplete; already reported on standard error
};

LevelFileRead ReadCollisionFile(const std::string& path, std::vector<CollisionLineEntry>& lines);

// Only the keys each file's reader uses are required of an element:
// - Props: "ObjectFactory"; a player start (exactly "PlayerFactory", outside the editor) needs only
//   "GameLayer" and "Position"; a prop needs every key but "ObjectFactory"'s meaning is ignored.
// - Enemy: "ObjectName", "GameLayer", "Position", "FlipHorizontal".
// - Event: "ObjectFactory"; an "EventObjFactory" element also the enemy's keys; other elements are
//   passed over and left out of entries.
// - Destructible: "ObjectFactory"; a "DestructibleObjFactory" element also the enemy's keys, "Scale"
//   and "Direction"; other elements are passed over.
LevelFileRead ReadLevelObjectFile(const std::string& path, LevelObjectFile file, bool editorMode,
                                  std::vector<LevelObjectEntry>& entries);

// A props element that places the player rather than a prop.
bool IsPlayerStart(const LevelObjectEntry& entry, bool editorMode);
