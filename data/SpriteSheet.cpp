/*
 * Reads a sprite sheet description into a layout in texture coordinates and installs it in the
 * resource store. ReadSpriteSheet checks the description from the outside in and fills the
 * caller's layout only at the very end. ImportSpriteSheet calls it before changing anything, then
 * replaces the texture and the frame data of the type.
 */
#include "data/SpriteSheet.h"

#include <cstdio>
#include <memory>

#include "data/JsonFields.h"
#include "data/JsonFile.h"
#include "data/LoadReport.h"
#include "graphics/ResourceManager.h"

namespace
{
// Reports and gives back the result in one call, so each failed check can return straight through
// it.
SpriteSheetRead Refuse(const std::string& path, const std::string& fault)
{
    ShowLoadError(path + ": " + fault + "; the sprite sheet was not imported");
    return SpriteSheetRead::Refused;
}
}

SpriteSheetRead ReadSpriteSheet(const std::string& path, SpriteSheetLayout& layout)
{
    // An unreadable sheet is the editor's empty or stale path: no report, only a refusal.
    if (std::FILE* probe = std::fopen(path.c_str(), "rb"))
        std::fclose(probe);
    else
        return SpriteSheetRead::Unreadable;

    std::unique_ptr<char[]> buffer;
    rapidjson::Document document;
    if (!ReadJsonFile(buffer, path, document))
        return SpriteSheetRead::Refused;

    JsonFields root(document);
    const rapidjson::Value* meta = root.Object("meta");
    const rapidjson::Value* frames = root.Array("frames");
    // meta and frames are dereferenced only after this check, which stops when either is missing
    // or of the wrong kind.
    if (!root.Ok())
        return Refuse(path, root.Fault());
    JsonFields metaFields(*meta);
    const rapidjson::Value* size = metaFields.Object("size");
    if (!metaFields.Ok())
        return Refuse(path, metaFields.Fault());
    int sheetWidth = 0;
    int sheetHeight = 0;
    JsonFields sizeFields(*size);
    sizeFields.Int("w", sheetWidth);
    sizeFields.Int("h", sheetHeight);
    if (!sizeFields.Ok())
        return Refuse(path, sizeFields.Fault());
    // Both are divisors below, so zero must not get past this point.
    if (sheetWidth <= 0 || sheetHeight <= 0)
        return Refuse(path, "the sheet size is not positive");
    if (frames->Empty())
        return Refuse(path, "\"frames\" is empty");

    // Filled on the side, so a bad frame halfway through leaves the caller's layout as it was.
    SpriteSheetLayout read;
    read.frameCount = static_cast<int>(frames->Size());
    // Divisions in double precision, stored as floats.
    const double width = sheetWidth;
    const double height = sheetHeight;
    for (rapidjson::SizeType i = 0; i < frames->Size(); ++i)
    {
        JsonFields element((*frames)[i]);
        const rapidjson::Value* frame = element.Object("frame");
        if (!element.Ok())
            return Refuse(path, "frame " + std::to_string(i) + ": " + element.Fault());
        JsonFields frameFields(*frame);
        float x = 0.0f, y = 0.0f;
        frameFields.Float("x", x);
        frameFields.Float("y", y);
        // Later frames are never asked for w and h. With a 512 by 256 sheet, a first frame of 64
        // by 64 gives a frameSize of 0.125 by 0.25.
        if (i == 0)
        {
            float w = 0.0f, h = 0.0f;
            frameFields.Float("w", w);
            frameFields.Float("h", h);
            read.frameSize = Vector3(static_cast<float>(w / width), static_cast<float>(h / height), 0.0f);
        }
        if (!frameFields.Ok())
            return Refuse(path, "frame " + std::to_string(i) + ": " + frameFields.Fault());
        // Tested after the fault check, so a missing w or h is reported as such and not as a size
        // of zero.
        if (i == 0 && (read.frameSize.x <= 0.0f || read.frameSize.y <= 0.0f))
            return Refuse(path, "the frame size is not positive");
        // Pixels become fractions of the sheet: a frame at x 128, y 64 on a 512 by 256 sheet gets
        // the offset 0.25, 0.25.
        read.frameOffsets.emplace_back(static_cast<float>(x / width), static_cast<float>(y / height), 0.0f);
        read.frameTimes.push_back(kImportedFrameTime);
    }
    layout = std::move(read);
    return SpriteSheetRead::Read;
}

bool ImportSpriteSheet(int textureType, const std::string& texturePath, const std::string& sheetPath)
{
    SpriteSheetLayout layout;
    if (ReadSpriteSheet(sheetPath, layout) != SpriteSheetRead::Read)
        return false;
    // Any texture the type already has is released first, so a re-import never leaks the old one.
    gResourceManager.RemoveTexture(textureType);
    gResourceManager.AddTexture(textureType, texturePath);
    SpriteInfo& info = gResourceManager.sprites[textureType];
    info.frameSize = layout.frameSize;
    info.frameCount = layout.frameCount;
    info.frameOffsets = std::move(layout.frameOffsets);
    info.frameTimes = std::move(layout.frameTimes);
    // The range ends at the last frame's index: 8 frames give 0 to 7, and a single frame gives 0
    // to 0. The count is at least 1, because an empty list was refused.
    info.animations["idle"] = AnimationRange(0.0f, static_cast<float>(layout.frameCount - 1), 0.0f);
    return true;
}
