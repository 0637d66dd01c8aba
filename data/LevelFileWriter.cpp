/*
 * Builds the text of a level's six files in memory and passes them to WriteFilesWhole in one call.
 * CollisionLineText and ObjectText format one entry each, SectionText joins entries under a root
 * key, and strings and floats go through EscapeJsonString and FormatLevelNumber. The keys written
 * here have to match those that the level file reader asks for, or a saved level is refused when
 * it is loaded.
 */
#include "data/LevelFileWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/ExportFile.h"
#include "data/LoadReport.h"

std::string FormatLevelNumber(float value)
{
    // A non-finite number would make the whole file unreadable JSON; 0 keeps the level loadable.
    if (!std::isfinite(value))
        value = 0.0f;
    // The longest results have 12 characters, as in -1.23457e-05, so the buffer cannot run out and
    // the error code is not needed. Six digits also round: 1234.567 is saved as 1234.57.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(text, result.ptr);
}

std::string EscapeJsonString(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        default:
            // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and
            // they would be escaped as control characters instead of copied.
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                escaped += code;
            }
            else
            {
                escaped += c;
            }
        }
    }
    return escaped;
}

namespace
{
std::string XY(const Vector3& v)
{
    // Only x and y are written; z is dropped.
    return "{\"x\": " + FormatLevelNumber(v.x) + ", \"y\" : " + FormatLevelNumber(v.y) + "}";
}

std::string CollisionLineText(const CollisionLineEntry& line)
{
    return "{\n"
           "\"Start\"\t   :  " + XY(line.start) + ",\n"
           "\"End\"\t   :  " + XY(line.end) + ",\n"
           "\"Normal\"\t   :  " + XY(line.normal) + " \n}";
}

std::string ObjectText(LevelObjectFile file, const LevelObjectEntry& entry)
{
    std::string text = "{\n"
                       "\"ObjectName\"\t   : \"" + EscapeJsonString(entry.objectName) + "\",\n"
                       "\"GameObject\"\t   : " + std::to_string(entry.gameObject) + ",\n"
                       "\"GameLayer\"\t   : " + std::to_string(entry.gameLayer) + ",\n"
                       "\"TextureType\"   : " + std::to_string(entry.textureType) + ",\n";
    // The enemy reader does not ask for this key.
    if (file != LevelObjectFile::Enemy)
        text += "\"ObjectFactory\"   : \"" + EscapeJsonString(entry.objectFactory) + "\",\n";
    text += "\"Position\"\t   :  " + XY(entry.position) + ",\n"
            "\"Scale\"\t\t   :  " + XY(entry.scale) + ",\n"
            "\"FlipHorizontal\":  " + (entry.flipHorizontal ? "true" : "false") + ",\n"
            "\"Direction\"     : " + FormatLevelNumber(entry.direction) + "\n}";
    return text;
}

// header, entries joined by ",\n", then "]\n}\n"; an empty section is a valid empty array.
template <typename Entry, typename Format>
std::string SectionText(const std::string& header, const std::vector<Entry>& entries, Format format)
{
    std::string text = header;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // The separator goes before each entry but the first, since JSON allows no comma before
        // the closing bracket.
        if (i > 0)
            text += ",\n";
        text += format(entries[i]);
    }
    text += "]\n}\n";
    return text;
}

}

std::string FormatCollisionFile(const std::vector<CollisionLineEntry>& lines)
{
    return SectionText("{\n\"Collision\": [\n", lines, CollisionLineText);
}

std::string FormatLevelObjectFile(LevelObjectFile file, const std::vector<LevelObjectEntry>& entries)
{
    return SectionText(std::string("{\n\"") + LevelRootKey(file) + "\": [\n", entries,
                       [file](const LevelObjectEntry& entry) { return ObjectText(file, entry); });
}

std::string FormatTexturesFile(const std::vector<std::string>& spriteFileNames)
{
    return SectionText("{\"Texture\": [\n", spriteFileNames, [](const std::string& name) {
        return "{\n\"fileName\"\t   : \"" + EscapeJsonString(name) + "\"\n}";
    });
}

std::vector<int> LevelTextureTypes(const LevelFileSet& level)
{
    // The search runs over the types found so far, which removes repeats and keeps the first-met
    // order without a second container.
    std::vector<int> types;
    for (const auto* list : {&level.props, &level.enemies, &level.events, &level.destructibles})
        for (const LevelObjectEntry& entry : *list)
            if (std::find(types.begin(), types.end(), entry.textureType) == types.end())
                types.push_back(entry.textureType);
    return types;
}

std::vector<std::string> LevelFilePaths(const std::string& base)
{
    // WriteLevelFiles pairs these with its texts by index, so both orders have to change together.
    return {base + kCollisionSuffix,
            base + LevelFileSuffix(LevelObjectFile::Props),
            base + LevelFileSuffix(LevelObjectFile::Enemy),
            base + LevelFileSuffix(LevelObjectFile::Event),
            base + LevelFileSuffix(LevelObjectFile::Destructible),
            base + kTexturesSuffix};
}

bool WriteLevelFiles(const std::string& base, const LevelFileSet& level,
                     const std::function<std::string(int)>& spriteFileOfType)
{
    // One name per distinct texture type; two types that share a sprite file list it twice.
    std::vector<std::string> spriteFiles;
    for (const int type : LevelTextureTypes(level))
        spriteFiles.push_back(spriteFileOfType(type));

    const std::vector<std::string> paths = LevelFilePaths(base);
    const std::string texts[] = {
        FormatCollisionFile(level.lines),
        FormatLevelObjectFile(LevelObjectFile::Props, level.props),
        FormatLevelObjectFile(LevelObjectFile::Enemy, level.enemies),
        FormatLevelObjectFile(LevelObjectFile::Event, level.events),
        FormatLevelObjectFile(LevelObjectFile::Destructible, level.destructibles),
        FormatTexturesFile(spriteFiles),
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (size_t i = 0; i < paths.size(); ++i)
        files.emplace_back(paths[i], texts[i]);

    std::string failed;
    // Every text is ready before the first file is touched, and failed receives the path to show.
    if (!WriteFilesWhole(files, failed))
    {
        ShowLoadError("Failed to create save file\n" + failed);
        return false;
    }
    return true;
}
