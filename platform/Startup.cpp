/*
 * Sets the working folder so that "bin" is found by relative path, and closes the window before
 * SDL itself.
 */
#include "platform/Startup.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/Window.h"

namespace platform
{
void FindDataFolder()
{
    std::error_code error;
    if (std::filesystem::is_directory("bin", error))
        return;
    char* basePath = SDL_GetBasePath();
    if (basePath == nullptr)
        return;
    const std::filesystem::path executableFolder(basePath);
    SDL_free(basePath);
    // SDL's base path ends in a separator, so the first parent_path only strips it: "/a/b/"
    // becomes "/a/b", then "/a".
    for (const std::filesystem::path& candidate : {executableFolder, executableFolder.parent_path().parent_path()})
    {
        if (std::filesystem::is_directory(candidate / "bin", error))
        {
            std::filesystem::current_path(candidate, error);
            return;
        }
    }
}

void ShutDownPlatform()
{
    DestroyGameWindow();
    SDL_Quit();
}
}
