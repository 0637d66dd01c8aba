// A small program for the leak scan's own test: it starts the window and the OpenGL device as every
// window test does, so the loader and the GL driver leave the allocations they always leave, and with
// "leak" it also loses one block of its own. It also opens and closes a stand-in for a system library
// that keeps a block in its globals (tests/leakcheck/LeakyDriverStandIn.cpp), as the GL driver does on
// some machines, so every machine shows that case. The scan must stay quiet about the system's
// allocations, whether or not their library is still open, and still report ours.
#include "platform/GlDevice.h"
#include "platform/Window.h"

#include <dlfcn.h>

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

bool OpenAndCloseTheLeakyLibrary()
{
    void* library = dlopen(QRV_LEAKY_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        std::fprintf(stderr, "cannot open %s: %s\n", QRV_LEAKY_LIBRARY, dlerror());
        return false;
    }
    using FillCache = void (*)();
    const auto fill = reinterpret_cast<FillCache>(dlsym(library, "FillDriverCache"));
    if (fill == nullptr)
    {
        std::fprintf(stderr, "%s has no FillDriverCache\n", QRV_LEAKY_LIBRARY);
        dlclose(library);
        return false;
    }
    fill();
    dlclose(library);
    return true;
}
}

int main(int argc, char** argv)
{
    const bool leak = argc > 1 && std::strcmp(argv[1], "leak") == 0;
    if (!OpenAndCloseTheLeakyLibrary())
    {
        return 2;
    }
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
