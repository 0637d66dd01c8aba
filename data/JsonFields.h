// JsonFields: typed reads of an object's members by exact key, in the value kinds every data file
// uses (int, float, bool, string, xy). A member that is missing or of another kind is never read:
// the reader keeps the first such fault so the caller can skip the whole record and name the key.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/Vector3.h"

class JsonFields
{
public:
    explicit JsonFields(const rapidjson::Value& object) : object_(object) {}

    // int: an integer within the signed 32-bit range ("LayerType": 4, not 4.0).
    void Int(const char* key, int& out);
    // float: any number, narrowed to 32 bits.
    void Float(const char* key, float& out);
    // bool: only the literals true and false.
    void Bool(const char* key, bool& out);
    void String(const char* key, std::string& out);
    // xy: an object with float "x" and "y"; z keeps its value.
    void XY(const char* key, Vector3& out);

    // The object member itself, or null (with a fault) when it is missing or not an object/array.
    const rapidjson::Value* Object(const char* key);
    const rapidjson::Value* Array(const char* key);

    bool Ok() const { return fault_.empty(); }
    // "member \"Speed\" is missing" or "member \"Speed\" is not a float"; empty while Ok.
    const std::string& Fault() const { return fault_; }

private:
    const rapidjson::Value* Find(const char* key);
    void Fail(const char* key, const char* what, const char* kind);

    const rapidjson::Value& object_;
    std::string fault_;
};
