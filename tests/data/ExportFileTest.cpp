// How every export names and replaces its files: ".json" is added to a typed name, and a file that
// exists is replaced only after a yes, judged by the file that would be written, not by the name typed.
#include <gtest/gtest.h>

#include <vector>

#include "data/ExportFile.h"
#include "data/TempFolder.h"
#include "platform/FileDialog.h"
#include "platform/TweakBar.h"

TEST(ExportFileTest, ATypedNameWritesItsJsonFile)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"basher", "basher.json"},
        {"basher.json", "basher.json"},
        {"old.v1/basher", "old.v1/basher.json"},
        {"basher.txt", "basher.txt.json"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonFileName(c.typed), c.written) << c.typed;
}

TEST(ExportFileTest, AnExistingFileIsReplacedOnlyAfterAYes)
{
    // Without the bars nobody can say yes: an export that would replace a file writes nothing.
    TempFolder folder;
    folder.Write("basher.json", "the Basher's description");
    folder.Write("level_Enemy.json", "a level's enemies");
    struct Case
    {
        const char* typed;
        std::vector<std::string> suffixes; // the files a typed name writes
        bool written;
    };
    const Case cases[] = {
        {"basher", {".json"}, false},
        {"basher.json", {""}, false},
        {"fresh", {".json"}, true},
        {"level", {"_Collision.json", "_Enemy.json"}, false},
        {"other", {"_Collision.json", "_Enemy.json"}, true},
    };
    for (const Case& c : cases)
    {
        bool written = false;
        const std::vector<std::string> suffixes = c.suffixes;
        ChooseExportFile(
            folder.Path(),
            [suffixes](const std::string& path) {
                std::vector<std::string> files;
                for (const std::string& suffix : suffixes)
                    files.push_back(path + suffix);
                return files;
            },
            [&written](const std::string&) { written = true; });
        ASSERT_NE(platform::ActiveFileDialog(), nullptr) << c.typed;
        platform::ActiveFileDialog()->FileName() = c.typed;
        platform::ActiveFileDialog()->Confirm();
        platform::RunTweakBarCallbacks(); // the check, and a question where a file exists
        platform::RunTweakBarCallbacks(); // its answer
        EXPECT_EQ(written, c.written) << c.typed;
    }
    EXPECT_EQ(ReadWholeFile(folder.Path() + "basher.json"), "the Basher's description");
}
