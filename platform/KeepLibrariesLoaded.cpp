// Sanitized builds only (CMakeLists.txt leaves this file out of the others): a library, once loaded,
// stays loaded until the program ends. The leak scan runs at exit and tells whose block was lost by the
// module its allocation came from, and it scans the loaded modules' own data for pointers. A system
// library that is opened and closed again on the way (the software GL driver goes when the window and
// its device are destroyed) would otherwise take both with it: its blocks, still held by its globals,
// show as lost from an "<unknown module>" that no suppression can name. Our own code lives in the
// executable, which never goes, so the scan stays as strict for it as before.
//
// Defined in the executable, this dlclose is the one every library's call reaches. It keeps the
// reference instead of giving it back; a later dlopen of the same library finds it still loaded.
#include <dlfcn.h>

extern "C" int dlclose(void*)
{
    return 0;
}
