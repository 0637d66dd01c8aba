// The sprite editor (game state 23): one texture type's description at a time, shown on a preview
// prop: its frames stepped through, frame times set, named animations added, changed and played, a
// description built from a packed sprite sheet, and the whole written out as a description file.
// Changes go both into the working copy and into the resource store's live description, so the game
// sees them at once. The values live here for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/SpriteInfo.h"

namespace namePropsClass
{
class PropsClass;
}

extern int TType;
extern int gEditedTextureType;
extern SpriteInfo gEditedSprite;
extern namePropsClass::PropsClass* gSpritePreview;
extern bool gSpritePlaying;
extern std::string TexturePath;
extern std::string JSONPath;
extern std::uint32_t atFrame;
extern std::uint32_t numAnimation;
extern std::uint32_t selectAnimation;
extern std::uint32_t setFrameStart;
extern std::uint32_t setFrameEnd;
extern std::string newAnimationName;

void SpriteEditorLoad();
void SpriteEditorInit();
void SpriteEditorUpdate();
void SpriteEditorFree();

void LoadTextureCallback();
void LoadJSONCallback();
void GenerateTextureCallback();
void ChangeIntervalCallback();
void PlayAnimationCallback();
void SaveAnimationCallback();
void ExportJSONCallback();

// The description file's text, as the game's sprite reader takes it, whatever the names and the path
// hold. The image path is relative to the textures folder; frames are written at their stored offsets.
std::string FormatSpriteDescription(const SpriteInfo& sprite, int textureType, const std::string& imagePath,
                                    unsigned animationCount);
// Writes a description to the typed path, ".json" added unless it ends so, whole or not at all: an
// old file stays as it was when the new one cannot be written (reported).
bool WriteSpriteDescription(const std::string& path, const std::string& text);
// The image path as the description reader takes it, relative to the textures folder: an image in it
// gives its name there, an image elsewhere a path that climbs out of that folder.
std::string ImagePathInTextures(const std::string& path);
