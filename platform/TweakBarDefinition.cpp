/*
 * Turns definition text into a target, a list of key and value strings and a note on what could
 * not be read, and converts such values to integers or booleans. ParseTweakDefinition moves one
 * index forward through the text, which the small helpers advance by reference. Bad pieces set the
 * problem and parsing carries on, so the readable pairs survive.
 */
#include "platform/TweakBarDefinition.h"

#include <cctype>
#include <cstdlib>

namespace platform
{
namespace
{
bool IsSpace(char c)
{
    // The cast matters because isspace is undefined for negative char values, which bytes above
    // 127 can be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void SkipSpaces(const std::string& text, size_t& at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
}

// A bare word runs to the next space or '='.
std::string ReadWord(const std::string& text, size_t& at)
{
    const size_t start = at;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '=')
        ++at;
    return text.substr(start, at - start);
}
}

TweakDefinition ParseTweakDefinition(const std::string& text)
{
    TweakDefinition definition;
    size_t at = 0;
    bool first = true;
    // Each pass reads one piece: "bar/speed min=0 label='Top speed'" gives target bar/speed, then
    // the pairs min, 0 and label, Top speed.
    while (true)
    {
        SkipSpaces(text, at);
        if (at >= text.size())
            break;
        std::string key = ReadWord(text, at);
        SkipSpaces(text, at);
        if (at >= text.size() || text[at] != '=')
        {
            // A word with no '=' after it: the target when it comes first, otherwise a stray word.
            if (first && !key.empty())
                definition.target = key;
            else
                definition.problem = "'" + key + "' has no value";
            first = false;
            if (key.empty())
                ++at;
            continue;
        }
        first = false;
        ++at; // '='
        SkipSpaces(text, at);
        std::string value;
        if (at < text.size() && (text[at] == '\'' || text[at] == '"'))
        {
            const char quote = text[at++];
            const size_t close = text.find(quote, at);
            // Without a closing quote the rest of the text becomes the value, which also ends the
            // loop.
            if (close == std::string::npos)
            {
                definition.problem = "the value of '" + key + "' has no closing quote";
                value = text.substr(at);
                at = text.size();
            }
            else
            {
                value = text.substr(at, close - at);
                at = close + 1;
            }
        }
        else
            value = ReadWord(text, at);
        if (key.empty())
            definition.problem = "a value without a key";
        else
            definition.pairs.emplace_back(key, value);
    }
    return definition;
}

// The caller provides room for count integers. On false, earlier elements may already be written:
// "255 0" with count 3 fills two, then fails.
bool ParseTweakNumbers(const std::string& value, int count, int* out)
{
    const char* cursor = value.c_str();
    for (int i = 0; i < count; ++i)
    {
        char* end = nullptr;
        const long number = std::strtol(cursor, &end, 10);
        if (end == cursor)
            return false;
        out[i] = static_cast<int>(number);
        cursor = end;
    }
    // Only spaces may follow the last number, so "1 2 3" with count 2 is refused.
    while (*cursor != '\0')
    {
        if (!IsSpace(*cursor++))
            return false;
    }
    return true;
}

bool ParseTweakBool(const std::string& value, bool& out)
{
    if (value == "true" || value == "1")
        out = true;
    else if (value == "false" || value == "0")
        out = false;
    else
        return false;
    return true;
}
}
