/*
 * Builds record text by plain concatenation: the values in RecordKeys go in as ready JSON, so a
 * string must already be quoted, and nothing is escaped.
 */
#include "RecordJson.h"

#include <sstream>

#include "Output.h"

namespace assetgen
{

std::string XyJson(float x, float y)
{
    return "{\"x\": " + Num(x) + ", \"y\" : " + Num(y) + "}";
}

std::string QuotedJson(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string RecordJson(const std::string& rootName, const RecordKeys& keys)
{
    std::ostringstream json;
    json << "{\n\"" << rootName << "\": {\n";
    // The last key gets no comma, as JSON forbids a trailing one.
    for (size_t i = 0; i < keys.size(); ++i)
        json << "\t\"" << keys[i].first << "\": " << keys[i].second << (i + 1 < keys.size() ? ",\n" : "\n");
    json << "}\n}\n";
    return json.str();
}

} // namespace assetgen
