// ResourceManager: engine manager (SubsystemId 3), one global object, gResourceManager.
// The store of every texture and sprite description of the game, by TEXTURE_TYPE, plus the unit quad
// every sprite is drawn on. StartUp (eighth in the start order) reads the three start-up sprite files,
// then every file of the sprite folder; ReleaseAll drops the device resources before a device reset
// (and at shutdown), and StartUp after the reset loads them again, refilling the descriptions in place:
// a SpriteInfo's address stays valid for the whole run (the font keeps one).
// Threads: at the first start-up the loader thread reads sprite files while the main thread draws the
// splash; while firstStartUp is set every insertion and lookup holds storeMutex. Reading a file
// (ReadSpriteFile) touches no store and no GL and may run on any thread; StoreSprite creates the
// texture and must run where the GL context is current.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/SpriteInfo.h"
#include "engine/Subsystem.h"
#include "engine/TextureTypes.h"
#include "graphics/ShownTexels.h"
#include "platform/GlQuad.h"
#include "platform/Image.h"

namespace ResourceManager
{
// A texture and the image it came from; texture 0 means the image failed to load (the type then
// draws untextured).
struct TextureEntry
{
    std::string path;
    unsigned texture = 0;
    int width = 0; // pixels of the image it was made from
    int height = 0;
    bool opaque = false; // every pixel of the image has full alpha
    GraphicsManager::ShownTexels shown; // the whole texture when no image is loaded
};

// The unit quad's buffers.
struct MeshInfo
{
    platform::QuadMesh quad;
    int vertexCount = 4;
};

// One sprite description file, read and decoded, not yet in the store.
struct LoadedSprite
{
    int type = TEXTURE_TYPE::NIL;
    std::string imagePath; // "./bin/textures/" + the file's "ImagePath"
    platform::Image image; // empty when the image could not be read
    SpriteInfo info;
};

enum class SpriteFileResult
{
    Loaded,
    CannotOpen,  // reported as "<path>: Failed to open json file, aborting"
    ParseError,  // reported with the path and the parser's text
    BadContents, // valid JSON without a member the description needs; reported, file skipped
};

constexpr int kUnitQuadMesh = 1;

class ResourceManager : public Subsystem
{
public:
    ~ResourceManager() override;

    void StartUp() override;
    void ShutDown() override { ReleaseAll(); }
    void Reserved() override {}

    // Releases the quad and every texture and drops their records; the descriptions stay.
    void ReleaseAll();

    // Reads one file and its image and stores them (a parse or open failure is reported, nothing stored).
    SpriteFileResult LoadSpriteFile(const std::string& path);
    // Every file of the sprite folder in name order; a file that cannot be opened, does not parse or
    // lacks a member is reported with its path and passed over.
    void LoadAllSprites();
    // The sprite folder's description files, full paths, in name order.
    std::vector<std::string> ListSpriteFiles() const;

    static SpriteFileResult ReadSpriteFile(const std::string& path, LoadedSprite& out);
    // Creates the texture (replacing the type's old one), lets the decoded image go, and refills the
    // type's description in place. Animations the file no longer names remain.
    void StoreSprite(LoadedSprite& sprite);

    // Exact lookups: an absent type gives null, never a neighbour.
    SpriteInfo* GetSpriteInfo(int type);
    TextureEntry* GetTextureEntry(int type);
    // Whether a sprite description is held for the type.
    bool HasSprite(int type);
    // The texture to bind for a type, 0 when it has none.
    unsigned GetTexture(int type);

    void RemoveTexture(int type);
    // The sprite editor's current image becomes the type's texture; remove the old one first.
    void AddTexture(int type, const std::string& imagePath);
    // File name (without the folder) of the first description file in the folder whose
    // "TextureInfo"."Type" is type; empty when none has it or on an error (reported).
    std::string FindSpriteFileByType(int type);

    bool firstStartUp = true;
    std::map<int, MeshInfo*> meshes;
    std::map<int, TextureEntry*> textures;
    std::map<int, SpriteInfo> sprites;
    std::string spriteDataPath;
    std::string spriteDataExt;
    std::mutex storeMutex;

private:
    // Locks only while the loader thread may be running.
    std::unique_lock<std::mutex> LockWhileLoading();
};

// The first and last frame of an animation, kept inside the frame table ((0, 0) when it is empty).
AnimationRange ClampAnimationRange(const AnimationRange& range, size_t frameCount);
}

extern ResourceManager::ResourceManager gResourceManager;
