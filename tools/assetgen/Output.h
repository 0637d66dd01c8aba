// Output: where the generators put their files, under one root folder (normally ./bin). Every text is
// written with "\n" line ends and every number formatted in the "C" locale, so a second run reproduces
// each file byte for byte.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen
{

class Output
{
public:
    explicit Output(std::string root);

    void WriteText(const std::string& relativePath, const std::string& text);
    void WritePng(const std::string& relativePath, const Canvas& canvas);
    void WriteBytes(const std::string& relativePath, const std::vector<std::uint8_t>& bytes);

    // Files that several generators fill: the sound list (one line per sound, in index order) and the
    // dialogue script (sections in the order the generators add them). Finish writes them.
    void AddSound(int index, const std::string& file, int kind, const std::vector<std::uint8_t>& wavBytes);
    void AddDialogue(const std::string& sections);
    void Finish();

    // False once any write failed; the generator's exit code.
    bool Ok() const { return ok; }

private:
    std::string PathFor(const std::string& relativePath);

    std::string root;
    bool ok = true;
    std::map<int, std::string> soundLines;
    std::string dialogue;
};

// Numbers as the data files carry them: shortest form that reads back to the same float.
std::string Num(double value);

} // namespace assetgen
