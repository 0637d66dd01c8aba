// Stands in for a system library that the probe opens and closes again, as the window and the GL device
// open and close the software GL driver: it keeps a block in one of its own globals and never frees it.
// It is built without the sanitizers and without frame pointers, as the driver is, so the leak scan sees
// the block as the driver's does: allocated from this module and held only by its data.
#include <cstdlib>
#include <cstring>

namespace
{
void* gDriverCache = nullptr;
}

extern "C" void FillDriverCache()
{
    gDriverCache = std::realloc(gDriverCache, 96);
    std::memset(gDriverCache, 7, 96);
}
