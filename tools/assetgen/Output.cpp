/*
 * Puts generated files under one root folder and remembers whether anything went wrong. The three
 * writers resolve their path through PathFor and, on failure, clear a shared ok flag instead of
 * throwing, so a run carries on and the caller can ask once at the end. Sound lines and dialogue
 * gather in memory, which is why Finish has to come after the last AddSound and AddDialogue.
 */
#include "Output.h"

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace assetgen
{

Output::Output(std::string root_) : root(std::move(root_))
{
}

std::string Output::PathFor(const std::string& relativePath)
{
    const std::filesystem::path path = std::filesystem::path(root) / relativePath;
    // The error code keeps a folder that cannot be made from throwing; opening the file then fails
    // and the writer reports it.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return path.string();
}

void Output::WriteText(const std::string& relativePath, const std::string& text)
{
    std::ofstream file(PathFor(relativePath), std::ios::binary | std::ios::trunc);
    file << text;
    if (!file)
    {
        std::cerr << "cannot write " << relativePath << "\n";
        ok = false;
    }
}

void Output::WritePng(const std::string& relativePath, const Canvas& canvas)
{
    if (!canvas.SavePng(PathFor(relativePath)))
    {
        std::cerr << "cannot write " << relativePath << "\n";
        ok = false;
    }
}

void Output::WriteBytes(const std::string& relativePath, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(PathFor(relativePath), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
    {
        std::cerr << "cannot write " << relativePath << "\n";
        ok = false;
    }
}

void Output::AddSound(int index, const std::string& file, int kind, const std::vector<std::uint8_t>& wavBytes)
{
    // The first sound keeps its index; a repeat stops here, before its bytes are written.
    if (soundLines.count(index))
    {
        std::cerr << "sound index " << index << " given twice\n";
        ok = false;
        return;
    }
    WriteBytes("sounds/" + file, wavBytes);
    soundLines[index] = std::to_string(index) + " " + file + " " + std::to_string(kind) + "\n";
}

void Output::AddDialogue(const std::string& sections)
{
    dialogue += sections;
}

void Output::Finish()
{
    std::string list;
    // The map is sorted by index, so adding 7 before 2 still lists 2 first.
    for (const auto& line : soundLines)
        list += line.second;
    WriteText("data/sound_list.txt", list);
    WriteText("data/dialog/vor_iriv_ezire.txt", dialogue);
}

std::string Num(double value)
{
    // Values are computed in float; nine significant digits keep every float exact, and the shortest
    // form that still reads back equal keeps the files readable.
    char buffer[64];
    for (int digits = 1; digits <= 9; ++digits)
    {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        // 100 already passes at one digit, as 1e+02, while 12.5 needs three.
        if (float(std::strtod(buffer, nullptr)) == float(value))
            break;
    }
    return buffer;
}

} // namespace assetgen
