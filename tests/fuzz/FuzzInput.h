// The fuzz targets hand each input to the readers as a real file, so the whole road from opening the
// file to the last member is exercised. One private folder per process, removed at exit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Kept on the heap for the whole run: the exit handler that removes the folder runs after the
// function-local statics are gone.
inline const std::string& FuzzFolder()
{
    static const std::string* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qrv_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        auto* path = new std::string(pattern + "/");
        std::atexit([] { std::filesystem::remove_all(FuzzFolder()); });
        return path;
    }();
    return *folder;
}

// Writes the input as FuzzFolder() + name and returns that path.
inline std::string WriteFuzzInput(const uint8_t* data, size_t size, const std::string& name)
{
    const std::string path = FuzzFolder() + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}
