// The layout of the type records the game reads (the hero's, the enemies', the bullets'): one root
// object holding one key per line, tab-indented, in the order given.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetgen
{

using RecordKeys = std::vector<std::pair<std::string, std::string>>;

// A vector as the records carry it: {"x": .., "y" : ..}.
std::string XyJson(float x, float y);
// A string value, quoted.
std::string QuotedJson(const std::string& text);
std::string RecordJson(const std::string& rootName, const RecordKeys& keys);

} // namespace assetgen
