// A generator's sounds as one table: each row's sound is made by its function and added to the
// sound list under its index, in the table's order.
#pragma once

#include <cstddef>

#include "Output.h"
#include "Synth.h"

namespace assetgen
{

struct SoundEntry
{
    int index;
    const char* file;
    int kind; // 0 a looping stream (music), 1 a sample (effect)
    Samples (*make)();
};

template <std::size_t N>
void AddSounds(Output& out, const SoundEntry (&entries)[N])
{
    for (const SoundEntry& e : entries)
        out.AddSound(e.index, e.file, e.kind, WavBytes(e.make()));
}

} // namespace assetgen
