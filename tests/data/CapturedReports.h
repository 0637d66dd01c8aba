// Catches everything a reader reports while a call runs: message boxes (by text), standard output and
// standard error.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

struct Reports
{
    std::vector<std::string> boxes;
    std::string out;
    std::string err;

    bool HasBox(const std::string& text) const
    {
        return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
    }
    bool BoxContains(const std::string& part) const
    {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const std::string& box) { return box.find(part) != std::string::npos; });
    }
    bool Printed(const std::string& part) const
    {
        return out.find(part) != std::string::npos || err.find(part) != std::string::npos;
    }
    bool Quiet() const { return boxes.empty() && out.empty() && err.empty(); }
};

template <typename Call>
Reports CaptureReports(Call call)
{
    Reports reports;
    platform::SetMessageSink([&](const std::string& caption, const std::string& text) {
        // Failures are reported as "ERROR"; an export's word on where it wrote is no failure.
        const bool exportReport = text.rfind("Exported to:", 0) == 0;
        EXPECT_EQ(caption, exportReport ? "Export" : "ERROR") << text;
        reports.boxes.push_back(text);
    });
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    call();
    reports.out = testing::internal::GetCapturedStdout();
    reports.err = testing::internal::GetCapturedStderr();
    platform::SetMessageSink(nullptr);
    return reports;
}
