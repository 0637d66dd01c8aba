/*
 * Turns a level's collision and object files into plain entries. Both readers parse the file, find
 * its root array and read each element through a JsonFields of its own into a local vector. That
 * vector is appended to the caller's only after the last element has passed, so a file refused
 * halfway leaves the caller's vector as it was.
 */
#include "data/LevelFileReader.h"

#include <iostream>
#include <memory>

#include "data/JsonFields.h"
#include "data/JsonFile.h"

bool IsPlayerStart(const LevelObjectEntry& entry, bool editorMode)
{
    // In the editor a player start is read and placed like any other prop, which keeps it among
    // the objects that a save writes out.
    return !editorMode && entry.objectFactory == kPlayerFactory;
}

namespace
{
// Finds the file's array. Null with Read: no root key, nothing to place. Null with Failed: reported.
const rapidjson::Value* FindRootArray(const std::string& path, const rapidjson::Document& document,
                                      const char* rootKey, LevelFileRead& result)
{
    result = LevelFileRead::Read;
    // This test comes before Array, which would record a missing key as a fault and so turn a file
    // with nothing to place into a failed one.
    if (!document.IsObject() || !document.HasMember(rootKey))
        return nullptr;
    JsonFields root(document);
    const rapidjson::Value* array = root.Array(rootKey);
    if (!array)
    {
        std::cerr << path << ": " << root.Fault() << std::endl;
        result = LevelFileRead::Failed;
    }
    return array;
}

LevelFileRead Refuse(const std::string& path, rapidjson::SizeType index, const std::string& fault)
{
    std::cerr << path << ": element " << index << ": " << fault << std::endl;
    return LevelFileRead::Failed;
}

// Reads the keys an element needs; false when the element is passed over by its file's reader.
bool ReadObjectElement(JsonFields& f, LevelObjectFile file, bool editorMode, LevelObjectEntry& entry)
{
    // The writer leaves this key out of enemy files, so asking for it would refuse them.
    if (file != LevelObjectFile::Enemy)
        f.String("ObjectFactory", entry.objectFactory);
    // True here does not mean the element is good; the caller looks at the fault before it looks
    // at the result.
    if (!f.Ok())
        return true;
    // Passed over before the remaining keys are read, so an element of another factory may lack
    // them without failing the file.
    if (file == LevelObjectFile::Event && entry.objectFactory != kEventObjFactory)
        return false;
    if (file == LevelObjectFile::Destructible && entry.objectFactory != kDestructibleObjFactory)
        return false;

    // No check is needed between these reads, since JsonFields keeps the first fault and the
    // caller tests once.
    f.Int("GameLayer", entry.gameLayer);
    f.XY("Position", entry.position);
    if (file == LevelObjectFile::Props && IsPlayerStart(entry, editorMode))
        return true;

    f.String("ObjectName", entry.objectName);
    f.Bool("FlipHorizontal", entry.flipHorizontal);
    if (file == LevelObjectFile::Props)
    {
        f.Int("GameObject", entry.gameObject);
        f.Int("TextureType", entry.textureType);
    }
    if (file == LevelObjectFile::Props || file == LevelObjectFile::Destructible)
    {
        f.XY("Scale", entry.scale);
        f.Float("Direction", entry.direction);
    }
    return true;
}
}

LevelFileRead ReadCollisionFile(const std::string& path, std::vector<CollisionLineEntry>& lines)
{
    std::unique_ptr<char[]> buffer;
    rapidjson::Document document;
    if (!ReadJsonFile(buffer, path, document))
        return LevelFileRead::Failed;
    LevelFileRead result;
    const rapidjson::Value* array = FindRootArray(path, document, "Collision", result);
    if (!array)
        return result;

    std::vector<CollisionLineEntry> read;
    read.reserve(array->Size());
    for (rapidjson::SizeType i = 0; i < array->Size(); ++i)
    {
        JsonFields f((*array)[i]);
        CollisionLineEntry line;
        f.XY("Start", line.start);
        f.XY("End", line.end);
        if (!f.Ok())
            return Refuse(path, i, f.Fault());
        read.push_back(line);
    }
    lines.insert(lines.end(), read.begin(), read.end());
    return LevelFileRead::Read;
}

LevelFileRead ReadLevelObjectFile(const std::string& path, LevelObjectFile file, bool editorMode,
                                  std::vector<LevelObjectEntry>& entries)
{
    std::unique_ptr<char[]> buffer;
    rapidjson::Document document;
    if (!ReadJsonFile(buffer, path, document))
        return LevelFileRead::Failed;
    LevelFileRead result;
    const rapidjson::Value* array = FindRootArray(path, document, LevelRootKey(file), result);
    if (!array)
        return result;

    std::vector<LevelObjectEntry> read;
    read.reserve(array->Size());
    for (rapidjson::SizeType i = 0; i < array->Size(); ++i)
    {
        JsonFields f((*array)[i]);
        LevelObjectEntry entry;
        const bool used = ReadObjectElement(f, file, editorMode, entry);
        if (!f.Ok())
            return Refuse(path, i, f.Fault());
        if (used)
            read.push_back(std::move(entry));
    }
    // Added behind whatever entries already holds.
    entries.insert(entries.end(), read.begin(), read.end());
    return LevelFileRead::Read;
}
