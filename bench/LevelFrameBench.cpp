// The cost of a level's frame against a plain renderer drawing the same scene. The game runs each
// level state (1 to 20) from its start on a fixed step of 1/60 s in a 1280 x 720 window; after a few
// frames of settling it measures the processor time of each frame over the whole process, so the
// software rasteriser's threads count too, and the frame's fill (fragments drawn over the window's
// pixels, every pass included). Every quad those frames' objects, particles and glyphs asked for
// (texture, corners, colour, blend; before the frame leaves anything out) is then replayed through
// SDL's renderer in a second window on the same display, one draw per run of a texture and blend,
// and timed the same way. Run under a display at least 2600 pixels wide (xvfb-run) from the folder
// holding bin/. With --pictures DIR it also saves each state's last measured frame as
// DIR/state-N.png. The last line is the summary.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "platform/GlDevice.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "player/PlayerData.h"

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFirstState = 1;
constexpr int kLastState = 20;
constexpr int kSettleFrames = 10;   // the state's first frames, loading still settling
constexpr int kMeasuredFrames = 90; // a second and a half of play
constexpr const char* kFixedStep = "0.016666667";
constexpr int kWindowGap = 10; // pixels between the game's window and the SDL renderer's

double ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

struct StateResult
{
    int state = 0;
    double oursMs = 0.0;
    double sdlMs = 0.0;
    double fill = 0.0;
};

// The recorded frames drawn again by SDL's renderer, as a renderer without any knowledge of the
// scene draws it: every quad, in order, blended.
class SdlReplay
{
public:
    bool Open()
    {
        // Side by side, so neither window hides part of the other and saves it drawing there.
        SDL_SetWindowPosition(platform::GetWindow(), 0, 0);
        window = SDL_CreateWindow("SDL renderer", kWidth + kWindowGap, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer)
        {
            std::printf("SDL renderer unavailable: %s\n", SDL_GetError());
            return false;
        }
        white = Upload(WhiteImage());
        platform::MakeGlDeviceCurrent();
        return true;
    }

    void Close()
    {
        for (const auto& [type, texture] : textures)
            SDL_DestroyTexture(texture);
        SDL_DestroyTexture(white);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        platform::MakeGlDeviceCurrent();
    }

    // Milliseconds of processor time per frame.
    double Replay(const std::vector<std::vector<GraphicsManager::SceneQuad>>& frames)
    {
        for (const auto& quads : frames)
            for (const GraphicsManager::SceneQuad& quad : quads)
                TextureOf(quad.textureType);
        DrawFrame(frames.front()); // the renderer's own first-use costs
        const double start = ProcessorMilliseconds();
        for (const auto& quads : frames)
            DrawFrame(quads);
        const double spent = ProcessorMilliseconds() - start;
        platform::MakeGlDeviceCurrent();
        return spent / static_cast<double>(frames.size());
    }

private:
    static platform::Image WhiteImage()
    {
        platform::Image image;
        image.width = image.height = 1;
        image.pixels = {255, 255, 255, 255};
        return image;
    }

    SDL_Texture* Upload(const platform::Image& image)
    {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                 image.width, image.height);
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        return texture;
    }

    // The type's image as the game loaded it; untextured (white) when it has none, as in the game.
    SDL_Texture* TextureOf(int type)
    {
        auto found = textures.find(type);
        if (found != textures.end())
            return found->second;
        SDL_Texture* texture = white;
        const ResourceManager::TextureEntry* entry = gResourceManager.GetTextureEntry(type);
        platform::Image image;
        if (entry && entry->texture && platform::LoadImageFile(entry->path, image))
            texture = Upload(image);
        textures[type] = texture;
        return texture;
    }

    // Appends the quad's two triangles in window pixels; false when a corner lies behind the eye.
    bool AddQuad(const GraphicsManager::SceneQuad& scene)
    {
        platform::PlacedCorner corners[4];
        platform::PlaceQuad(scene.quad, scene.viewProjection.m, corners);
        const float alpha = std::clamp(scene.quad.placement[3], 0.0f, 1.0f);
        const SDL_Color colour{scene.quad.colour[0], scene.quad.colour[1], scene.quad.colour[2],
                               static_cast<Uint8>(alpha * 255.0f)};
        const int first = static_cast<int>(vertices.size());
        for (const platform::PlacedCorner& corner : corners)
        {
            if (corner.clip[3] <= 0.0f)
            {
                vertices.resize(first);
                return false;
            }
            const float x = (corner.clip[0] / corner.clip[3] + 1.0f) * 0.5f * kWidth;
            const float y = (1.0f - corner.clip[1] / corner.clip[3]) * 0.5f * kHeight;
            vertices.push_back({{x, y}, colour, {corner.u, corner.v}});
        }
        for (int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(first + corner);
        return true;
    }

    void Flush(SDL_Texture* texture, bool additive)
    {
        if (indices.empty())
            return;
        SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    }

    void DrawFrame(const std::vector<GraphicsManager::SceneQuad>& quads)
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Texture* runTexture = nullptr;
        bool runAdditive = false;
        for (const GraphicsManager::SceneQuad& quad : quads)
        {
            SDL_Texture* texture = TextureOf(quad.textureType);
            if (texture != runTexture || quad.additive != runAdditive)
            {
                Flush(runTexture, runAdditive);
                runTexture = texture;
                runAdditive = quad.additive;
            }
            AddQuad(quad);
        }
        Flush(runTexture, runAdditive);
        SDL_RenderPresent(renderer);
        // Reading a pixel back waits for the frame to finish, as WaitForGpu does for ours.
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* white = nullptr;
    std::map<int, SDL_Texture*> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// One state's frames: settling, then measured and recorded, then replayed.
class StateRun
{
public:
    StateRun(SdlReplay& replay_, const std::string& picturesFolder_)
        : replay(replay_), picturesFolder(picturesFolder_)
    {
    }

    // One frame of the loop; false once every state has been measured.
    bool Frame()
    {
        GameStateManager::GameStateManager& states = gGameStateManager;
        if (states.currentState != state)
        {
            // A state that moves on by itself is brought back and measured afresh.
            states.nextState = state;
            Restart();
            return true;
        }
        if (frame < kSettleFrames)
        {
            ++frame;
            gEngine.RunFrame();
            return true;
        }
        const int measured = frame - kSettleFrames;
        recorded.emplace_back();
        gGraphicsManager.RecordSceneQuads(&recorded.back());
        const bool last = measured + 1 == kMeasuredFrames;
        platform::Image picture;
        if (last && !picturesFolder.empty())
            gGraphicsManager.CaptureNextFrame(&picture);
        platform::StartCountingFragments();
        const double start = ProcessorMilliseconds();
        gEngine.RunFrame();
        platform::WaitForGpu();
        spentMs += ProcessorMilliseconds() - start;
        fragments += static_cast<double>(platform::StopCountingFragments());
        gGraphicsManager.RecordSceneQuads(nullptr);
        ++frame;
        if (!last)
            return true;
        if (!picture.Empty())
            platform::SavePngFile(picturesFolder + "/state-" + std::to_string(state) + ".png", picture);
        Finish();
        return state <= kLastState;
    }

    std::vector<StateResult> results;

private:
    void Finish()
    {
        StateResult result;
        result.state = state;
        result.oursMs = spentMs / kMeasuredFrames;
        result.fill = fragments / kMeasuredFrames / (static_cast<double>(kWidth) * kHeight);
        result.sdlMs = replay.Replay(recorded);
        results.push_back(result);
        std::printf("state=%d ours_ms=%.3f sdl_ms=%.3f ratio=%.3f fill=%.3f\n", result.state, result.oursMs,
                    result.sdlMs, result.oursMs / result.sdlMs, result.fill);
        std::fflush(stdout);
        Restart();
        ++state;
        gGameStateManager.nextState = state <= kLastState ? state : GS_QUIT;
    }

    void Restart()
    {
        recorded.clear();
        spentMs = 0.0;
        fragments = 0.0;
        frame = 0;
    }

    SdlReplay& replay;
    std::string picturesFolder;
    int state = kFirstState;
    int frame = 0;
    double spentMs = 0.0;
    double fragments = 0.0;
    std::vector<std::vector<GraphicsManager::SceneQuad>> recorded;
};
}

int main(int argc, char** argv)
{
    const std::string picturesFolder = argc == 3 && std::string(argv[1]) == "--pictures" ? argv[2] : "";
    gEngine.ReadConfigFile(gEngine.configPath);
    gEngine.config["gameState"] = std::to_string(kFirstState);
    gEngine.config["fullScreen"] = "0";
    gEngine.config["screenWidth"] = std::to_string(kWidth);
    gEngine.config["screenHeight"] = std::to_string(kHeight);
    gEngine.config["fixedTimeStep"] = kFixedStep;
    gEngine.config["frameCap"] = "0";
    gPlayerData.savePath = "/dev/null";
    gEngine.RegisterManagers();
    gEngine.StartUpAll();
    gEngine.ApplyRunSettings();
    SDL_GL_SetSwapInterval(0);

    SdlReplay replay;
    if (!replay.Open())
        return 1;
    StateRun run(replay, picturesFolder);
    gEngine.RunGameStateLoop([&] {
        if (!run.Frame())
            gGameStateManager.nextState = GS_QUIT;
    });
    replay.Close();
    gEngine.ShutDownAll();

    double worst = 0.0;
    double fill = 0.0;
    for (const StateResult& result : run.results)
    {
        worst = std::max(worst, result.oursMs / result.sdlMs);
        fill += result.fill;
    }
    const size_t levels = run.results.size();
    std::printf("levels=%zu worst_ratio=%.3f mean_fill=%.3f\n", levels, worst, levels ? fill / levels : 0.0);
    return 0;
}
