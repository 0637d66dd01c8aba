// How every export names and replaces its files: ".json" is added to a typed name, a file that exists
// is replaced only after a yes, judged by the file that would be written, not by the name typed, and
// no other file beside an export is ever written over or removed, whether the export succeeds or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "data/ExportFile.h"
#include "data/FullDisk.h"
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

namespace
{
// Every name in the folder with what it holds; a folder shows as "<folder>".
std::map<std::string, std::string> FolderContents(const TempFolder& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        contents[entry.path().filename().string()] =
            entry.is_directory() ? "<folder>" : ReadWholeFile(entry.path().string());
    return contents;
}
}

TEST(ExportFileTest, FilesBesideAnExportAreNeverTouched)
{
    enum class Outcome { Written, DiskFull, SecondFileBlocked };
    struct Case
    {
        const char* what;
        std::map<std::string, std::string> beside; // "<folder>" makes an empty folder
        Outcome outcome;
    };
    const Case cases[] = {
        {"a designer's .old and .tmp", {{"flare.json.old", "kept by hand"}, {"flare.json.tmp", "a draft"}},
         Outcome::Written},
        {"names like the writer's own", {{".flare.json.new1", "mine"}, {".flare.json.old1", "mine too"}},
         Outcome::Written},
        {"a full disk and a .tmp folder", {{"flare.json.tmp", "<folder>"}, {"flare.json.old", "kept by hand"}},
         Outcome::DiskFull},
        {"a later file that cannot be replaced", {{"flare.json.old", "kept by hand"}, {"spark.json.tmp", "a draft"}},
         Outcome::SecondFileBlocked},
    };
    for (const Case& c : cases)
    {
        TempFolder folder;
        folder.Write("flare.json", "the old flare");
        for (const auto& [name, contents] : c.beside)
        {
            if (contents == "<folder>")
                std::filesystem::create_directory(folder.Path() + name);
            else
                folder.Write(name, contents);
        }
        if (c.outcome == Outcome::SecondFileBlocked)
            std::filesystem::create_directories(folder.Path() + "spark.json/in the way");
        const auto before = FolderContents(folder);

        const std::string newText(512, 'n');
        std::string failed;
        bool written = false;
        {
            std::optional<FullDisk> disk;
            if (c.outcome == Outcome::DiskFull)
                disk.emplace(64);
            written = WriteFilesWhole({{folder.Path() + "flare.json", newText}, {folder.Path() + "spark.json", "x"}},
                                      failed);
        }

        auto expected = before;
        if (c.outcome == Outcome::Written)
        {
            expected["flare.json"] = newText;
            expected["spark.json"] = "x";
        }
        EXPECT_EQ(written, c.outcome == Outcome::Written) << c.what;
        EXPECT_EQ(FolderContents(folder), expected) << c.what;
        if (c.outcome == Outcome::SecondFileBlocked)
        {
            EXPECT_EQ(failed, folder.Path() + "spark.json") << c.what;
        }
    }
}

TEST(ExportFileTest, ASetNamingOneFileTwiceIsRefusedWhole)
{
    const char* const secondNames[] = {"flare.json", "./flare.json", "sub/../flare.json"};
    for (const char* second : secondNames)
    {
        TempFolder folder;
        folder.Write("flare.json", "the old flare");
        std::filesystem::create_directory(folder.Path() + "sub");
        const auto before = FolderContents(folder);
        std::string failed;
        EXPECT_FALSE(WriteFilesWhole({{folder.Path() + "flare.json", "one"}, {folder.Path() + second, "two"}}, failed))
            << second;
        EXPECT_EQ(failed, folder.Path() + second);
        EXPECT_EQ(FolderContents(folder), before) << second;
    }
}
