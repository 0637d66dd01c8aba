// The cost of a level's frame against a plain renderer drawing the same scene. The game runs each
// level state (1 to 20) from its start on a fixed step of 1/60 s in a 1280 x 720 window and measures
// two stretches of 90 frames: the card's, the frames after the first few (loading still settling),
// which lie under the area title card and its blur where a state has one; and play's, the first frames
// once nothing of the scene manager holds the screen: no title card or its blur, no fade of the
// screen, no fade to another state and no dialogue (its lines are confirmed as a player reading them
// would). For each frame it takes the processor time over the whole process, so the software
// rasteriser's threads count too, and the frame's fill (fragments drawn over the window's pixels,
// every pass included). Every quad those frames' objects, particles and glyphs asked for (texture,
// corners, colour, blend; before the frame leaves anything out) is then replayed through SDL's
// renderer in a second window on the same display, one draw per run of a texture and blend, and timed
// the same way, each stretch apart. Run under a display at least 2600 pixels wide (xvfb-run) from
// the folder holding bin/. With --pictures DIR it also saves each stretch's last frame as
// DIR/state-N-card.png and DIR/state-N-play.png. A state without a hero (a cut-scene, the ending)
// or one that moves on by itself before its screen is free prints play=none. The last line is the
// summary: the worst ratio of each stretch over the states, and the mean fill of the play frames.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "graphics/SceneManager.h"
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
constexpr int kMeasuredFrames = 90; // a second and a half
constexpr int kReadingFrames = 60;  // a dialogue line is confirmed after a second on screen
// A state whose screen is still held after this long has no play to measure (a cut-scene).
constexpr int kMostHeldFrames = 60 * 60;
constexpr const char* kFixedStep = "0.016666667";
constexpr int kWindowGap = 10; // pixels between the game's window and the SDL renderer's

double ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// What the scene manager puts over play: the player cannot act, or the picture is not the level's.
bool SceneHoldsScreen()
{
    const nameSceneManager::SceneManager& scene = gSceneManager;
    return scene.areaTitle.active || gGraphicsManager.blurRate > 0.0f || scene.fadeScreen->alpha > 0.0f ||
           scene.StateFadePending() || scene.dialogueHolds;
}

// One stretch of measured frames of a state.
struct Stretch
{
    double oursMs = 0.0;
    double sdlMs = 0.0;
    double fill = 0.0;
    bool measured = false;

    double Ratio() const { return oursMs / sdlMs; }
};

struct StateResult
{
    int state = 0;
    Stretch card;
    Stretch play;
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

// One state's frames: settling, the card's stretch, the frames until the screen is free, play's
// stretch; each stretch is replayed by SDL once measured.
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
            // A state that moves on by itself after its card's stretch has no play to measure.
            if (phase == Phase::Held || phase == Phase::Play)
                return Finish();
            // One that moves on earlier is brought back and measured afresh.
            states.nextState = state;
            Restart();
            return true;
        }
        switch (phase)
        {
        case Phase::Settling:
            gEngine.RunFrame();
            if (++settled == kSettleFrames)
                phase = Phase::Card;
            return true;
        case Phase::Card:
            if (MeasureFrame(result.card, "card"))
                phase = Phase::Held;
            return true;
        case Phase::Held:
            // Without a hero there is nothing to play: the cut-scene, the ending.
            if (!states.player)
                return Finish();
            if (SceneHoldsScreen())
            {
                if (++heldFrames > kMostHeldFrames)
                    return Finish();
                ConfirmDialogueLine();
                gEngine.RunFrame();
                return true;
            }
            phase = Phase::Play;
            [[fallthrough]];
        case Phase::Play:
            if (MeasureFrame(result.play, "play"))
                return Finish();
            return true;
        }
        return true;
    }

    std::vector<StateResult> results;

private:
    enum class Phase
    {
        Settling,
        Card,
        Held,
        Play,
    };

    // A reader's confirm once each line has been up a while, as long as the box waits for one.
    void ConfirmDialogueLine()
    {
        nameSceneManager::SceneManager& scene = gSceneManager;
        if (scene.dialogueHandlerId == -1)
        {
            heldOnLine = 0;
            return;
        }
        if (++heldOnLine < kReadingFrames)
            return;
        heldOnLine = 0;
        scene.NextDialogueLine(nullptr);
    }

    // Runs and records one measured frame of the stretch; true after its last, once SDL has
    // replayed it.
    bool MeasureFrame(Stretch& stretch, const char* name)
    {
        recorded.emplace_back();
        gGraphicsManager.RecordSceneQuads(&recorded.back());
        const bool last = recorded.size() == kMeasuredFrames;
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
        if (!last)
            return false;
        if (!picture.Empty())
        {
            const std::string path = picturesFolder + "/state-" + std::to_string(state) + "-" + name + ".png";
            platform::SavePngFile(path, picture);
        }
        stretch.oursMs = spentMs / kMeasuredFrames;
        stretch.fill = fragments / kMeasuredFrames / (static_cast<double>(kWidth) * kHeight);
        stretch.sdlMs = replay.Replay(recorded);
        stretch.measured = true;
        recorded.clear();
        spentMs = 0.0;
        fragments = 0.0;
        return true;
    }

    bool Finish()
    {
        result.state = state;
        const Stretch& card = result.card;
        const Stretch& play = result.play;
        std::printf("state=%d card_ours_ms=%.3f card_sdl_ms=%.3f card_ratio=%.3f card_fill=%.3f", state, card.oursMs,
                    card.sdlMs, card.Ratio(), card.fill);
        if (play.measured)
            std::printf(" play_ours_ms=%.3f play_sdl_ms=%.3f play_ratio=%.3f play_fill=%.3f", play.oursMs, play.sdlMs,
                        play.Ratio(), play.fill);
        else
            std::printf(" play=none");
        std::printf(" held_frames=%d\n", heldFrames);
        std::fflush(stdout);
        results.push_back(result);
        Restart();
        ++state;
        // Left as the end of a fade leaves a state, so the next one starts as it does in the game,
        // with no tween, dialogue or menu of this one carried over.
        int next = state <= kLastState ? state : GS_QUIT;
        gSceneManager.ApplyStateChange(&next);
        return state <= kLastState;
    }

    void Restart()
    {
        result = StateResult();
        recorded.clear();
        spentMs = 0.0;
        fragments = 0.0;
        settled = 0;
        heldFrames = 0;
        heldOnLine = 0;
        phase = Phase::Settling;
    }

    SdlReplay& replay;
    std::string picturesFolder;
    int state = kFirstState;
    Phase phase = Phase::Settling;
    int settled = 0;
    int heldFrames = 0; // frames between the card's stretch and play's
    int heldOnLine = 0; // frames the dialogue box has waited on its line
    double spentMs = 0.0;
    double fragments = 0.0;
    std::vector<std::vector<GraphicsManager::SceneQuad>> recorded;
    StateResult result;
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

    double playWorst = 0.0;
    double cardWorst = 0.0;
    double fill = 0.0;
    int played = 0;
    for (const StateResult& result : run.results)
    {
        cardWorst = std::max(cardWorst, result.card.Ratio());
        if (!result.play.measured)
            continue;
        playWorst = std::max(playWorst, result.play.Ratio());
        fill += result.play.fill;
        ++played;
    }
    std::printf("levels=%zu play_worst_ratio=%.3f card_worst_ratio=%.3f mean_fill=%.3f\n", run.results.size(),
                playWorst, cardWorst, played ? fill / played : 0.0);
    return 0;
}
