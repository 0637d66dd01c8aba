// Frame cost of the renderer against SDL's own accelerated renderer, in one run on one machine.
// For N = 500, 2000 and 8000 alpha-blended 32 x 32 pixel sprites in 8 textures over 7 layers, with one
// distorting object so the masks and both refract passes carry something, it times whole frames
// (visibility, transforms, runs, masks, post passes, present, and waiting for the GPU), then has an
// SDL renderer draw the same sprites in the same order. It also times the per-frame CPU work of the
// object manager's update and of building the draw runs, to show it grows linearly with N.
// Run under a display (xvfb-run). The last line is the 2000-sprite comparison.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "platform/GlDevice.h"
#include "platform/Random.h"

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kTextures = 8;
constexpr int kFirstTexture = 60;
constexpr int kDistortTexture = 70;
constexpr int kLayers = 7;
constexpr int kSpritePixels = 32;
constexpr int kRounds = 9; // the first is a warm-up
constexpr int kFramesPerRound = 10;
constexpr int kCounts[] = {500, 8000, 2000};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A soft-edged disc in one of eight colours, so blending matters.
platform::Image SpriteImage(int index)
{
    platform::Image image;
    image.width = image.height = kSpritePixels;
    image.pixels.resize(kSpritePixels * kSpritePixels * 4);
    for (int y = 0; y < kSpritePixels; ++y)
    {
        for (int x = 0; x < kSpritePixels; ++x)
        {
            const float dx = (x + 0.5f) / kSpritePixels - 0.5f;
            const float dy = (y + 0.5f) / kSpritePixels - 0.5f;
            const float edge = std::max(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            unsigned char* p = &image.pixels[(y * kSpritePixels + x) * 4];
            p[0] = static_cast<unsigned char>(index & 1 ? 255 : 60);
            p[1] = static_cast<unsigned char>(index & 2 ? 255 : 60);
            p[2] = static_cast<unsigned char>(index & 4 ? 255 : 60);
            p[3] = static_cast<unsigned char>(std::min(255.0f, edge * 400.0f));
        }
    }
    return image;
}

void StoreSprite(int type, const platform::Image& image)
{
    ResourceManager::LoadedSprite sprite;
    sprite.type = type;
    sprite.imagePath = "bench sprite " + std::to_string(type);
    sprite.image = image;
    sprite.info.frameCount = 1;
    sprite.info.frameSize = Vector3(1.0f, 1.0f, 0.0f);
    sprite.info.frameOffsets = {Vector3()};
    sprite.info.frameTimes = {1.0f};
    gResourceManager.StoreSprite(sprite);
}

class BenchSprite : public nameGameObj::GameObj
{
public:
    BenchSprite(int texture, int layer_, const Vector3& position_, float size)
        : BaseObj("BenchSprite", position_), GameObj(GAME_OBJECT_TYPE::BACKGROUND_PROP, texture, layer_,
                                                     Vector3(size, size, 0.0f), 0.0f)
    {
        alpha = 0.9f;
    }
    void Init() override { gGameObjectManager.DrawableObjects.push_back(this); }
    void Free() override
    {
        StopDrawing(this);
        gGameObjectManager.AllObjects.remove(this);
    }
};

struct Placement
{
    int texture;
    int layer;
    Vector3 position;
};

// World units of 32 pixels at this window size, seen from 60 units away.
float SpriteWorldSize()
{
    const float visibleWidth = 2.0f * std::sqrt(GraphicsManager::ViewRadiusSq(60.0f) / (1.0f + 1.0f / 2.56f));
    return kSpritePixels * visibleWidth / kWidth;
}

std::vector<Placement> Place(int count)
{
    platform::SeedRandom(7);
    std::vector<Placement> placements;
    for (int i = 0; i < count; ++i)
    {
        const float x = (platform::Random15() / 32767.0f - 0.5f) * 76.0f;
        const float y = (platform::Random15() / 32767.0f - 0.5f) * 46.0f;
        placements.push_back({kFirstTexture + platform::Random15() % kTextures, platform::Random15() % kLayers,
                              Vector3(x, y, 0.0f)});
    }
    return placements;
}

// Ours: the scene as the game holds it, one distorting object included.
class OurScene
{
public:
    explicit OurScene(const std::vector<Placement>& placements)
    {
        const float size = SpriteWorldSize();
        for (const Placement& p : placements)
            Add(new BenchSprite(p.texture, p.layer, p.position, size));
        BenchSprite* distorter = Add(new BenchSprite(kDistortTexture, 3, Vector3(), 8.0f));
        distorter->effectKind = 1;
        distorter->alpha = 0.01f;
    }

    ~OurScene()
    {
        // Freed one by one: the level clear's numbered report of every object would drown the results.
        while (!gGameObjectManager.AllObjects.empty())
        {
            nameBaseObject::BaseObj* object = gGameObjectManager.AllObjects.front();
            object->Free();
            delete object;
        }
    }

    void Frame(int frame, bool timed)
    {
        const Clock::time_point start = Clock::now();
        // Everything moves a little, so every visible transform is rebuilt as in play.
        for (nameGameObj::GameObj* object : gGameObjectManager.DrawableObjects)
            object->GetPosition()->x += (frame % 2 ? 0.01f : -0.01f);
        gGameObjectManager.Update();
        const double updateMs = MillisecondsSince(start);
        gGraphicsManager.Update();
        gGraphicsManager.BeginScene();
        const Clock::time_point runsStart = Clock::now();
        gGameObjectManager.DrawWorldLayers();
        const double runsMs = MillisecondsSince(runsStart);
        gGraphicsManager.RenderFrame();
        platform::WaitForGpu();
        if (timed)
        {
            frames.push_back(MillisecondsSince(start));
            updates.push_back(updateMs * 1000.0);
            runs.push_back(runsMs * 1000.0);
        }
    }

    std::vector<double> frames;
    std::vector<double> updates; // microseconds of the object manager's update
    std::vector<double> runs;    // microseconds of walking the draw list into runs and sending them

private:
    BenchSprite* Add(BenchSprite* sprite)
    {
        gGameObjectManager.AllObjects.push_back(sprite);
        sprite->Init();
        return sprite;
    }
};

// SDL's renderer drawing the same sprites in the order our draw list gives: layer, then texture.
class SdlScene
{
public:
    SdlScene(SDL_Renderer* renderer_, const std::vector<SDL_Texture*>& textures_, std::vector<Placement> placements)
        : renderer(renderer_), textures(textures_)
    {
        std::stable_sort(placements.begin(), placements.end(), [](const Placement& a, const Placement& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.texture < b.texture;
        });
        const float pixelsPerUnit = kSpritePixels / SpriteWorldSize();
        for (const Placement& p : placements)
        {
            sprites.push_back(textures[p.texture - kFirstTexture]);
            rects.push_back({kWidth / 2.0f + p.position.x * pixelsPerUnit - kSpritePixels / 2.0f,
                             kHeight / 2.0f - p.position.y * pixelsPerUnit - kSpritePixels / 2.0f,
                             static_cast<float>(kSpritePixels), static_cast<float>(kSpritePixels)});
        }
    }

    void Frame(int frame, bool timed)
    {
        const Clock::time_point start = Clock::now();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < rects.size(); ++i)
        {
            rects[i].x += (frame % 2 ? 0.16f : -0.16f);
            SDL_RenderCopyF(renderer, sprites[i], nullptr, &rects[i]);
        }
        SDL_RenderPresent(renderer);
        // Reading a pixel back waits for the frame to finish, as WaitForGpu does for ours.
        Uint32 pixel = 0;
        SDL_Rect one = {0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        if (timed)
            frames.push_back(MillisecondsSince(start));
    }

    std::vector<double> frames;

private:
    SDL_Renderer* renderer;
    const std::vector<SDL_Texture*>& textures;
    std::vector<SDL_Texture*> sprites;
    std::vector<SDL_FRect> rects;
};

struct Result
{
    int count;
    double oursMs;
    double sdlMs;
    double updateUs;
    double runsUs;
};

// Alternating short rounds of each, so a machine busy with other work slows both alike.
Result Compare(int count, SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures)
{
    const std::vector<Placement> placements = Place(count);
    platform::MakeGlDeviceCurrent();
    OurScene ours(placements);
    SdlScene sdl(renderer, textures, placements);
    int frame = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        const bool timed = round > 0;
        platform::MakeGlDeviceCurrent();
        for (int i = 0; i < kFramesPerRound; ++i)
            ours.Frame(frame++, timed);
        for (int i = 0; i < kFramesPerRound; ++i)
            sdl.Frame(frame++, timed);
    }
    platform::MakeGlDeviceCurrent();
    return {count, Median(ours.frames), Median(sdl.frames), Median(ours.updates), Median(ours.runs)};
}
}

int main()
{
    gEngine.config["fullScreen"] = "0";
    gEngine.config["screenWidth"] = std::to_string(kWidth);
    gEngine.config["screenHeight"] = std::to_string(kHeight);
    gGraphicsManager.StartUp();
    SDL_GL_SetSwapInterval(0);
    gResourceManager.firstStartUp = false;
    gResourceManager.meshes[ResourceManager::kUnitQuadMesh] = gGraphicsManager.CreateUnitQuad();
    std::vector<platform::Image> images;
    for (int i = 0; i < kTextures; ++i)
    {
        images.push_back(SpriteImage(i));
        StoreSprite(kFirstTexture + i, images.back());
    }
    StoreSprite(kDistortTexture, SpriteImage(3));

    SDL_Window* window = SDL_CreateWindow("SDL renderer", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
    {
        std::printf("SDL renderer unavailable: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::vector<SDL_Texture*> textures;
    for (const platform::Image& image : images)
    {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                 image.width, image.height);
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture, 230); // our sprites' alpha of 0.9
        textures.push_back(texture);
    }

    std::vector<Result> results;
    for (int count : kCounts)
        results.push_back(Compare(count, renderer, textures));

    std::printf("SDL renderer: %s, %dx%d, medians of %d frames each\n", info.name, kWidth, kHeight,
                (kRounds - 1) * kFramesPerRound);
    std::printf("update_us_per_sprite: %d=%.4f %d=%.4f (linear growth keeps these close)\n", results[0].count,
                results[0].updateUs / results[0].count, results[1].count, results[1].updateUs / results[1].count);
    std::printf("runs_us_per_sprite: %d=%.4f %d=%.4f\n", results[0].count, results[0].runsUs / results[0].count,
                results[1].count, results[1].runsUs / results[1].count);
    for (const Result& r : results)
        std::printf("sprites=%d ours_ms=%.3f sdl_ms=%.3f ratio=%.3f update_us=%.1f runs_us=%.1f\n", r.count,
                    r.oursMs, r.sdlMs, r.oursMs / r.sdlMs, r.updateUs, r.runsUs);
    const Result& last = results.back();
    std::printf("sprites=%d ours_ms=%.3f sdl_ms=%.3f ratio=%.3f\n", last.count, last.oursMs, last.sdlMs,
                last.oursMs / last.sdlMs);

    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    platform::MakeGlDeviceCurrent();
    gResourceManager.ReleaseAll();
    gGraphicsManager.ShutDown();
    SDL_DestroyWindow(window);
    return 0;
}
