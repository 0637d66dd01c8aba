#include "data/LevelFileWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "data/LoadReport.h"

std::string FormatLevelNumber(float value)
{
    // A non-finite number would make the whole file unreadable JSON; 0 keeps the level loadable.
    if (!std::isfinite(value))
        value = 0.0f;
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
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
        if (i > 0)
            text += ",\n";
        text += format(entries[i]);
    }
    text += "]\n}\n";
    return text;
}

// Moves each written file over its target. An old target is kept aside until every new file is in
// place; when one cannot be, the targets already replaced get their old files back (or go, where
// there was none), so the level is never left half old and half new. failed names the file that
// could not be replaced.
bool ReplaceAll(const std::vector<std::string>& written, const std::vector<std::string>& targets, std::string& failed)
{
    std::vector<bool> keptAside(targets.size(), false);
    size_t placed = 0;
    for (; placed < targets.size(); ++placed)
    {
        const std::string& target = targets[placed];
        const std::string aside = target + ".old";
        std::error_code error;
        keptAside[placed] = std::filesystem::is_regular_file(target, error);
        if (keptAside[placed] && std::rename(target.c_str(), aside.c_str()) != 0)
        {
            keptAside[placed] = false;
            break;
        }
        if (std::rename(written[placed].c_str(), target.c_str()) != 0)
        {
            if (keptAside[placed])
                std::rename(aside.c_str(), target.c_str());
            break;
        }
    }
    const bool complete = placed == targets.size();
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const std::string aside = targets[i] + ".old";
        if (complete)
        {
            if (keptAside[i])
                std::remove(aside.c_str());
            continue;
        }
        if (i >= placed)
        {
            std::remove(written[i].c_str());
            continue;
        }
        std::remove(targets[i].c_str());
        if (keptAside[i])
            std::rename(aside.c_str(), targets[i].c_str());
    }
    if (!complete)
        failed = targets[placed];
    return complete;
}

bool WriteWholeFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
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
    std::vector<int> types;
    for (const auto* list : {&level.props, &level.enemies, &level.events, &level.destructibles})
        for (const LevelObjectEntry& entry : *list)
            if (std::find(types.begin(), types.end(), entry.textureType) == types.end())
                types.push_back(entry.textureType);
    return types;
}

bool WriteLevelFiles(const std::string& base, const LevelFileSet& level,
                     const std::function<std::string(int)>& spriteFileOfType)
{
    std::vector<std::string> spriteFiles;
    for (const int type : LevelTextureTypes(level))
        spriteFiles.push_back(spriteFileOfType(type));

    const std::pair<std::string, std::string> files[] = {
        {base + kCollisionSuffix, FormatCollisionFile(level.lines)},
        {base + LevelFileSuffix(LevelObjectFile::Props), FormatLevelObjectFile(LevelObjectFile::Props, level.props)},
        {base + LevelFileSuffix(LevelObjectFile::Enemy), FormatLevelObjectFile(LevelObjectFile::Enemy, level.enemies)},
        {base + LevelFileSuffix(LevelObjectFile::Event), FormatLevelObjectFile(LevelObjectFile::Event, level.events)},
        {base + LevelFileSuffix(LevelObjectFile::Destructible),
         FormatLevelObjectFile(LevelObjectFile::Destructible, level.destructibles)},
        {base + kTexturesSuffix, FormatTexturesFile(spriteFiles)},
    };

    std::vector<std::string> written;
    for (const auto& [path, text] : files)
    {
        const std::string temporary = path + ".tmp";
        if (!WriteWholeFile(temporary, text))
        {
            std::remove(temporary.c_str());
            for (const std::string& done : written)
                std::remove(done.c_str());
            ShowLoadError("Failed to create save file\n" + path);
            return false;
        }
        written.push_back(temporary);
    }
    std::vector<std::string> targets;
    for (const auto& file : files)
        targets.push_back(file.first);
    std::string failed;
    if (!ReplaceAll(written, targets, failed))
    {
        ShowLoadError("Failed to create save file\n" + failed);
        return false;
    }
    return true;
}
