#include "data/JsonFile.h"

#include <cstdio>
#include <sys/stat.h>
#include <iostream>

#include <rapidjson/error/en.h>

#include "data/LoadReport.h"

std::string JsonParseErrorText(const rapidjson::Document& document)
{
    return std::string(rapidjson::GetParseError_En(document.GetParseError())) + " (at offset " +
           std::to_string(document.GetErrorOffset()) + ")";
}

bool ReadJsonFile(std::unique_ptr<char[]>& buffer, const std::string& path, rapidjson::Document& document)
{
    buffer.reset();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        std::cerr << "File not found or cannot be opened!" << std::endl;
        return false;
    }
    // A folder opens on Linux too, and its "length" can be anything: only a regular file is read.
    struct stat info{};
    long length = -1;
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0)
    {
        std::fclose(file);
        std::cerr << "File not found or cannot be opened!" << std::endl;
        return false;
    }
    std::unique_ptr<char[]> text(new char[static_cast<size_t>(length) + 1]);
    const size_t read = std::fread(text.get(), 1, static_cast<size_t>(length), file);
    text[read] = '\0';
    std::fclose(file);

    // Iterative: the parser keeps its own stack on the heap, so no nesting depth can overflow ours.
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.get());
    if (document.HasParseError())
    {
        std::cout << "\nparser error\n";
        ShowLoadError(JsonParseErrorText(document));
        return false;
    }
    buffer = std::move(text);
    return true;
}
