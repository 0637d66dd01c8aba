/*
 * Tests the open and save dialogs through their browser object and, in the last test, as a drawn
 * ImGui popup. A test opens a dialog on a small temporary folder, steers it by file name, picks,
 * Confirm and Cancel, then checks what reached the callback. The open dialog is global state
 * reached through ActiveFileDialog, so the fixture cancels whatever a test leaves open.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <imgui.h>

#include "data/TempFolder.h"
#include "platform/FileDialog.h"

using platform::ActiveFileDialog;
using platform::ChooseOpenFile;
using platform::ChooseSaveFile;
using platform::DirectoryEntry;

namespace
{
// Records a dialog's answers. The count tells an unanswered dialog (0 calls) from a cancelled one
// (1 call, empty path), which the path alone can't.
struct Chosen
{
    int calls = 0;
    std::optional<std::string> path;
    platform::FileChosen Callback()
    {
        // The callback keeps this pointer, so the object must neither move nor die before the
        // dialog answers.
        return [this](const std::optional<std::string>& p) {
            ++calls;
            path = p;
        };
    }
};

class FileDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The extension is in capitals, and filter 1 still has to list the file.
        folder.Write("notes.TXT", "n");
        folder.Write("level_Props.json", "{}");
        std::filesystem::create_directory(folder.Path() + "Forest");
        folder.Write("Forest/part1_Props.json", "{}");
    }
    void TearDown() override
    {
        if (ActiveFileDialog())
            ActiveFileDialog()->Cancel();
    }
    // Answers are compared as whole strings, so the expected prefix is normalised too. The
    // trailing slash survives that, and the tests append names straight to it.
    std::string Root() const { return std::filesystem::path(folder.Path()).lexically_normal().string(); }

    TempFolder folder;
    // Members, so a dialog still open at TearDown calls back into something alive.
    Chosen chosen, first, second;
};

std::vector<std::string> Names(const std::vector<DirectoryEntry>& entries)
{
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : entries)
        names.push_back(entry.name);
    return names;
}
}

TEST_F(FileDialogTest, OpenDialogBrowsesFiltersAndChoosesAnExistingFile)
{
    const auto workingDirectory = std::filesystem::current_path();
    ChooseOpenFile(folder.Path(), chosen.Callback());
    platform::FileBrowser* browser = ActiveFileDialog();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(Names(browser->Entries()), (std::vector<std::string>{"Forest", "level_Props.json", "notes.TXT"}));
    // Filter 1 hides the json file but keeps the folder, so browsing stays possible under a
    // filter.
    browser->SetFilter(1);
    EXPECT_EQ(Names(browser->Entries()), (std::vector<std::string>{"Forest", "notes.TXT"}));
    browser->SetFilter(0);

    // Picking a folder enters it instead of answering, and the entries become that folder's own.
    browser->Pick(browser->Entries()[0]);
    EXPECT_EQ(Names(browser->Entries()), (std::vector<std::string>{"part1_Props.json"}));
    // FileName hands out a reference, so assigning stands in for typing. A missing file leaves the
    // dialog open with a problem text and makes no call.
    browser->FileName() = "missing.json";
    browser->Confirm();
    EXPECT_TRUE(browser->IsOpen());
    EXPECT_NE(browser->Problem(), "");
    EXPECT_EQ(chosen.calls, 0);

    browser->Pick(browser->Entries()[0]);
    browser->Confirm();
    EXPECT_EQ(ActiveFileDialog(), nullptr);
    EXPECT_EQ(chosen.calls, 1);
    EXPECT_EQ(chosen.path, Root() + "Forest/part1_Props.json");
    EXPECT_EQ(std::filesystem::current_path(), workingDirectory);
}

TEST_F(FileDialogTest, SaveDialogNeedsAnExistingFolderAndCancelGivesNothing)
{
    ChooseSaveFile(folder.Path(), chosen.Callback());
    platform::FileBrowser* browser = ActiveFileDialog();
    // A typed name may hold a path relative to the browsed folder. The file itself need not exist,
    // but its folder must.
    browser->FileName() = "NoSuchFolder/level";
    browser->Confirm();
    EXPECT_TRUE(browser->IsOpen());
    browser->FileName() = "Forest";
    browser->Confirm();
    EXPECT_TRUE(browser->IsOpen()) << "a folder is not a file to save to";
    browser->FileName() = "Forest/part2";
    browser->Confirm();
    EXPECT_EQ(chosen.path, Root() + "Forest/part2");

    ChooseSaveFile("", second.Callback());
    EXPECT_EQ(ActiveFileDialog()->Folder(), ".");
    ActiveFileDialog()->Cancel();
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.path.has_value());
}

TEST_F(FileDialogTest, ANewDialogCancelsTheOneStillOpen)
{
    // Both callbacks are checked at once: opening the second dialog answers the first with no path
    // and leaves the second waiting.
    ChooseOpenFile(folder.Path(), first.Callback());
    ChooseSaveFile(folder.Path(), second.Callback());
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(first.path.has_value());
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(ActiveFileDialog()->Kind(), platform::FileDialogKind::Save);
}

// The drawn dialog runs without a window or a person: ImGui is fed a frame size and key states.
TEST_F(FileDialogTest, DrawnDialogClosesOnEscapeAndCanChainAnother)
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280.0f, 720.0f);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    io.KeyMap[ImGuiKey_Escape] = 27;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Called only for its side effect: ImGui needs the font atlas built before NewFrame, and the
    // pixels go unused.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // Returns whether the dialog's popup is open at the end of the frame.
    const auto frame = [&] {
        ImGui::NewFrame();
        platform::DrawFileDialog();
        const bool open = ImGui::IsPopupOpen("###FileDialog");
        ImGui::Render();
        return open;
    };

    // The callback opens the next dialog while the first is still closing, and that closing must
    // not take the new one down with it.
    ChooseOpenFile(folder.Path(), [&](const std::optional<std::string>& path) {
        first.Callback()(path);
        ChooseSaveFile(folder.Path(), second.Callback());
    });
    frame();
    EXPECT_TRUE(frame());
    io.KeysDown[27] = true;
    frame();
    // Escape is released before the next frame, or the save dialog could be cancelled by the same
    // press.
    io.KeysDown[27] = false;
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(first.path.has_value());
    ASSERT_NE(ActiveFileDialog(), nullptr);
    EXPECT_EQ(ActiveFileDialog()->Kind(), platform::FileDialogKind::Save);
    EXPECT_TRUE(frame());
    ImGui::DestroyContext();
}
