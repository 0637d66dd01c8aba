// The level file readers on one input, and the writer's text of whatever they read, which must read
// back to the same number of entries.
#include <cstdlib>

#include "data/LevelFileReader.h"
#include "data/LevelFileWriter.h"
#include "FuzzInput.h"

namespace
{
void RoundTrip(LevelObjectFile file, const std::vector<LevelObjectEntry>& entries)
{
    if (entries.empty())
        return;
    const std::string text = FormatLevelObjectFile(file, entries);
    const std::string path =
        WriteFuzzInput(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "written.json");
    std::vector<LevelObjectEntry> again;
    // Written entries carry every key, so each of them reads back; props are read back as the editor
    // reads them, since a player start keeps only its layer and position.
    if (ReadLevelObjectFile(path, file, true, again) != LevelFileRead::Read || again.size() != entries.size())
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "level.json");
    std::vector<CollisionLineEntry> lines;
    if (ReadCollisionFile(path, lines) == LevelFileRead::Read && !lines.empty())
    {
        const std::string text = FormatCollisionFile(lines);
        const std::string written =
            WriteFuzzInput(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "written.json");
        std::vector<CollisionLineEntry> again;
        if (ReadCollisionFile(written, again) != LevelFileRead::Read || again.size() != lines.size())
            std::abort();
    }
    for (const LevelObjectFile file :
         {LevelObjectFile::Props, LevelObjectFile::Enemy, LevelObjectFile::Event, LevelObjectFile::Destructible})
    {
        for (const bool editorMode : {false, true})
        {
            std::vector<LevelObjectEntry> entries;
            ReadLevelObjectFile(path, file, editorMode, entries);
            if (editorMode || file != LevelObjectFile::Props)
                RoundTrip(file, entries);
        }
    }
    return 0;
}
