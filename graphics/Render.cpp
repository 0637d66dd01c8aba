// The frame: objects, emitters and text interleaved by layer into the back buffer, the two distortion
// masks, the two refract passes (only inside the masks' rectangles, through the scene target) and the
// blur pass, then the layers above 10 on top, the editors' tweak bars over all of it, and present.
// Every quad of a run of one texture goes out in a single draw, rasterised in order, so the picture is
// the one drawing them one by one gives.
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObjectManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "graphics/GraphicsManager.h"
#include "platform/GlDevice.h"

namespace GraphicsManager
{
namespace
{
constexpr float kMaskGrowth = 1.25f;       // objects are drawn this much larger into the mask
constexpr float kObjectRefractScale = 0.5f;
constexpr float kEmitterRefractScale = 0.02f;
// Texture units a full-strength mask texel pushes at a scale of 1; a push is at most half of it.
constexpr float kRefractPushPerUnit = 0.1f;
constexpr float kOpaque = 255.0f;
constexpr float kDebugBlurRate = 2.0f;
// No layer is ever this low, so the first run of every frame flushes what lies below it.
constexpr int kNoRunYet = INT_MIN;

bool IsScreenFixed(int layer)
{
    return layer >= LAYER_TYPE::FIRST_SCREEN_FIXED && layer <= LAYER_TYPE::LAST_SCREEN_FIXED;
}

// Opacity reaches the screen in steps of 1/255; below 0 is transparent, above 1 is not clamped.
float QuantisedAlpha(float alpha)
{
    if (alpha < 0.0f)
        alpha = 0.0f;
    return static_cast<float>(static_cast<int>(alpha * kOpaque)) / kOpaque;
}

// Exactly the view seen from the screen-fixed distance, so every post pass maps each pixel onto
// itself. A quad a little larger than the view would zoom the world layers slightly at every pass,
// leaving them out of line with the overlay and with the mouse.
Matrix PostQuadWorld()
{
    const float halfHeight = kScreenFixedDistance * std::tan(kFieldOfView / 2.0f);
    Matrix world;
    world[0] = 2.0f * halfHeight * kAspect;
    world[5] = 2.0f * halfHeight;
    return world;
}

bool SameQuad(const SceneQuad& a, const SceneQuad& b)
{
    const platform::QuadInstance& p = a.quad;
    const platform::QuadInstance& q = b.quad;
    return a.textureType == b.textureType && a.additive == b.additive &&
           std::equal(p.world, p.world + 4, q.world) && std::equal(p.placement, p.placement + 4, q.placement) &&
           std::equal(p.texTransform, p.texTransform + 4, q.texTransform) &&
           std::equal(p.texOffset, p.texOffset + 2, q.texOffset) && std::equal(p.colour, p.colour + 4, q.colour) &&
           std::equal(a.viewProjection.m, a.viewProjection.m + 16, b.viewProjection.m);
}

platform::QuadInstance MakeQuadInstance(const Matrix& world, const Matrix& texTransform, const float colour[3],
                                        float alpha)
{
    platform::QuadInstance quad;
    quad.world[0] = world.At(0, 0);
    quad.world[1] = world.At(0, 1);
    quad.world[2] = world.At(1, 0);
    quad.world[3] = world.At(1, 1);
    quad.placement[0] = world.At(3, 0);
    quad.placement[1] = world.At(3, 1);
    quad.placement[2] = world.At(3, 2);
    quad.placement[3] = alpha;
    // Texture coordinates go in as (u, v, 1): the upper-left 3x3, whose third row carries the
    // translation.
    quad.texTransform[0] = texTransform.At(0, 0);
    quad.texTransform[1] = texTransform.At(0, 1);
    quad.texTransform[2] = texTransform.At(1, 0);
    quad.texTransform[3] = texTransform.At(1, 1);
    quad.texOffset[0] = texTransform.At(2, 0);
    quad.texOffset[1] = texTransform.At(2, 1);
    // The tints are whole bytes over 255, so the byte comes back exactly.
    for (int i = 0; i < 3; ++i)
        quad.colour[i] = static_cast<unsigned char>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * kOpaque));
    quad.colour[3] = 0;
    return quad;
}
}

BlurTaps BlurTapsFor(float rate)
{
    // A pixel's centre lies half a pixel into it, and tap i reads (i - 2) * rate pixels away; the
    // texture coordinates carry rounding errors of a thousandth of a pixel or so.
    constexpr double kEdgeMargin = 1.0 / 256.0;
    BlurTaps taps;
    for (int i = 0; i < 5; ++i)
    {
        const double at = 0.5 + (i - 2) * static_cast<double>(rate);
        taps.offsets[i] = static_cast<int>(std::floor(at));
        const double intoPixel = at - std::floor(at);
        if (intoPixel < kEdgeMargin || intoPixel > 1.0 - kEdgeMargin)
            taps.exact = false;
    }
    return taps;
}

bool BlurTaps::Identity() const
{
    return exact && std::all_of(offsets, offsets + 5, [](int offset) { return offset == 0; });
}

int BlurTaps::Reach() const
{
    return std::max(-offsets[0], offsets[4]) + (exact ? 0 : 1);
}

bool BlurTaps::operator==(const BlurTaps& other) const
{
    return exact && other.exact && std::equal(offsets, offsets + 5, other.offsets);
}

void ColourOf(uint32_t colour, float out[3])
{
    out[0] = static_cast<float>((colour >> 16) & 0xFF) / kOpaque;
    out[1] = static_cast<float>((colour >> 8) & 0xFF) / kOpaque;
    out[2] = static_cast<float>(colour & 0xFF) / kOpaque;
}

void GraphicsManager::SetViewForLayer(int layer)
{
    if (IsScreenFixed(layer) || !camera)
        view = MakeViewMatrix(0.0f, 0.0f, kScreenFixedDistance);
    else
        view = MakeViewMatrix(camera->position.x, camera->position.y, camera->zoom);
    MultiplyMatrix(viewProjection, view, projection);
}

void GraphicsManager::AddQuad(const Matrix& world, const Matrix& texTransform, const float colour[3], float alpha)
{
    pendingQuads.push_back(MakeQuadInstance(world, texTransform, colour, alpha));
    if (maskBounds)
    {
        Matrix worldViewProj;
        MultiplyMatrix(worldViewProj, world, viewProjection);
        maskBounds->Include(QuadPixelRect(worldViewProj));
    }
}

void GraphicsManager::AddSceneQuad(const Matrix& world, const Matrix& texTransform, const float colour[3],
                                   float alpha)
{
    if (maskBounds)
    {
        AddQuad(world, texTransform, colour, alpha);
        return;
    }
    platform::QuadInstance quad = MakeQuadInstance(world, texTransform, colour, alpha);
    if (sceneQuads || drawingWorld)
    {
        SceneQuad recorded;
        recorded.quad = quad;
        recorded.viewProjection = viewProjection;
        recorded.textureType = sceneTextureType;
        recorded.additive = sceneAdditive;
        if (sceneQuads)
            sceneQuads->push_back(recorded);
        if (drawingWorld)
            worldQuads.push_back(recorded);
    }
    if (TrimToShown(quad, sceneShown))
        pendingQuads.push_back(quad);
}

void GraphicsManager::BindSceneTexture(int type, const ResourceManager::TextureEntry& entry, bool additive)
{
    platform::BindTexture(0, entry.texture ? entry.texture : whiteTexture, platform::SamplerFilter::Nearest);
    sceneTextureType = type;
    sceneAdditive = additive;
    sceneShown = entry.texture ? entry.shown : ShownTexels();
}

platform::PixelRect GraphicsManager::QuadPixelRect(const Matrix& worldViewProj) const
{
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    const platform::PixelRect screen{0, 0, width, height};
    float left = 1.0f;
    float right = -1.0f;
    float bottom = 1.0f;
    float top = -1.0f;
    for (const float x : {-0.5f, 0.5f})
    {
        for (const float y : {-0.5f, 0.5f})
        {
            const float w = x * worldViewProj.At(0, 3) + y * worldViewProj.At(1, 3) + worldViewProj.At(3, 3);
            if (w <= 0.0f)
                return screen; // a corner behind the eye: assume it may cover anything
            const float ndcX = (x * worldViewProj.At(0, 0) + y * worldViewProj.At(1, 0) + worldViewProj.At(3, 0)) / w;
            const float ndcY = (x * worldViewProj.At(0, 1) + y * worldViewProj.At(1, 1) + worldViewProj.At(3, 1)) / w;
            left = std::min(left, ndcX);
            right = std::max(right, ndcX);
            bottom = std::min(bottom, ndcY);
            top = std::max(top, ndcY);
        }
    }
    // One pixel of margin for rounding; the pass reads nothing outside the screen.
    platform::PixelRect rect;
    rect.x0 = std::max(0, static_cast<int>(std::floor((left + 1.0f) * 0.5f * width)) - 1);
    rect.x1 = std::min(width, static_cast<int>(std::ceil((right + 1.0f) * 0.5f * width)) + 1);
    rect.y0 = std::max(0, static_cast<int>(std::floor((bottom + 1.0f) * 0.5f * height)) - 1);
    rect.y1 = std::min(height, static_cast<int>(std::ceil((top + 1.0f) * 0.5f * height)) + 1);
    return rect;
}

platform::PixelRect GraphicsManager::ScreenRect(const SceneQuad& scene) const
{
    Matrix world;
    world.At(0, 0) = scene.quad.world[0];
    world.At(0, 1) = scene.quad.world[1];
    world.At(1, 0) = scene.quad.world[2];
    world.At(1, 1) = scene.quad.world[3];
    world.At(3, 0) = scene.quad.placement[0];
    world.At(3, 1) = scene.quad.placement[1];
    world.At(3, 2) = scene.quad.placement[2];
    Matrix worldViewProj;
    MultiplyMatrix(worldViewProj, world, scene.viewProjection);
    return QuadPixelRect(worldViewProj);
}

void GraphicsManager::FlushQuads(const platform::ShaderProgram& program)
{
    if (pendingQuads.empty())
        return;
    auto found = gResourceManager.meshes.find(ResourceManager::kUnitQuadMesh);
    if (found != gResourceManager.meshes.end() && found->second)
    {
        platform::UseShaderProgram(program);
        platform::DrawQuadInstances(found->second->quad, pendingQuads.data(), pendingQuads.size(), viewProjection.m);
    }
    pendingQuads.clear();
}

void GraphicsManager::BeginScene()
{
    lastRunLayer = kNoRunYet;
    // A blur reads the same pixels for a whole range of rates; one whose taps all read the pixel
    // itself leaves the picture as it is. The blur strength is this frame's, before the keys.
    sceneBlurRate = blurRate;
    sceneBlurTaps = BlurTapsFor(sceneBlurRate);
    sceneBlurred = sceneBlurRate > 0.0f && !sceneBlurTaps.Identity();
    // The world layers go straight into the back buffer, or into the scene target the blur reads;
    // the refraction copies out only what it reads, so a plain frame costs no full-screen pass.
    platform::BindRenderTarget(sceneBlurred ? &sceneTarget : nullptr, static_cast<int>(screenSize.x),
                               static_cast<int>(screenSize.y));
    platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 1.0f);
    platform::SetBlendNormal();
    // Only a blurred frame compares its world with the last one's.
    drawingWorld = sceneBlurred;
    worldQuads.clear();
    FindOpenRect();
}

void GraphicsManager::DrawObjectRun(ObjectListIterator first, ObjectListIterator last, bool maskPass)
{
    if (first == last)
        return;
    const nameGameObj::GameObj* head = *first;
    const int layer = head->layer;
    // The mask pass never flushes: emitters and text belong on the screen, not in a mask.
    if (!maskPass && layer != lastRunLayer)
    {
        lastRunLayer = layer;
        FlushEmitters(layer);
        FlushText(layer);
    }
    if (!maskPass && head->effectKind == 1)
        objectMaskList.push_back(*first);
    // From the first covering run on, everything is drawn whole again.
    if (!maskPass && clipping && !nameGameObjectManager::DrawsBefore(head, firstCover))
    {
        clipping = false;
        platform::ClearScissor();
    }

    // A type the store has never heard of draws nothing; one whose image failed draws untextured.
    const ResourceManager::TextureEntry* entry = gResourceManager.GetTextureEntry(head->textureType);
    if (!entry)
        return;
    BindSceneTexture(head->textureType, *entry, false);
    SetViewForLayer(layer);

    // A run whose quads all cover what lies below them needs no blend.
    bool covering = !maskPass && entry->texture && entry->opaque;
    for (auto entry = first; entry != last; ++entry)
    {
        const nameGameObj::GameObj* object = *entry;
        if (!maskPass)
        {
            gAlpha = QuantisedAlpha(object->alpha);
            ColourOf(object->colour, gColor);
            covering = covering && gAlpha >= 1.0f;
        }
        Matrix texTransform = object->textureMatrix;
        texTransform.At(2, 0) = texTransform.At(3, 0);
        texTransform.At(2, 1) = texTransform.At(3, 1);
        if (maskPass)
        {
            Matrix world = object->world;
            world[0] *= kMaskGrowth;
            world[5] *= kMaskGrowth;
            AddQuad(world, texTransform, gColor, gAlpha);
        }
        else
        {
            AddSceneQuad(object->world, texTransform, gColor, gAlpha);
        }
    }
    if (covering)
        platform::SetBlendOff();
    FlushQuads(normalShader);
    if (covering)
        platform::SetBlendNormal();
}

void GraphicsManager::DrawEffectList(ObjectListIterator first, ObjectListIterator last)
{
    while (first != last)
    {
        auto runEnd = std::next(first);
        while (runEnd != last && (*runEnd)->textureType == (*first)->textureType)
            ++runEnd;
        DrawObjectRun(first, runEnd, true);
        first = runEnd;
    }
}

void GraphicsManager::StartDebugBlur()
{
    blurOn = true;
    blurRate = kDebugBlurRate;
}

void GraphicsManager::ForgetMaskObject(const nameGameObj::GameObj* object)
{
    objectMaskList.remove(const_cast<nameGameObj::GameObj*>(object));
}

void GraphicsManager::DrawPostQuad(const platform::ShaderProgram& program)
{
    SetViewForLayer(LAYER_TYPE::FIRST_SCREEN_FIXED);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    AddQuad(PostQuadWorld(), Matrix(), white, 1.0f);
    FlushQuads(program);
}

platform::PixelRect GraphicsManager::DrawMask(platform::RenderTarget& mask, platform::PixelRect& used, bool objects)
{
    platform::PixelRect drawn;
    const bool anything = objects ? !objectMaskList.empty() : !emitterMaskList.empty();
    if (!anything)
        return drawn;
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    platform::BindRenderTarget(&mask, width, height);
    // Only what a frame drew can be non-zero, and only this frame's drawing is read back.
    if (!used.Empty())
    {
        platform::SetScissor(used);
        platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 0.0f);
        platform::ClearScissor();
    }
    maskBounds = &drawn;
    if (objects)
    {
        gAlpha = 1.0f;
        gColor[0] = gColor[1] = gColor[2] = 1.0f;
        DrawEffectList(objectMaskList.begin(), objectMaskList.end());
    }
    else
    {
        for (const Emitter* emitter : emitterMaskList)
        {
            if (particles.Contains(emitter))
                DrawEmitter(*emitter, true);
        }
    }
    maskBounds = nullptr;
    used = drawn;
    return drawn;
}

void GraphicsManager::Refract(const platform::RenderTarget& mask, float scaleRange, const platform::PixelRect& rect)
{
    // Outside the mask the scene comes through unchanged, so only the mask's rectangle is refracted,
    // into the refract target, and copied back into the scene.
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    platform::BindRenderTarget(&refractTarget, width, height);
    platform::SetScissor(rect);
    platform::BindTexture(0, sceneTarget.texture, platform::SamplerFilter::Linear);
    platform::BindTexture(1, mask.texture, platform::SamplerFilter::Nearest);
    platform::UseShaderProgram(refractShader);
    platform::SetUniformFloat(refractScaleRange, scaleRange);
    platform::SetUniformFloat(refractPushPerUnit, kRefractPushPerUnit);
    DrawPostQuad(refractShader);
    platform::ClearScissor();
    platform::BindTexture(0, 0, platform::SamplerFilter::Nearest);
    platform::CopyPixels(&refractTarget, &sceneTarget, rect, width, height);
}

bool GraphicsManager::Covers(const nameGameObj::GameObj& object) const
{
    const ResourceManager::TextureEntry* entry = gResourceManager.GetTextureEntry(object.textureType);
    return entry && entry->texture && entry->opaque && QuantisedAlpha(object.alpha) >= 1.0f;
}

void GraphicsManager::FindOpenRect()
{
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    openRect = platform::PixelRect{0, 0, width, height};
    firstCover = nullptr;
    clipping = false;
    // While the first start-up loads, the overlay is not drawn, so nothing covers the splash.
    if (gResourceManager.firstStartUp)
        return;
    // Upright screen-fixed quads only, as cinematic bars and fades are: the pixels wholly inside one,
    // a pixel short of its edges.
    Matrix fixedViewProjection;
    MultiplyMatrix(fixedViewProjection, MakeViewMatrix(0.0f, 0.0f, kScreenFixedDistance), projection);
    for (const nameGameObj::GameObj* object : gGameObjectManager.DrawList)
    {
        if (!IsScreenFixed(object->layer) || object->world.At(0, 1) != 0.0f || object->world.At(1, 0) != 0.0f ||
            !Covers(*object))
            continue;
        Matrix worldViewProj;
        MultiplyMatrix(worldViewProj, object->world, fixedViewProjection);
        const float w = worldViewProj.At(3, 3);
        const float halfX = std::fabs(0.5f * worldViewProj.At(0, 0) / w);
        const float halfY = std::fabs(0.5f * worldViewProj.At(1, 1) / w);
        const float centreX = worldViewProj.At(3, 0) / w;
        const float centreY = worldViewProj.At(3, 1) / w;
        platform::PixelRect inside;
        inside.x0 = static_cast<int>(std::ceil((centreX - halfX + 1.0f) * 0.5f * width)) + 1;
        inside.x1 = static_cast<int>(std::floor((centreX + halfX + 1.0f) * 0.5f * width)) - 1;
        inside.y0 = static_cast<int>(std::ceil((centreY - halfY + 1.0f) * 0.5f * height)) + 1;
        inside.y1 = static_cast<int>(std::floor((centreY + halfY + 1.0f) * 0.5f * height)) - 1;
        if (inside.Empty())
            continue;
        if (!firstCover)
            firstCover = object;
        // A cover that spans the open part one way takes its end off the other way.
        const bool acrossX = inside.x0 <= openRect.x0 && inside.x1 >= openRect.x1;
        const bool acrossY = inside.y0 <= openRect.y0 && inside.y1 >= openRect.y1;
        if (acrossX && inside.y0 <= openRect.y0)
            openRect.y0 = std::max(openRect.y0, inside.y1);
        else if (acrossX && inside.y1 >= openRect.y1)
            openRect.y1 = std::min(openRect.y1, inside.y0);
        else if (acrossY && inside.x0 <= openRect.x0)
            openRect.x0 = std::max(openRect.x0, inside.x1);
        else if (acrossY && inside.x1 >= openRect.x1)
            openRect.x1 = std::min(openRect.x1, inside.x0);
    }
    clipping = firstCover != nullptr;
    if (!clipping)
        return;
    if (openRect.Empty())
        openRect = platform::PixelRect();
    // The world is drawn as far beyond the open part as the blur and the refraction read.
    platform::PixelRect world;
    if (!openRect.Empty())
    {
        world = openRect;
        const int margin = BlurTapsFor(sceneBlurRate).Reach() + 1 +
                           static_cast<int>(std::ceil(0.5f * kObjectRefractScale * kRefractPushPerUnit * width)) + 1;
        world.x0 = std::max(0, world.x0 - margin);
        world.y0 = std::max(0, world.y0 - margin);
        world.x1 = std::min(width, world.x1 + margin);
        world.y1 = std::min(height, world.y1 + margin);
    }
    platform::SetScissor(world);
}

platform::PixelRect GraphicsManager::ChangedWorldRect() const
{
    // Quads are compared in draw order; past the first one added or dropped every later pair differs,
    // which only costs blurring more than needed.
    platform::PixelRect changed;
    const size_t common = std::min(worldQuads.size(), lastWorldQuads.size());
    for (size_t i = 0; i < common; ++i)
    {
        if (SameQuad(worldQuads[i], lastWorldQuads[i]))
            continue;
        changed.Include(ScreenRect(worldQuads[i]));
        changed.Include(ScreenRect(lastWorldQuads[i]));
    }
    for (size_t i = common; i < worldQuads.size(); ++i)
        changed.Include(ScreenRect(worldQuads[i]));
    for (size_t i = common; i < lastWorldQuads.size(); ++i)
        changed.Include(ScreenRect(lastWorldQuads[i]));
    return changed;
}

void GraphicsManager::BlurPass(const platform::RenderTarget* into, const platform::PixelRect& rect)
{
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    platform::BindRenderTarget(into, width, height);
    platform::SetScissor(rect);
    platform::BindTexture(0, sceneTarget.texture, platform::SamplerFilter::Nearest);
    platform::BindTexture(1, 0, platform::SamplerFilter::Nearest);
    platform::UseShaderProgram(blurShader);
    platform::SetUniformFloat(blurRateLocation, sceneBlurRate);
    DrawPostQuad(blurShader);
    platform::ClearScissor();
    platform::BindTexture(0, 0, platform::SamplerFilter::Nearest);
}

void GraphicsManager::Blur(const platform::PixelRect& changed)
{
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    const platform::PixelRect screen{0, 0, width, height};
    // Past three quarters of the screen, keeping the blur costs more than it saves.
    const long changedArea = changed.Empty() ? 0L : static_cast<long>(changed.x1 - changed.x0) * (changed.y1 - changed.y0);
    // Under covering quads only the open part is blurred, and nothing is kept.
    if (clipping)
    {
        if (!openRect.Empty())
            BlurPass(nullptr, openRect);
        else
            platform::BindRenderTarget(nullptr, width, height);
        blurKept = false;
        return;
    }
    if (changedArea * 4 > 3L * width * height)
    {
        BlurPass(nullptr, screen);
        blurKept = false;
        return;
    }
    // A blurred pixel reads the scene as far as the taps reach.
    const int reach = sceneBlurTaps.Reach();
    platform::PixelRect redo = changed;
    if (!blurKept)
    {
        redo = screen;
    }
    else if (!redo.Empty())
    {
        redo.x0 = std::max(0, redo.x0 - reach);
        redo.y0 = std::max(0, redo.y0 - reach);
        redo.x1 = std::min(width, redo.x1 + reach);
        redo.y1 = std::min(height, redo.y1 + reach);
    }
    if (!redo.Empty())
        BlurPass(&blurTarget, redo);
    platform::CopyPixels(&blurTarget, nullptr, screen, width, height);
    blurKept = true;
}

void GraphicsManager::RenderFrame()
{
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    FlushEmitters(LAYER_TYPE::FIRST_SCREEN_FIXED);
    FlushText(LAYER_TYPE::FIRST_SCREEN_FIXED);
    drawingWorld = false;
    // The masks and passes set their own scissors.
    if (clipping)
        platform::ClearScissor();

    const platform::PixelRect objectRect = DrawMask(objectMaskTarget, objectMaskUsed, true);
    objectMaskList.clear();
    const platform::PixelRect emitterRect = DrawMask(emitterMaskTarget, emitterMaskUsed, false);
    emitterMaskList.clear();

    // The scene is refracted through the object mask, then through the emitter mask, and blurred; a
    // pass that would change nothing is left out.
    const platform::PixelRect screen{0, 0, width, height};
    platform::PixelRect refracted = objectRect;
    refracted.Include(emitterRect);
    // Where the taps hold and the world drew what it drew last frame, the last blur still holds but
    // where it changed. A refraction changes pixels no quad names, so it changes the whole screen.
    platform::PixelRect changed = screen;
    if (sceneBlurred && worldKept && sceneBlurTaps == lastBlurTaps && refracted.Empty())
        changed = ChangedWorldRect();
    if (!sceneBlurred && !refracted.Empty())
    {
        // The refraction reads the scene no further from its rectangle than the strongest push.
        const float reach = 0.5f * std::max(kObjectRefractScale, kEmitterRefractScale) * kRefractPushPerUnit;
        platform::PixelRect read = refracted;
        read.x0 = std::max(0, read.x0 - static_cast<int>(std::ceil(reach * width)) - 1);
        read.x1 = std::min(width, read.x1 + static_cast<int>(std::ceil(reach * width)) + 1);
        read.y0 = std::max(0, read.y0 - static_cast<int>(std::ceil(reach * height)) - 1);
        read.y1 = std::min(height, read.y1 + static_cast<int>(std::ceil(reach * height)) + 1);
        platform::CopyPixels(nullptr, &sceneTarget, read, width, height);
    }
    if (!objectRect.Empty())
        Refract(objectMaskTarget, kObjectRefractScale, objectRect);
    if (!emitterRect.Empty())
        Refract(emitterMaskTarget, kEmitterRefractScale, emitterRect);
    if (sceneBlurred)
    {
        Blur(changed);
        worldKept = refracted.Empty();
        lastBlurTaps = sceneBlurTaps;
        std::swap(worldQuads, lastWorldQuads);
    }
    else
    {
        worldKept = false;
        if (!refracted.Empty())
            platform::CopyPixels(&sceneTarget, nullptr, refracted, width, height);
        else
            platform::BindRenderTarget(nullptr, width, height);
    }
    if (clipping)
        platform::SetScissor(openRect);
    // A debug key: full blur from the next frame on, easing back out once blurOn is cleared.
    if (gInputManager.IsKeyTriggered(KEY_Y))
        StartDebugBlur();

    // While the first start-up is still loading only the splash draws, and it has no overlay objects.
    if (!gResourceManager.firstStartUp)
        gGameObjectManager.DrawOverlayLayers();
    FlushEmitters(INT_MAX);
    FlushText(INT_MAX);

    if (clipping)
    {
        clipping = false;
        platform::ClearScissor();
    }
    DrawTweakBars();
    if (gInputManager.IsKeyTriggered(KEY_U))
        StartDebugBlur();
    if (frameCapture)
    {
        platform::ReadRenderTarget(width, height, *frameCapture);
        frameCapture = nullptr;
    }
    platform::PresentFrame();
}
}
