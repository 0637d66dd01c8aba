/*
 * Turns a script file into one flat list of lines plus a map of sections that index into it. Init
 * must supply the path parts before Load reads the file, and SelectSection then sets the range
 * that playback walks through.
 */
#include "graphics/DialogueData.h"

#include <algorithm>
#include <fstream>

#include "engine/Engine.h"

namespace
{
constexpr const char* kDigits = "0123456789";
// Portrait indices are tiny; the cap only keeps a runaway digit string from overflowing.
constexpr int kMaxPortraitIndex = 1000000;

int ReadNumber(const std::string& line, size_t at)
{
    int value = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9')
    {
        // Capping after each digit keeps the product small enough for an int, however long the
        // digit string is.
        value = std::min(value * 10 + (line[at] - '0'), kMaxPortraitIndex);
        ++at;
    }
    return value;
}
}

bool ParseDialogHeader(const std::string& line, std::string& key, int& leftPortrait, int& rightPortrait)
{
    const size_t firstDash = line.find('-');
    if (firstDash == std::string::npos)
        return false;
    // The search starts after the dash, so digits inside the key are skipped; a dash inside the
    // key would be taken for the separator.
    const size_t leftDigit = line.find_first_of(kDigits, firstDash + 1);
    const size_t secondDash = line.find('-', firstDash + 1);
    if (leftDigit == std::string::npos || secondDash == std::string::npos)
        return false;
    const size_t rightDigit = line.find_first_of(kDigits, secondDash + 1);
    // The key keeps at least its '#'.
    if (rightDigit == std::string::npos || leftDigit < 4)
        return false;
    // Drops the space, dash and space before the digit: in "#ab - 0 - 1" the digit is at 6, so the
    // key is the first 3 characters, "#ab".
    key = line.substr(0, leftDigit - 3);
    leftPortrait = ReadNumber(line, leftDigit);
    rightPortrait = ReadNumber(line, rightDigit);
    return true;
}

void DialogData::Init()
{
    path = gEngine.GetConfigString("dialogDataPath", "");
    ext = gEngine.GetConfigString("dialogDataExt", "");
    currentLine = 0;
    endLine = 0;
}

void DialogData::Load(const std::string& name)
{
    lines.clear();
    currentLine = 0;
    endLine = 0;
    std::ifstream file(path + name + ext, std::ios::binary);
    if (!file)
        return;
    std::string text;
    while (std::getline(file, text))
    {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        // Skipping empty lines makes every later text[0] valid, and the speaker mark is read here
        // because it is erased below.
        if (!text.empty())
            lines.push_back({text, text[0] == '0'});
    }

    const int count = static_cast<int>(lines.size());
    for (int header = 0; header < count; ++header)
    {
        if (lines[header].text[0] != '#')
            continue;
        int next = header + 1;
        while (next < count && lines[next].text[0] != '#')
            ++next;
        DialogSection section;
        std::string key;
        if (ParseDialogHeader(lines[header].text, key, section.leftPortrait, section.rightPortrait))
        {
            section.firstLine = header + 1;
            // A header at 0 with the next one at 3 gives firstLine 1 and lineCount 2.
            section.lineCount = next - header - 1;
            sections[key] = section;
            for (int i = section.firstLine; i < next; ++i)
                lines[i].text.erase(0, 2);
        }
        // Go on from the next header: a shown line may begin with '#' once its mark is gone.
        header = next - 1;
    }
}

void DialogData::SelectSection(const std::string& name)
{
    // An unknown name inserts a default section, so both bounds become 0 and there is no line to
    // play.
    const DialogSection& section = sections[name];
    currentLine = section.firstLine;
    endLine = section.firstLine + section.lineCount;
}
