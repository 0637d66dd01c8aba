// TweakBarDefinition: the text form of a tweak-bar setting, "target key=value key='a value' ...".
// Read leniently: spaces anywhere between pieces, values bare or between single or double quotes,
// any number of pairs, and a target that may be missing (a variable's own definition), a bar name,
// "bar/variable" or GLOBAL. Whether a key means anything is for the caller to judge.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform
{
struct TweakDefinition
{
    std::string target; // empty when the text starts with a pair
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string problem; // why a piece could not be read (an unclosed quote, a pair without a key)
};

TweakDefinition ParseTweakDefinition(const std::string& text);

// "255 0 255" into three numbers (or two for sizes and positions); false when the count is wrong
// or a piece is not a number.
bool ParseTweakNumbers(const std::string& value, int count, int* out);
// "true"/"false", "1"/"0"; false when the value is neither.
bool ParseTweakBool(const std::string& value, bool& out);
}
