// A small program for the leak scan's own test: it starts the window and the OpenGL device as every
// window test does, so the loader and the GL driver leave the allocations they always leave, and with
// "leak" it also loses one block of its own. The scan must stay quiet about the system's allocations and
// still report ours.
#include "platform/GlDevice.h"
#include "platform/Window.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// Kept in a volatile global and then dropped, so the block is unreachable when the scan runs at exit and
// the compiler cannot leave the allocation out.
char* volatile gLostBlock = nullptr;

void LoseABlockOnPurpose()
{
    gLostBlock = new char[64];
    std::memset(gLostBlock, 1, 64);
    gLostBlock = nullptr;
}
}

int main(int argc, char** argv)
{
    const bool leak = argc > 1 && std::strcmp(argv[1], "leak") == 0;
    if (!platform::CreateGameWindow("Leak probe", false, 320, 200))
    {
        return 2;
    }
    std::string error;
    if (!platform::CreateGlDevice(error))
    {
        std::fprintf(stderr, "no OpenGL device: %s\n", error.c_str());
        platform::DestroyGameWindow();
        return 2;
    }
    platform::PresentFrame();
    if (leak)
    {
        LoseABlockOnPurpose();
    }
    platform::DestroyGlDevice();
    platform::DestroyGameWindow();
    return 0;
}
