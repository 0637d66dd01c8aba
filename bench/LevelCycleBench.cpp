// Memory over a session: the game starts as a player starts it (splash, title), then enters the
// tutorial level and goes back to the title twenty times. It prints the resident memory after
// start-up beside the decoded size of every texture in the store, then the resident memory after the
// first and after the last cycle; what a level leaves behind shows as growth. Run under a display
// (xvfb-run) from the folder holding bin/. The last line is the summary.
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "graphics/ResourceManager.h"
#include "player/PlayerData.h"

namespace
{
constexpr int kCycles = 20;
constexpr int kTitleFrames = 10;
constexpr int kLevelFrames = 40;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

double TextureMegabytes()
{
    double bytes = 0.0;
    for (const auto& [type, entry] : gResourceManager.textures)
    {
        if (entry)
            bytes += 4.0 * entry->width * entry->height;
    }
    return bytes / kBytesPerMegabyte;
}
}

int main()
{
    gEngine.ReadConfigFile(gEngine.configPath);
    gEngine.config["gameState"] = std::to_string(GS_TITLE);
    gEngine.config["fullScreen"] = "0";
    gPlayerData.savePath = "/dev/null";
    gEngine.RegisterManagers();
    gEngine.StartUpAll();
    std::printf("rss_mb=%.1f textures_mb=%.1f\n", ResidentMegabytes(), TextureMegabytes());

    int cycle = 0;
    int frame = 0;
    double firstMb = 0.0;
    double lastMb = 0.0;
    GameStateManager::GameStateManager& states = gGameStateManager;
    gEngine.RunGameStateLoop([&] {
        ++frame;
        if (states.currentState == GS_TITLE && frame >= kTitleFrames)
        {
            if (cycle == 1)
                firstMb = ResidentMegabytes();
            if (cycle == kCycles)
            {
                lastMb = ResidentMegabytes();
                states.nextState = GS_QUIT;
                return;
            }
            states.nextState = GS_TUTORIAL;
            frame = 0;
        }
        else if (states.currentState == GS_TUTORIAL && frame >= kLevelFrames)
        {
            states.nextState = GS_TITLE;
            frame = 0;
            ++cycle;
        }
        gEngine.RunFrame();
    });
    gEngine.ShutDownAll();
    std::printf("cycles=%d rss_first_mb=%.1f rss_last_mb=%.1f growth=%.3f\n", kCycles, firstMb, lastMb,
                lastMb / firstMb);
    return 0;
}
