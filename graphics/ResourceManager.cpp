/*
 * Turns JSON sprite descriptions and their images into textures and frame tables, and looks both
 * up by integer type. A description is loaded in two halves: ReadSpriteFile parses, checks and
 * decodes without touching the store, so a worker thread can run it, and StoreSprite then creates
 * the texture and publishes the result. StartUp must run before sprites are looked up; it runs
 * both halves itself, except that the first time the sprite folder goes through a ResourceLoader
 * behind the splash. ReleaseAll empties the textures and meshes so that StartUp can fill them
 * again, while the sprite descriptions stay.
 */
#include "graphics/ResourceManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/Engine.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceLoader.h"
#include "graphics/Splash.h"
#include "platform/MessageBox.h"

namespace ResourceManager
{
namespace
{
// Joined to the image name by plain concatenation, so the trailing slash is needed.
constexpr const char* kTextureFolder = "./bin/textures/";
// Loaded in this order on the calling thread, before the splash starts, so its logos are already
// in the store when it runs.
constexpr const char* kStartUpFiles[] = {
    "./bin/data/start_up_data/KorvethSolvanric.json", // splash logo 417
    "./bin/data/start_up_data/collisionBox.json",     // collision debug sprites 403
    "./bin/data/start_up_data/teamLogo.json",         // splash logo 418
};
constexpr const char* kFontFile = "./bin/data/start_up_data/berlin.json";
constexpr const char* kFailedToLoad = " failed to load, continue loading...";

// Reached from the loader's worker as well as the main thread, through ReadSpriteFile, so it must
// not touch the store or GL.
void ReportError(const std::string& text)
{
    platform::ShowMessageBox("ERROR", text);
}

// A missing key gives an empty string; find is used so that asking does not add the key to the
// config.
std::string ConfigText(const char* key)
{
    auto found = gEngine.config.find(key);
    return found == gEngine.config.end() ? std::string() : found->second;
}

// Typed member reads that name the first member a description lacks.
class Members
{
public:
    // Several readers share one fault string: the first failure in any of them silences the rest,
    // so a parser can read many members in a row and test the fault once.
    Members(const rapidjson::Value& object, std::string& fault) : object_(object), fault_(fault) {}

    // isKind is the rapidjson type test to apply. kind is spliced into the report after "is not",
    // so it carries its own article, as in "an integer".
    const rapidjson::Value* Get(const char* key, bool (rapidjson::Value::*isKind)() const, const char* kind)
    {
        if (!fault_.empty())
            return nullptr;
        if (!object_.IsObject())
        {
            fault_ = std::string("an object holding \"") + key + "\" is expected";
            return nullptr;
        }
        auto member = object_.FindMember(key);
        if (member == object_.MemberEnd())
        {
            fault_ = std::string("member \"") + key + "\" is missing";
            return nullptr;
        }
        if (!(member->value.*isKind)())
        {
            fault_ = std::string("member \"") + key + "\" is not " + kind;
            return nullptr;
        }
        return &member->value;
    }

    // Returns 0 on a fault, as Int does; the value means nothing until the caller has checked the
    // fault string.
    float Number(const char* key)
    {
        const rapidjson::Value* value = Get(key, &rapidjson::Value::IsNumber, "a number");
        return value ? static_cast<float>(value->GetDouble()) : 0.0f;
    }
    // IsInt goes by how the number was parsed, so 3.0 is refused, as is a number too large for 32
    // bits.
    int Int(const char* key)
    {
        const rapidjson::Value* value = Get(key, &rapidjson::Value::IsInt, "an integer");
        return value ? value->GetInt() : 0;
    }
    std::string String(const char* key)
    {
        const rapidjson::Value* value = Get(key, &rapidjson::Value::IsString, "a string");
        return value ? value->GetString() : std::string();
    }
    const rapidjson::Value* Object(const char* key) { return Get(key, &rapidjson::Value::IsObject, "an object"); }
    const rapidjson::Value* Array(const char* key) { return Get(key, &rapidjson::Value::IsArray, "an array"); }

private:
    const rapidjson::Value& object_;
    // Both members are references: the JSON value and the fault string must outlive the reader.
    std::string& fault_;
};

// Stands in for a nested object that was not found. The fault is already set by then, so Get
// returns before it looks at this value, and no null pointer is dereferenced.
const rapidjson::Value kNull;

// Reads a whole file; the store's own reports name the file and what went wrong.
SpriteFileResult ReadDocument(const std::string& path, rapidjson::Document& document)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        ReportError(path + ": Failed to open json file, aborting");
        return SpriteFileResult::CannotOpen;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    // Parse copies the strings it keeps into the document, so this text may go out of scope on
    // return.
    const std::string text = contents.str();
    // Iterative: the parser keeps its own stack on the heap, so no nesting depth can overflow ours.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError())
    {
        ReportError(path + ": " + rapidjson::GetParseError_En(document.GetParseError()) + " (at offset " +
                    std::to_string(document.GetErrorOffset()) + ")");
        return SpriteFileResult::ParseError;
    }
    return SpriteFileResult::Loaded;
}

// On false, fault names the first problem and out may be partly filled, so the caller must discard
// it.
bool ParseDescription(const rapidjson::Document& document, LoadedSprite& out, std::string& fault)
{
    Members root(document, fault);
    const rapidjson::Value* frames = root.Array("FramePosition");
    const rapidjson::Value* animations = root.Array("Animation");
    const rapidjson::Value* textureInfo = root.Object("TextureInfo");
    // The three pointers are dereferenced below, and an empty fault is what guarantees that none
    // of them is null.
    if (!fault.empty())
        return false;

    Members info(*textureInfo, fault);
    out.type = info.Int("Type");
    out.imagePath = kTextureFolder + info.String("ImagePath");
    out.info.frameCount = info.Int("NumberFrames");
    const rapidjson::Value* size = info.Object("TextureSize");
    Members frameSize(size ? *size : kNull, fault);
    out.info.frameSize = Vector3(frameSize.Number("w"), frameSize.Number("h"), 0.0f);
    if (fault.empty() && out.info.frameCount < 0)
        fault = "member \"NumberFrames\" is negative";

    // The loop stops at the first fault. Offsets and times are pushed in pairs, so the two tables
    // keep the same length.
    for (rapidjson::SizeType i = 0; fault.empty() && i < frames->Size(); ++i)
    {
        Members frame((*frames)[i], fault);
        const rapidjson::Value* corner = frame.Object("FrameSize");
        Members xy(corner ? *corner : kNull, fault);
        const Vector3 offset(xy.Number("x"), xy.Number("y"), 0.0f);
        const float time = frame.Number("time");
        out.info.frameOffsets.push_back(offset);
        out.info.frameTimes.push_back(time);
    }
    for (rapidjson::SizeType j = 0; fault.empty() && j < animations->Size(); ++j)
    {
        Members animation((*animations)[j], fault);
        const std::string name = animation.String("AnimationName");
        const rapidjson::Value* range = animation.Object("Frame");
        Members startEnd(range ? *range : kNull, fault);
        // The range travels in a vector: start in x, end in y, z unused. If a name occurs twice,
        // the later animation replaces the earlier.
        const AnimationRange frameRange(startEnd.Number("start"), startEnd.Number("end"), 0.0f);
        out.info.animations[name] = frameRange;
    }
    return fault.empty();
}
}

// Keeps 0 <= start <= end <= last frame. With 4 frames, (2, 9) becomes (2, 3) and the reversed (5,
// 1) becomes (3, 3). An empty table gives (0, 0), which is not a readable frame, so readers must
// still check for that.
AnimationRange ClampAnimationRange(const AnimationRange& range, size_t frameCount)
{
    if (frameCount == 0)
        return AnimationRange(0.0f, 0.0f, 0.0f);
    const float last = static_cast<float>(frameCount - 1);
    const float start = std::clamp(range.x, 0.0f, last);
    // Uses the clamped start as the lower bound: std::clamp needs its low bound to be no greater
    // than its high one, which a raw start of 5 with a last frame of 3 would break.
    const float end = std::clamp(range.y, start, last);
    return AnimationRange(start, end, 0.0f);
}

ResourceManager::~ResourceManager()
{
    for (auto& [type, entry] : textures)
        delete entry;
    for (auto& [key, mesh] : meshes)
        delete mesh;
}

// Results of the individual loads are ignored here, so a bad description costs its own sprite and
// start-up goes on.
void ResourceManager::StartUp()
{
    spriteDataPath = ConfigText("spriteDataPath");
    spriteDataExt = ConfigText("spriteDataExt");
    meshes[kUnitQuadMesh] = gGraphicsManager.CreateUnitQuad();
    for (const char* path : kStartUpFiles)
        LoadSpriteFile(path);
    if (firstStartUp)
    {
        // The worker reads and decodes the sprite folder behind the splash; the splash stores it.
        ResourceLoader loader(*this);
        loader.Start(ListSpriteFiles());
        RunStartupSplash(loader);
        // Must come before firstStartUp is cleared: Join stores the last decoded sprites, and the
        // lookups take the store lock only while that flag is set.
        loader.Join();
        firstStartUp = false;
    }
    else
    {
        LoadAllSprites();
        // ReleaseAll dropped the font's texture too; its first load belongs to the font manager.
        LoadSpriteFile(kFontFile);
    }
}

// The sprites map is left alone, so frame tables outlive a reset and the next StoreSprite merges
// into them. Clearing the maps also keeps the destructor from deleting the same pointers again.
void ResourceManager::ReleaseAll()
{
    for (auto& [type, entry] : textures)
        gGraphicsManager.ReleaseTexture(entry);
    textures.clear();
    for (auto& [key, mesh] : meshes)
        gGraphicsManager.ReleaseUnitQuad(mesh);
    meshes.clear();
}

// Runs on the worker during the first start-up, so it may write only to out. out is complete only
// when Loaded is returned.
SpriteFileResult ResourceManager::ReadSpriteFile(const std::string& path, LoadedSprite& out)
{
    out = LoadedSprite();
    rapidjson::Document document;
    const SpriteFileResult read = ReadDocument(path, document);
    if (read != SpriteFileResult::Loaded)
        return read;
    std::string fault;
    if (!ParseDescription(document, out, fault))
    {
        ReportError(path + ": " + fault);
        return SpriteFileResult::BadContents;
    }
    // Frame counts and animation ranges are kept inside the frame table, so no reader of the
    // description can step past it.
    const size_t frames = out.info.frameOffsets.size();
    // Ten declared frames with six table entries become 6; four declared with six entries stay 4.
    // Animations are clamped to the table's length, not to this count.
    out.info.frameCount = std::min(out.info.frameCount, static_cast<int>(frames));
    for (auto& [name, range] : out.info.animations)
        range = ClampAnimationRange(range, frames);
    // The type still gets its entry and draws as nothing, but a missing or broken image is said.
    if (!platform::LoadImageFile(out.imagePath, out.image))
        ReportError(out.imagePath + kFailedToLoad);
    return SpriteFileResult::Loaded;
}

// Creates a texture, so it belongs on the thread that owns the GL context. It empties the sprite
// passed in: image, offsets and times are moved out or dropped.
void ResourceManager::StoreSprite(LoadedSprite& sprite)
{
    TextureEntry* texture = gGraphicsManager.CreateTexture(sprite.imagePath, sprite.image);
    // The texture holds the picture now; a device reset reads the file again (StartUp), so the
    // decoded copy goes at once instead of doubling what the game's pictures take.
    sprite.image = platform::Image();
    TextureEntry* replaced = nullptr;
    {
        // Held only while the maps change; texture creation and release stay outside it.
        std::lock_guard<std::mutex> lock(storeMutex);
        TextureEntry*& slot = textures[sprite.type];
        replaced = slot;
        slot = texture;
        SpriteInfo& info = sprites[sprite.type];
        info.frameCount = sprite.info.frameCount;
        info.frameSize = sprite.info.frameSize;
        info.frameOffsets = std::move(sprite.info.frameOffsets);
        info.frameTimes = std::move(sprite.info.frameTimes);
        // Merges by name: a matching animation is overwritten, and one missing from the new file
        // is kept.
        for (auto& [name, range] : sprite.info.animations)
            info.animations[name] = range;
        // Animations kept from an earlier load must still lie inside the new frame table.
        for (auto& [name, range] : info.animations)
            range = ClampAnimationRange(range, info.frameOffsets.size());
    }
    // Released only after the slot points to the new texture, so a lookup can no longer hand out
    // the old entry. For a new type, replaced is null.
    gGraphicsManager.ReleaseTexture(replaced);
}

SpriteFileResult ResourceManager::LoadSpriteFile(const std::string& path)
{
    LoadedSprite sprite;
    const SpriteFileResult result = ReadSpriteFile(path, sprite);
    if (result == SpriteFileResult::Loaded)
        StoreSprite(sprite);
    return result;
}

std::vector<std::string> ResourceManager::ListSpriteFiles() const
{
    std::vector<std::string> files;
    std::error_code error;
    // With the error code overload, a folder that cannot be opened yields an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(spriteDataPath, error))
    {
        const std::string name = entry.path().filename().string();
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // name shorter than the extension.
        if (entry.is_regular_file(error) && name.size() >= spriteDataExt.size() &&
            name.compare(name.size() - spriteDataExt.size(), spriteDataExt.size(), spriteDataExt) == 0)
            files.push_back(spriteDataPath + name);
    }
    // Directory order differs between file systems; name order makes "the later file wins" mean the
    // same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

void ResourceManager::LoadAllSprites()
{
    // As on the loader thread: a description that cannot be used is reported and passed over.
    for (const std::string& path : ListSpriteFiles())
        LoadSpriteFile(path);
}

// Afterwards it returns a lock that owns nothing, so later lookups cost no locking. Callers must
// keep the result in a named variable, and must not already hold storeMutex, which is not
// recursive.
std::unique_lock<std::mutex> ResourceManager::LockWhileLoading()
{
    if (firstStartUp)
        return std::unique_lock<std::mutex>(storeMutex);
    return std::unique_lock<std::mutex>();
}

// The lock covers the lookup only, not later use of the returned pointer. An unknown type gives
// null.
SpriteInfo* ResourceManager::GetSpriteInfo(int type)
{
    auto lock = LockWhileLoading();
    auto found = sprites.find(type);
    return found == sprites.end() ? nullptr : &found->second;
}

bool ResourceManager::HasSprite(int type)
{
    return GetSpriteInfo(type) != nullptr;
}

TextureEntry* ResourceManager::GetTextureEntry(int type)
{
    auto lock = LockWhileLoading();
    auto found = textures.find(type);
    return found == textures.end() ? nullptr : found->second;
}

// Returns 0 for an unknown type, and also for an entry that holds no texture; use GetTextureEntry
// to tell them apart.
unsigned ResourceManager::GetTexture(int type)
{
    const TextureEntry* entry = GetTextureEntry(type);
    return entry ? entry->texture : 0;
}

void ResourceManager::RemoveTexture(int type)
{
    auto found = textures.find(type);
    if (found == textures.end())
        return;
    gGraphicsManager.ReleaseTexture(found->second);
    textures.erase(found);
}

void ResourceManager::AddTexture(int type, const std::string& imagePath)
{
    // Callers remove the old texture first; one left behind is released rather than lost.
    RemoveTexture(type);
    textures[type] = gGraphicsManager.LoadTexture(imagePath);
}

// Returns the bare file name, without the folder, of the first match in name order. An empty
// string means no match, or that a file before any match could not be opened or parsed.
std::string ResourceManager::FindSpriteFileByType(int type)
{
    const std::vector<std::string> files = ListSpriteFiles();
    if (files.empty())
    {
        ReportError("No files found!");
        return std::string();
    }
    for (const std::string& path : files)
    {
        rapidjson::Document document;
        if (ReadDocument(path, document) != SpriteFileResult::Loaded)
            return std::string();
        // Valid JSON of another shape is passed over silently, since FindMember may only be called
        // on an object.
        if (!document.IsObject())
            continue;
        auto info = document.FindMember("TextureInfo");
        if (info == document.MemberEnd() || !info->value.IsObject())
            continue;
        auto typeMember = info->value.FindMember("Type");
        if (typeMember != info->value.MemberEnd() && typeMember->value.IsInt() && typeMember->value.GetInt() == type)
            return std::filesystem::path(path).filename().string();
    }
    return std::string();
}
}
