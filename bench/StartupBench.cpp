// Start-up loading time: every sprite description and texture of bin/ loaded with the worker (it reads
// and decodes, the main thread makes the textures, as behind the splash) and without it (all on the
// main thread), beside the time to only read and decode the same image files on one thread. The
// threaded start-up should stay within 1.3 times the plain decode. Needs a display (xvfb-run); run from
// the folder holding bin/. The last line is the summary: startup_ms, decode_ms and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceLoader.h"
#include "graphics/ResourceManager.h"
#include "platform/Image.h"

namespace
{
constexpr int kRuns = 9;
constexpr auto kStorePause = std::chrono::milliseconds(1); // the main thread's wait between stores

double Milliseconds(const std::function<void()>& load)
{
    const auto start = std::chrono::steady_clock::now();
    load();
    const auto end = std::chrono::steady_clock::now();
    // Each run starts from no textures; the descriptions are refilled in place.
    gResourceManager.ReleaseAll();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void LoadWithTheWorker(const std::vector<std::string>& files)
{
    ResourceLoader loader(gResourceManager);
    loader.Start(files);
    while (gIsLoading.load())
    {
        loader.StoreDecoded();
        std::this_thread::sleep_for(kStorePause);
    }
    loader.Join();
}

void LoadOnTheMainThread(const std::vector<std::string>& files)
{
    for (const std::string& path : files)
        gResourceManager.LoadSpriteFile(path);
}

void DecodeImages(const std::vector<std::string>& images)
{
    for (const std::string& path : images)
    {
        platform::Image image;
        platform::LoadImageFile(path, image);
    }
}
}

int main()
{
    gEngine.ReadConfigFile(gEngine.configPath);
    gEngine.config["fullScreen"] = "0";
    gGraphicsManager.StartUp();
    if (!gGraphicsManager.HasDevice())
    {
        std::fprintf(stderr, "no OpenGL device: run under a display (xvfb-run)\n");
        return 1;
    }
    gResourceManager.firstStartUp = false;
    gResourceManager.spriteDataPath = gEngine.GetConfigString("spriteDataPath", "./bin/data/sprite_data/");
    gResourceManager.spriteDataExt = gEngine.GetConfigString("spriteDataExt", ".json");
    const std::vector<std::string> files = gResourceManager.ListSpriteFiles();
    std::vector<std::string> images;
    for (const std::string& path : files)
    {
        ResourceManager::LoadedSprite sprite;
        if (ResourceManager::ResourceManager::ReadSpriteFile(path, sprite) == ResourceManager::SpriteFileResult::Loaded)
            images.push_back(sprite.imagePath);
    }

    // The three kinds take turns, so a change in the machine's load touches them alike.
    std::vector<double> threaded, mainThread, decode;
    for (int run = 0; run < kRuns; ++run)
    {
        threaded.push_back(Milliseconds([&] { LoadWithTheWorker(files); }));
        mainThread.push_back(Milliseconds([&] { LoadOnTheMainThread(files); }));
        decode.push_back(Milliseconds([&] { DecodeImages(images); }));
    }
    const double startupMs = Median(threaded);
    const double decodeMs = Median(decode);

    gGraphicsManager.ShutDown();
    std::printf("files=%zu images=%zu runs=%d\n", files.size(), images.size(), kRuns);
    std::printf("without_worker_ms=%.1f\n", Median(mainThread));
    std::printf("startup_ms=%.1f decode_ms=%.1f ratio=%.2f\n", startupMs, decodeMs, startupMs / decodeMs);
    return 0;
}
