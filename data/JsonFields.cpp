/*
 * Reads typed members out of one JSON object and remembers the first thing that went wrong. Each
 * reader looks its member up through Find, checks the kind and writes the result only if it fits,
 * so a caller can read many fields in a row and look at the fault once at the end.
 */
#include "data/JsonFields.h"

#include <limits>

namespace
{
// Out-of-range doubles become infinities, as the hardware conversion gives, without the undefined
// narrowing of a cast.
float ToFloat(double value)
{
    // A value of 1e39 becomes infinity; NaN fails both comparisons and reaches the cast.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::infinity();
    if (value < -kMax)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
}

void JsonFields::Fail(const char* key, const char* what, const char* kind)
{
    // Later faults are dropped. Fail("hp", "is not ", "an int") gives: member "hp" is not an int.
    if (fault_.empty())
        fault_ = std::string("member \"") + key + "\" " + what + kind;
}

const rapidjson::Value* JsonFields::Find(const char* key)
{
    // FindMember may only be called on an object, so this test has to come first.
    if (!object_.IsObject())
    {
        Fail(key, "is missing: its parent is not an object", "");
        return nullptr;
    }
    const auto member = object_.FindMember(key);
    if (member == object_.MemberEnd())
    {
        Fail(key, "is missing", "");
        return nullptr;
    }
    return &member->value;
}

void JsonFields::Int(const char* key, int& out)
{
    if (const rapidjson::Value* value = Find(key))
    {
        // 3.0 and numbers beyond the range of int are refused, not rounded or cut.
        if (value->IsInt())
            out = value->GetInt();
        else
            Fail(key, "is not ", "an int");
    }
}

void JsonFields::Float(const char* key, float& out)
{
    if (const rapidjson::Value* value = Find(key))
    {
        if (value->IsNumber())
            out = ToFloat(value->GetDouble());
        else
            Fail(key, "is not ", "a number");
    }
}

void JsonFields::Bool(const char* key, bool& out)
{
    if (const rapidjson::Value* value = Find(key))
    {
        if (value->IsBool())
            out = value->GetBool();
        else
            Fail(key, "is not ", "true or false");
    }
}

void JsonFields::String(const char* key, std::string& out)
{
    if (const rapidjson::Value* value = Find(key))
    {
        // The length is passed so that a string with a zero character inside is kept whole.
        if (value->IsString())
            out.assign(value->GetString(), value->GetStringLength());
        else
            Fail(key, "is not ", "a string");
    }
}

void JsonFields::XY(const char* key, Vector3& out)
{
    const rapidjson::Value* value = Find(key);
    if (!value)
        return;
    if (!value->IsObject())
    {
        Fail(key, "is not ", "an object with x and y");
        return;
    }
    const auto x = value->FindMember("x");
    const auto y = value->FindMember("y");
    // Both numbers are checked before either is written, so out never gets half a point; its z is
    // left alone.
    if (x == value->MemberEnd() || y == value->MemberEnd() || !x->value.IsNumber() || !y->value.IsNumber())
    {
        Fail(key, "is not ", "an object with numbers x and y");
        return;
    }
    out.x = ToFloat(x->value.GetDouble());
    out.y = ToFloat(y->value.GetDouble());
}

// The pointer leads into the parsed JSON and is good only as long as that lives; null means a
// fault was reported.
const rapidjson::Value* JsonFields::Object(const char* key)
{
    const rapidjson::Value* value = Find(key);
    if (value && !value->IsObject())
    {
        Fail(key, "is not ", "an object");
        return nullptr;
    }
    return value;
}

const rapidjson::Value* JsonFields::Array(const char* key)
{
    const rapidjson::Value* value = Find(key);
    if (value && !value->IsArray())
    {
        Fail(key, "is not ", "an array");
        return nullptr;
    }
    return value;
}
