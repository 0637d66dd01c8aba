/*
 * Builds and tears down the window, the device and the resources drawing needs, and keeps the
 * screen-size ones matched to the drawable. StartUp works in order of dependence: window, device,
 * screen size, targets, camera, shaders. CheckDevice and ResetDevice both release the targets,
 * read the new size into screenSize and create them again, since CreateRenderTargets takes its
 * size from there. The texture functions also clear worldKept, which stops a blur kept from
 * earlier frames being reused after its source pictures changed.
 */
#include "graphics/GraphicsManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/TimeManager.h"
#include "engine/Window.h"
#include "platform/GlDevice.h"
#include "platform/GlTexture.h"
#include "platform/MessageBox.h"
#include "platform/TweakBar.h"
#include "platform/Window.h"

namespace GraphicsManager
{
namespace
{
constexpr const char* kVertexShader = "./bin/shaders/normal_vertex.vsh";
constexpr const char* kNormalPixelShader = "./bin/shaders/normal_pixel.psh";
constexpr const char* kRefractPixelShader = "./bin/shaders/refract_pixel.psh";
constexpr const char* kBlurPixelShader = "./bin/shaders/blur_pixel.psh";
constexpr float kBlurFallRate = 1.5f; // the blur fades out faster than it comes in

// Configured window size; a missing setting is reported and gives 1280 x 720, never a zero-size window.
void ConfiguredSize(int& width, int& height)
{
    width = static_cast<int>(gEngine.GetConfigFloat("screenWidth", 1280.0f));
    height = static_cast<int>(gEngine.GetConfigFloat("screenHeight", 720.0f));
}

// Ends the process from inside StartUp, so the steps after a failed one can rely on what came
// before.
[[noreturn]] void FailStartUp(const std::string& text)
{
    platform::ShowMessageBox("ERROR", text);
    std::exit(1);
}
}

float ViewRadiusSq(float zoom)
{
    // Half the view's height at the distance of z = 0. With a 90 degree field, zoom 10 and aspect
    // 1.5 the halves are 10 and 15, giving 325; staying squared saves a root.
    const float halfHeight = zoom * std::tan(kFieldOfView / 2.0f);
    const float halfWidth = halfHeight * kAspect;
    return halfWidth * halfWidth + halfHeight * halfHeight;
}

Matrix MakePerspectiveMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane)
{
    const float yScale = 1.0f / std::tan(fieldOfView / 2.0f);
    const float xScale = yScale / aspect;
    Matrix m;
    m.At(0, 0) = xScale;
    m.At(1, 1) = yScale;
    // Together with (3, 2) and the divide by w, this maps the near plane to depth 0 and the far
    // plane to 1. For planes 1 and 101 the terms are 1.01 and -1.01: z = 1 gives 0, and z = 101
    // gives 101 / 101 = 1.
    m.At(2, 2) = farPlane / (farPlane - nearPlane);
    // Copies the view-space z into w, so the later divide shrinks things with distance.
    m.At(2, 3) = 1.0f;
    m.At(3, 2) = -nearPlane * farPlane / (farPlane - nearPlane);
    m.At(3, 3) = 0.0f;
    return m;
}

Matrix MakeViewMatrix(float x, float y, float distance)
{
    Matrix m;
    // The world moves opposite to the eye: a point at (x, y, 0) ends up straight ahead, at the
    // given distance.
    m.At(3, 0) = -x;
    m.At(3, 1) = -y;
    m.At(3, 2) = distance;
    return m;
}

void GraphicsManager::StartUp()
{
    fullScreen = gEngine.GetConfigInt("fullScreen", 0) == 1;
    blurOn = false;
    blurRate = 0.0f;

    int width = 0;
    int height = 0;
    ConfiguredSize(width, height);
    if (!CreateAppWindow(fullScreen, static_cast<float>(width), static_cast<float>(height)))
        std::exit(1);
    std::string error;
    if (!platform::CreateGlDevice(error))
        FailStartUp("The OpenGL 3.3 device could not be created: " + error);
    deviceReady = true;
    // Must come before CreateRenderTargets, and reads the drawable's real size, which may differ
    // from the configured one.
    ReadScreenSize();
    // A single opaque white texel leaves a quad's own colour unchanged when the two are
    // multiplied.
    whiteTexture = [] {
        platform::Image white;
        white.width = white.height = 1;
        white.pixels = {255, 255, 255, 255};
        return platform::CreateTexture(white);
    }();
    if (!CreateRenderTargets())
        FailStartUp("The render targets could not be created: " + platform::TakeGlErrors());
    camera = new Camera::Camera(0.0f, 0.0f, 0.0f);
    SetRenderStates();
    std::string log;
    if (!CreateShaders(log))
        FailStartUp(log);
}

void GraphicsManager::ShutDown()
{
    platform::TweakBarTerminate();
    tweakBarsActive = false;
    // Everything made on the device is released before DestroyGlDevice, while its context still
    // exists.
    ReleaseRenderTargets();
    ReleaseShaders();
    platform::DeleteTexture(whiteTexture);
    whiteTexture = 0;
    delete camera;
    camera = nullptr;
    platform::DestroyGlDevice();
    deviceReady = false;
}

void GraphicsManager::Update()
{
    // Real time keeps the blur easing at the same pace when game time is slowed or stopped. A rate
    // of 0.3 takes 0.3 seconds to build up and 0.2 to fade.
    const float realDt = static_cast<float>(gTimeManager.realDeltaTime);
    // No clamping: the last step may pass the limit, or 0, by one frame's worth.
    if (blurOn && blurLimit > blurRate)
        blurRate += realDt;
    if (!blurOn && blurRate > 0.0f)
        blurRate -= kBlurFallRate * realDt;
    if (camera)
    {
        // The camera moves first, so the radius below uses this frame's zoom.
        camera->Update();
        // From the camera's zoom rather than whichever view the last draw left, so objects near the
        // origin are not culled while a screen-fixed layer was drawn last.
        viewRadiusSq = ViewRadiusSq(camera->zoom);
    }
    particles.UpdateAll();
}

void GraphicsManager::ReadScreenSize()
{
    int width = 0;
    int height = 0;
    platform::GetDrawableSize(width, height);
    screenSize = Vector3(static_cast<float>(width), static_cast<float>(height), 0.0f);
}

bool GraphicsManager::CreateRenderTargets()
{
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    // New targets hold anything: the masks are cleared whole before their first use.
    objectMaskUsed = emitterMaskUsed = platform::PixelRect{0, 0, width, height};
    // The chain stops at the first target that fails, leaving the later ones uncreated.
    return platform::CreateRenderTarget(sceneTarget, width, height) &&
           platform::CreateRenderTarget(objectMaskTarget, width, height) &&
           platform::CreateRenderTarget(emitterMaskTarget, width, height) &&
           platform::CreateRenderTarget(refractTarget, width, height) &&
           platform::CreateRenderTarget(blurTarget, width, height);
}

void GraphicsManager::ReleaseRenderTargets()
{
    platform::ReleaseRenderTarget(sceneTarget);
    platform::ReleaseRenderTarget(objectMaskTarget);
    platform::ReleaseRenderTarget(emitterMaskTarget);
    platform::ReleaseRenderTarget(refractTarget);
    platform::ReleaseRenderTarget(blurTarget);
    // The kept picture lived in blurTarget, so the next blur has to start from nothing.
    worldKept = false;
}

bool GraphicsManager::CreateShaders(std::string& log)
{
    // Stops at the first program that fails to build, with log passed to each build for the
    // reason.
    if (!platform::BuildShaderProgram(kVertexShader, kNormalPixelShader, normalShader, log) ||
        !platform::BuildShaderProgram(kVertexShader, kRefractPixelShader, refractShader, log) ||
        !platform::BuildShaderProgram(kVertexShader, kBlurPixelShader, blurShader, log))
        return false;
    // The samplers read texture units 0 (the picture) and 1 (the mask).
    for (const platform::ShaderProgram* program : {&normalShader, &refractShader, &blurShader})
    {
        // A uniform is set on the program in use, so each program is bound before its samplers are
        // assigned.
        platform::UseShaderProgram(*program);
        platform::SetUniformInt(platform::UniformLocation(*program, "picture"), 0);
        platform::SetUniformInt(platform::UniformLocation(*program, "mask"), 1);
    }
    // Locations belong to one linked program, so they must be looked up again if the shaders are
    // ever rebuilt.
    refractScaleRange = platform::UniformLocation(refractShader, "scale_range");
    refractPushPerUnit = platform::UniformLocation(refractShader, "push_per_unit");
    blurRateLocation = platform::UniformLocation(blurShader, "blur_rate");
    return true;
}

void GraphicsManager::ReleaseShaders()
{
    platform::ReleaseShaderProgram(normalShader);
    platform::ReleaseShaderProgram(refractShader);
    platform::ReleaseShaderProgram(blurShader);
}

void GraphicsManager::SetRenderStates()
{
    platform::SetBlendNormal();
    projection = MakePerspectiveMatrix(kFieldOfView, kAspect, kNearPlane, kFarPlane);
    view = MakeViewMatrix(0.0f, 0.0f, kScreenFixedDistance);
    // View comes before projection because points are row vectors multiplied from the left; this
    // product must be renewed whenever either matrix changes.
    MultiplyMatrix(viewProjection, view, projection);
}

void GraphicsManager::CheckDevice()
{
    if (!deviceReady)
        return;
    int width = 0;
    int height = 0;
    platform::GetDrawableSize(width, height);
    // A drawable without area, as a minimised window can report, keeps the old targets instead of
    // asking for empty ones. An unchanged size returns here too, so the usual frame costs one
    // query.
    if (width <= 0 || height <= 0 || (width == static_cast<int>(screenSize.x) && height == static_cast<int>(screenSize.y)))
        return;
    ReleaseRenderTargets();
    ReadScreenSize();
    if (tweakBarsActive)
        platform::TweakBarWindowSize(width, height);
    if (!CreateRenderTargets())
        std::printf("reset failed");
}

void GraphicsManager::ToggleFullScreen()
{
    fullScreen = !fullScreen;
    int width = 0;
    int height = 0;
    ConfiguredSize(width, height);
    // The configured size is passed in both directions; the targets are then sized from what the
    // drawable actually reports, inside ResetDevice.
    platform::SetWindowFullScreen(fullScreen, width, height);
    ResetDevice();
}

void GraphicsManager::ResetDevice()
{
    ReleaseRenderTargets();
    ReadScreenSize();
    if (tweakBarsActive)
        platform::TweakBarWindowSize(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    // All textures go before StartUp loads them again. CheckDevice skips this step, as textures do
    // not depend on the screen size.
    gResourceManager.ReleaseAll();
    gResourceManager.StartUp();
    if (!CreateRenderTargets())
        std::printf("reset device failed");
    // Leaves the view at the screen-fixed distance until a draw selects another.
    SetRenderStates();
}

ResourceManager::TextureEntry* GraphicsManager::LoadTexture(const std::string& path)
{
    platform::Image image;
    // The result is not tested here: CreateTexture takes the image as it is and reports failure
    // through texture 0.
    platform::LoadImageFile(path, image);
    return CreateTexture(path, image);
}

ResourceManager::TextureEntry* GraphicsManager::CreateTexture(const std::string& path, const platform::Image& image)
{
    // A texture made or dropped may change what a type shows, which the kept blur cannot see.
    worldKept = false;
    auto* entry = new ResourceManager::TextureEntry;
    entry->path = path;
    entry->texture = platform::CreateTexture(image);
    if (entry->texture)
    {
        entry->width = image.width;
        entry->height = image.height;
        entry->opaque = true;
        // Alpha is every fourth byte from index 3, so two texels are checked at bytes 3 and 7. The
        // first value below 255 ends the scan and marks the texture as not opaque.
        for (size_t alpha = 3; alpha < image.pixels.size() && entry->opaque; alpha += 4)
            entry->opaque = image.pixels[alpha] == 255;
        entry->shown = ShownTexelsOf(image);
    }
    return entry;
}

void GraphicsManager::ReleaseTexture(ResourceManager::TextureEntry* entry)
{
    if (!entry)
        return;
    worldKept = false;
    platform::DeleteTexture(entry->texture);
    delete entry;
}

ResourceManager::MeshInfo* GraphicsManager::CreateUnitQuad()
{
    if (!deviceReady)
        return nullptr;
    auto* mesh = new ResourceManager::MeshInfo;
    // On failure the record is freed here, so the caller gets either a complete mesh or null.
    if (!platform::CreateQuadMesh(mesh->quad))
    {
        delete mesh;
        return nullptr;
    }
    return mesh;
}

void GraphicsManager::ReleaseUnitQuad(ResourceManager::MeshInfo* mesh)
{
    if (!mesh)
        return;
    // Once the device is gone its buffers went with it, so only the record is left to free.
    if (deviceReady)
        platform::ReleaseQuadMesh(mesh->quad);
    delete mesh;
}

void GraphicsManager::InitAntTweakBar()
{
    std::string error;
    if (!platform::TweakBarInit(error))
    {
        platform::ShowMessageBox("ERROR", error);
        return;
    }
    // Size changes are passed on only while the bars are active, so they need the current size
    // when they start.
    platform::TweakBarWindowSize(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    // Set only after a successful start; until then drawing and resizing skip the bars.
    tweakBarsActive = true;
}

void GraphicsManager::DrawTweakBars()
{
    if (!tweakBarsActive)
        return;
    std::string error;
    if (!platform::TweakBarDraw(error))
        platform::ShowMessageBox("ERROR", error);
}
}
