// The cost of a frame that shows little: the game started as a player starts it (splash, then the
// title screen), measured in processor time per second of the title, beside a plain SDL renderer
// drawing a full-window picture and 40 sprites at the same 60 frames a second in a window of the same
// size. A frame that draws only what can be seen should cost no more than that. Cores are processor
// seconds per wall second over the whole process, so a software rasteriser's threads count too. Run
// under a display (xvfb-run) from the folder holding bin/. The last line is the summary.
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "player/PlayerData.h"

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSettleFrames = 120;  // the title's fade-in and the first allocations
constexpr int kMeasuredFrames = 300; // five seconds at 60 frames a second
constexpr int kSprites = 40;
constexpr int kSpritePixels = 64;
constexpr double kFramesPerSecond = 60.0;
constexpr const char* kPicture = "./bin/textures/title_backdrop.png";
constexpr const char* kSpriteSheet = "./bin/textures/player.png";

using Clock = std::chrono::steady_clock;

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor seconds per wall second between start and stop.
class CoreMeter
{
public:
    void Start()
    {
        cpu = ProcessorSeconds();
        wall = Clock::now();
    }
    double Stop() const
    {
        const double elapsed = std::chrono::duration<double>(Clock::now() - wall).count();
        return (ProcessorSeconds() - cpu) / elapsed;
    }

private:
    double cpu = 0.0;
    Clock::time_point wall;
};

SDL_Texture* Upload(SDL_Renderer* renderer, const char* path)
{
    platform::Image image;
    if (!platform::LoadImageFile(path, image))
    {
        std::fprintf(stderr, "cannot read %s\n", path);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

double SdlRendererCores()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("SDL renderer", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
    {
        std::fprintf(stderr, "SDL renderer unavailable: %s\n", SDL_GetError());
        return 0.0;
    }
    SDL_Texture* picture = Upload(renderer, kPicture);
    SDL_Texture* sprites = Upload(renderer, kSpriteSheet);
    platform::FrameLimiter limiter(kFramesPerSecond);
    CoreMeter meter;
    for (int frame = 0; frame < kSettleFrames + kMeasuredFrames; ++frame)
    {
        if (frame == kSettleFrames)
            meter.Start();
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i)
        {
            const SDL_Rect cell{(i % 8) * 160, 0, 160, 160};
            const SDL_Rect at{(i * 97 + frame) % kWidth, (i * 53) % kHeight, kSpritePixels, kSpritePixels};
            SDL_RenderCopy(renderer, sprites, &cell, &at);
        }
        SDL_RenderPresent(renderer);
        limiter.Wait();
    }
    const double cores = meter.Stop();
    SDL_DestroyTexture(sprites);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return cores;
}

double TitleCores()
{
    gEngine.ReadConfigFile(gEngine.configPath);
    gEngine.config["gameState"] = std::to_string(GS_TITLE);
    gEngine.config["fullScreen"] = "0";
    gEngine.config["screenWidth"] = std::to_string(kWidth);
    gEngine.config["screenHeight"] = std::to_string(kHeight);
    gPlayerData.savePath = "/dev/null";
    gEngine.RegisterManagers();
    gEngine.StartUpAll();
    CoreMeter meter;
    double cores = 0.0;
    int frame = 0;
    gEngine.RunGameStateLoop([&] {
        if (frame == kSettleFrames)
            meter.Start();
        if (frame == kSettleFrames + kMeasuredFrames)
        {
            cores = meter.Stop();
            gGameStateManager.nextState = GS_QUIT;
        }
        ++frame;
        gEngine.RunFrame();
    });
    gEngine.ShutDownAll();
    return cores;
}
}

int main()
{
    const double sdl = SdlRendererCores();
    const double title = TitleCores();
    std::printf("title_cores=%.3f sdl_cores=%.3f ratio=%.3f\n", title, sdl, sdl > 0.0 ? title / sdl : 0.0);
    return 0;
}
