/*
 * Tests where a message box goes when no window shows it: to standard error as "caption: text", or
 * to a sink once one is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/MessageBox.h"

TEST(MessageBoxTest, HeadlessRunPrintsCaptionAndTextToStandardError)
{
    ASSERT_TRUE(platform::IsHeadless());
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("ERROR", "No files found!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: No files found!\n");
}

TEST(MessageBoxTest, SinkCatchesReportsOfEveryThread)
{
    std::vector<std::pair<std::string, std::string>> seen;
    platform::SetMessageSink([&seen](const std::string& caption, const std::string& text) {
        seen.emplace_back(caption, text);
    });
    platform::ShowMessageBox("ERROR", "main");
    std::thread worker([] { platform::ShowMessageBox("ERROR", "worker"); });
    worker.join();
    // Flushed after the join, so the worker's report has been sent, and before the sink goes,
    // since it writes to the local vector.
    platform::FlushQueuedMessages();
    platform::SetMessageSink(nullptr);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, "main");
    EXPECT_EQ(seen[1].second, "worker");
}
