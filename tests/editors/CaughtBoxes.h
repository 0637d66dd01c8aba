// The message boxes an editor run shows, caught while the object lives instead of shown or printed.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

class CaughtBoxes
{
public:
    CaughtBoxes()
    {
        platform::SetMessageSink([this](const std::string&, const std::string& text) { texts.push_back(text); });
    }
    ~CaughtBoxes() { platform::SetMessageSink(nullptr); }
    CaughtBoxes(const CaughtBoxes&) = delete;
    CaughtBoxes& operator=(const CaughtBoxes&) = delete;

    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

    std::vector<std::string> texts;
};
