// LevelLoader: places a level's content from its files and exports the level the editor holds.
// A level's Init calls, in this order: LoadLevelCollision, LoadLevelEnemies, LoadLevelEvents,
// LoadLevelDestructibles, LoadLevelProps, then RestoreStartPositions; the editor's map loading calls
// the same with LoadLevelProps in editor mode. Before that the level has made its backdrop props, the
// line-carrying "fg" prop (GameStateManager::levelLineProp) among them.
// Objects are made through the factory registry and listed in GameStateManager's level lists; the
// object manager owns them. A file that is missing, malformed or incomplete places nothing at all,
// is reported, and the level goes on without it; an entry whose kind has no record or creator is
// passed over. Main thread only.
#pragma once

#include <string>

// Each returns false when its file could not be used, true otherwise (also when the file has no
// entries); callers go on either way.
bool LoadLevelCollision(const std::string& base);
bool LoadLevelEnemies(const std::string& base);
// Places the props and, outside the editor, the player (read from kPlayerInfoPath, placed at the
// start entry's position and layer), which the camera then follows.
bool LoadLevelProps(const std::string& base, bool editorMode);
bool LoadLevelEvents(const std::string& base);
bool LoadLevelDestructibles(const std::string& base);

// The level editor's export: asks for a base path in the level folder and writes every level file
// of what the level lists hold, asking first, naming the level, when one of those files exists. A
// cancelled dialog or a "no" writes nothing. A written level is reported with its files, and with a
// warning when no prop named kPlayerObjectName gives it a player start. Enemies, event objects and
// blocks leave GameStateManager::levelObjects on the way, which keeps only the props (and the player
// prop).
void SaveLevelFiles();

constexpr const char* kPlayerInfoPath = "./bin/data/player_data/player.json";
// The player object's name; a props entry of that name is written with "PlayerFactory".
constexpr const char* kPlayerObjectName = "Vesker";
