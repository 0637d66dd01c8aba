// GraphicsManager: engine manager (SubsystemId 4), one global object, gGraphicsManager.
// Owns the OpenGL device on the game window, the five screen-size render targets of the post passes
// (scene, object mask, emitter mask, refract, blur), the shaders, the projection and view, and the camera.
// StartUp (fourth in the start order) makes the window and the device; Update (after the scene and
// font managers) eases the blur, updates the camera and computes the view radius culling uses. Each
// frame the game's renderer (game/GameRenderer.cpp) calls CheckDevice, BeginScene,
// gGameObjectManager.DrawWorldLayers and RenderFrame, which runs the mask and post passes, draws the
// layers above 10, then the editors' tweak bars over everything, and presents. The engine reaches it
// only through that renderer.
// Matrices follow the row-vector convention (p' = p * M) with the game's own projection and view;
// only the depth range is turned into GL's, so every position and size in world units holds as the
// game was tuned. It must never draw outside the frame steps above (the splash runs the same ones).
#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/GameObj.h"
#include "engine/Matrix.h"
#include "engine/Renderer.h"
#include "engine/Subsystem.h"
#include "engine/Vector3.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ResourceManager.h"
#include "graphics/TextLayout.h"
#include "platform/GlQuad.h"
#include "platform/GlRenderTarget.h"
#include "platform/GlShader.h"

namespace Camera
{
class Camera;
}

namespace GraphicsManager
{
using Renderer::ObjectListIterator;

using Renderer::kAspect;
using Renderer::kFarPlane;
using Renderer::kFieldOfView;
using Renderer::kNearPlane;
using Renderer::kScreenFixedDistance;
constexpr int kInitialRunLayer = 31;

// A 0xRRGGBB colour as three floats from 0 to 1.
void ColourOf(uint32_t colour, float out[3]);
// The opacity a particle or glyph is drawn with: a full 1 reaches the screen at 225/255.
float ParticleAndTextAlpha(float opacity);

// The pixel offsets the blur's five taps read along each axis at a rate, the same for every pixel
// unless a tap lands within a rounding error of a pixel's edge (exact is then false: which pixel it
// reads may differ from one pixel to the next).
struct BlurTaps
{
    int offsets[5] = {0, 0, 0, 0, 0};
    bool exact = true;

    bool Identity() const;
    int Reach() const;
    bool operator==(const BlurTaps& other) const;
};
BlurTaps BlurTapsFor(float rate);

// Squared distance from the view's centre line to a screen corner on z = 0, for an eye `zoom` units away.
float ViewRadiusSq(float zoom);
// Left-handed perspective and look-at matrices in row-vector form.
Matrix MakePerspectiveMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane);
// The view of the camera looking along +z from (x, y, -distance).
Matrix MakeViewMatrix(float x, float y, float distance);

// A quad of the scene as an object, a particle or a glyph asked for it, before the frame leaves out
// what cannot be seen: its instance, the view it was seen through, its texture type and blend.
struct SceneQuad
{
    platform::QuadInstance quad;
    Matrix viewProjection;
    int textureType = 0;
    bool additive = false;
};

class GraphicsManager : public Subsystem
{
public:
    // Window or device failing: the "ERROR" message box with the reason, then exit code 1.
    void StartUp() override;
    void ShutDown() override;
    void Reserved() override {}
    void Update() override;

    // OpenGL never loses its device, but the window's drawable can change size behind our back (a
    // full-screen switch settles a frame late): the screen-size targets then follow it.
    void CheckDevice();
    void ToggleFullScreen();
    // Releases every texture and the quad, rebuilds the targets at the current size and reloads every
    // texture and sprite description in place; the shaders and the camera survive.
    void ResetDevice();

    // New records owned by the caller; the entry has texture 0 when the image cannot be read.
    ResourceManager::TextureEntry* LoadTexture(const std::string& path);
    ResourceManager::TextureEntry* CreateTexture(const std::string& path, const platform::Image& image);
    void ReleaseTexture(ResourceManager::TextureEntry* entry);
    // Null without a device.
    ResourceManager::MeshInfo* CreateUnitQuad();
    void ReleaseUnitQuad(ResourceManager::MeshInfo* mesh);

    // Starts the tweak bars for an editor and sizes them to the window.
    void InitAntTweakBar();

    // Frame steps, in the order the loop calls them.
    void BeginScene();
    // Draws [first, last), one texture type, in one draw call; see Render.cpp.
    void DrawObjectRun(ObjectListIterator first, ObjectListIterator last, bool maskPass);
    void DrawEffectList(ObjectListIterator first, ObjectListIterator last);
    void RenderFrame();

    // Draws the emitters from the particle system's draw cursor, and the visible text items from the
    // font manager's text cursor, whose layer is below belowLayer; both cursors move past them.
    void FlushEmitters(int belowLayer);
    void FlushText(int belowLayer);
    // One emitter's live particles, in ring order; the mask pass draws them half as large again.
    void DrawEmitter(const Emitter& emitter, bool maskPass);
    void DrawText(TextLayout& layout);

    // Drops a destroyed object's queued mask entry (an overlay object waits a frame for the mask).
    void ForgetMaskObject(const nameGameObj::GameObj* object);

    bool HasDevice() const { return deviceReady; }
    // The next RenderFrame copies the finished back buffer, top row first, into out just before it
    // presents (tests and screenshots).
    void CaptureNextFrame(platform::Image* out) { frameCapture = out; }
    // While out is set, every quad the scene asks for is appended to it (benchmarks replay them).
    void RecordSceneQuads(std::vector<SceneQuad>* out) { sceneQuads = out; }

    Vector3 screenSize;
    float gAlpha = 1.0f;
    float gColor[3] = {1.0f, 1.0f, 1.0f};
    std::list<nameGameObj::GameObj*> objectMaskList;
    // Emitters with distort 1 drawn this frame, for the emitter mask pass; one that is removed
    // before the pass is skipped there.
    std::vector<const Emitter*> emitterMaskList;
    platform::RenderTarget sceneTarget;
    platform::RenderTarget objectMaskTarget;
    platform::RenderTarget emitterMaskTarget;
    platform::RenderTarget refractTarget;
    // The last blurred picture: while the blur holds and the world draws the same quads, only what
    // changed is blurred again.
    platform::RenderTarget blurTarget;
    bool blurOn = false;
    float blurRate = 0.0f;  // the blur shader's strength
    float blurLimit = 0.0f; // ceiling of blurRate while blurOn
    Matrix projection;
    Matrix view;
    Camera::Camera* camera = nullptr;
    float viewRadiusSq = 0.0f;
    bool fullScreen = false;
    bool tweakBarsActive = false;
    ParticleSystem particles;
    int lastRunLayer = kInitialRunLayer;

private:
    // The bars with their questions and dialogs: the last thing drawn, so nothing of the game hides them.
    void DrawTweakBars();
    bool CreateRenderTargets();
    void ReleaseRenderTargets();
    bool CreateShaders(std::string& log);
    void ReleaseShaders();
    void SetRenderStates();
    void ReadScreenSize();

    void SetViewForLayer(int layer);
    // Appends the quad of one object (or particle, glyph) to the pending instances.
    void AddQuad(const Matrix& world, const Matrix& texTransform, const float colour[3], float alpha);
    // The same for a quad of the scene (not a mask's or a post pass's), of the texture type and blend
    // the draw has set up; it is recorded whole and drawn over the part of its texture that shows.
    void AddSceneQuad(const Matrix& world, const Matrix& texTransform, const float colour[3], float alpha);
    // Binds the type's texture (white without an image) for the scene's quads that follow.
    void BindSceneTexture(int type, const ResourceManager::TextureEntry& entry, bool additive);
    void FlushQuads(const platform::ShaderProgram& program);
    void DrawPostQuad(const platform::ShaderProgram& program);
    // Pixels a quad may cover on screen.
    platform::PixelRect QuadPixelRect(const Matrix& worldViewProj) const;
    // Draws the object mask (objects true) or the emitter mask and returns what it covers.
    platform::PixelRect DrawMask(platform::RenderTarget& mask, platform::PixelRect& used, bool objects);
    void Refract(const platform::RenderTarget& mask, float scaleRange, const platform::PixelRect& rect);
    void StartDebugBlur();
    // The blur of the scene target into the back buffer, given the pixels that changed since the
    // last frame: where most did, straight there; else into the blur target over the pixels whose
    // blur reads changed ones, and from there into the back buffer.
    void Blur(const platform::PixelRect& changed);
    void BlurPass(const platform::RenderTarget* into, const platform::PixelRect& rect);
    // Finds the screen-fixed quads that cover whatever lies below them and the part of the screen they
    // leave open; starts clipping to it.
    void FindOpenRect();
    // Whether an object's quad covers what lies below it whole: its texture has no transparency and
    // its opacity is full.
    bool Covers(const nameGameObj::GameObj& object) const;
    // Pixels a recorded quad may cover on screen.
    platform::PixelRect ScreenRect(const SceneQuad& scene) const;
    // Pixels where this frame's world quads may differ from the last frame's.
    platform::PixelRect ChangedWorldRect() const;

    bool deviceReady = false;
    platform::ShaderProgram normalShader;
    platform::ShaderProgram refractShader;
    platform::ShaderProgram blurShader;
    int refractScaleRange = -1;
    int refractPushPerUnit = -1;
    int blurRateLocation = -1;
    unsigned whiteTexture = 0; // bound for a type whose image did not load
    Matrix viewProjection;
    std::vector<platform::QuadInstance> pendingQuads;
    platform::Image* frameCapture = nullptr;
    std::vector<SceneQuad>* sceneQuads = nullptr;
    // This frame's blur, fixed when the scene begins: a blurred frame draws its world straight into
    // the scene target, which the blur reads.
    bool sceneBlurred = false;
    float sceneBlurRate = 0.0f;
    BlurTaps sceneBlurTaps;
    // The world layers' quads of this frame and the last, while a blur runs; whether lastWorldQuads
    // hold the last frame's world, blurred with lastBlurTaps and not refracted, and whether blurTarget
    // holds its blur.
    std::vector<SceneQuad> worldQuads;
    std::vector<SceneQuad> lastWorldQuads;
    bool drawingWorld = false;
    // What the frame draws before the first covering screen-fixed quad (covers) is clipped to the
    // part of the screen those quads leave open (the world, which the post passes read, a margin
    // larger).
    platform::PixelRect openRect;
    const nameGameObj::GameObj* firstCover = nullptr;
    bool clipping = false;
    bool worldKept = false;
    bool blurKept = false;
    BlurTaps lastBlurTaps;
    int sceneTextureType = 0;
    bool sceneAdditive = false;
    ShownTexels sceneShown; // of the texture bound for the scene's quads
    // While a mask is drawn, the pixels its quads cover; and what each mask holds from its last use.
    platform::PixelRect* maskBounds = nullptr;
    platform::PixelRect objectMaskUsed;
    platform::PixelRect emitterMaskUsed;
};
}

extern GraphicsManager::GraphicsManager gGraphicsManager;
