// JsonFile: reads a whole JSON data file into one buffer and parses it in place (string values point
// into the buffer, so the buffer must outlive every read of the document).
// Used by every reader of the game's JSON files: type records, level files, particle effects.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/document.h>

// True: document holds the file's root value and buffer its text. False: the failure has been
// reported ("File not found or cannot be opened!" on standard error, or the parser's error text in a
// message box) and buffer is empty.
bool ReadJsonFile(std::unique_ptr<char[]>& buffer, const std::string& path, rapidjson::Document& document);

// The parser's error text for a failed parse: "<message> (at offset N)".
std::string JsonParseErrorText(const rapidjson::Document& document);
