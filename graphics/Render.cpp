// The frame: objects, emitters and text interleaved by layer into the scene target, the two
// distortion masks, two refract passes and the blur pass into the back buffer, then the layers above
// 10 on top, and present. Every quad of a run of one texture goes out in a single instanced draw;
// instances are rasterised in order, so the picture is the one drawing them one by one would give.
#include <climits>

#include "engine/Camera.h"
#include "engine/GameObjectManager.h"
#include "graphics/GraphicsManager.h"
#include "platform/GlDevice.h"

namespace GraphicsManager
{
namespace
{
constexpr float kMaskGrowth = 1.25f;       // objects are drawn this much larger into the mask
constexpr float kObjectRefractScale = 0.5f;
constexpr float kEmitterRefractScale = 0.02f;
constexpr float kPostQuadWidth = 80.0f;    // a little over the 79.5 x 49.7 units seen from 60 away
constexpr float kPostQuadHeight = 50.0f;
constexpr float kOpaque = 255.0f;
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

Matrix PostQuadWorld()
{
    Matrix world;
    world[0] = kPostQuadWidth;
    world[5] = kPostQuadHeight;
    return world;
}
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
    platform::QuadInstance quad;
    Matrix worldViewProj;
    MultiplyMatrix(worldViewProj, world, viewProjection);
    for (int i = 0; i < 16; ++i)
        quad.worldViewProj[i] = worldViewProj[i];
    // Texture coordinates go in as (u, v, 1): the upper-left 3x3, whose third row carries the
    // translation.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            quad.texTransform[3 * row + column] = texTransform.At(row, column);
    quad.colour[0] = colour[0];
    quad.colour[1] = colour[1];
    quad.colour[2] = colour[2];
    quad.alpha = alpha;
    pendingQuads.push_back(quad);
}

void GraphicsManager::FlushQuads(const platform::ShaderProgram& program)
{
    if (pendingQuads.empty())
        return;
    auto found = gResourceManager.meshes.find(ResourceManager::kUnitQuadMesh);
    if (found != gResourceManager.meshes.end() && found->second)
    {
        platform::UseShaderProgram(program);
        platform::DrawQuadInstances(found->second->quad, pendingQuads.data(), pendingQuads.size());
    }
    pendingQuads.clear();
}

void GraphicsManager::BeginScene()
{
    lastRunLayer = kNoRunYet;
    platform::BindRenderTarget(&sceneTarget, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 1.0f);
    platform::SetBlendNormal();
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

    const unsigned texture = gResourceManager.GetTexture(head->textureType);
    platform::BindTexture(0, texture ? texture : whiteTexture, platform::SamplerFilter::Nearest);
    SetViewForLayer(layer);

    for (auto entry = first; entry != last; ++entry)
    {
        const nameGameObj::GameObj* object = *entry;
        if (!maskPass)
        {
            gAlpha = QuantisedAlpha(object->alpha);
            ColourOf(object->colour, gColor);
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
            AddQuad(object->world, texTransform, gColor, gAlpha);
        }
    }
    FlushQuads(normalShader);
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

void GraphicsManager::RenderFrame()
{
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    FlushEmitters(LAYER_TYPE::FIRST_SCREEN_FIXED);
    FlushText(LAYER_TYPE::FIRST_SCREEN_FIXED);

    platform::BindRenderTarget(&objectMaskTarget, width, height);
    platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 0.0f);
    gAlpha = 1.0f;
    gColor[0] = gColor[1] = gColor[2] = 1.0f;
    DrawEffectList(objectMaskList.begin(), objectMaskList.end());
    objectMaskList.clear();

    platform::BindRenderTarget(&emitterMaskTarget, width, height);
    platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 0.0f);
    for (const Emitter* emitter : emitterMaskList)
    {
        if (particles.Contains(emitter))
            DrawEmitter(*emitter, true);
    }
    emitterMaskList.clear();

    platform::BindRenderTarget(&refractTarget, width, height);
    platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 0.0f);
    platform::BindTexture(0, sceneTarget.texture, platform::SamplerFilter::Linear);
    platform::BindTexture(1, objectMaskTarget.texture, platform::SamplerFilter::Nearest);
    platform::UseShaderProgram(refractShader);
    platform::SetUniformFloat(refractScaleRange, kObjectRefractScale);
    DrawPostQuad(refractShader);

    platform::BindRenderTarget(&sceneTarget, width, height);
    platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 0.0f);
    platform::BindTexture(0, refractTarget.texture, platform::SamplerFilter::Linear);
    platform::BindTexture(1, emitterMaskTarget.texture, platform::SamplerFilter::Nearest);
    platform::UseShaderProgram(refractShader);
    platform::SetUniformFloat(refractScaleRange, kEmitterRefractScale);
    DrawPostQuad(refractShader);

    platform::BindRenderTarget(nullptr, width, height);
    platform::ClearRenderTarget(0.0f, 0.0f, 0.0f, 0.0f);
    platform::BindTexture(0, sceneTarget.texture, platform::SamplerFilter::Nearest);
    platform::BindTexture(1, 0, platform::SamplerFilter::Nearest);
    platform::UseShaderProgram(blurShader);
    platform::SetUniformFloat(blurRateLocation, blurRate);
    DrawPostQuad(blurShader);

    // While the first start-up is still loading only the splash draws, and it has no overlay objects.
    if (!gResourceManager.firstStartUp)
        gGameObjectManager.DrawOverlayLayers();
    FlushEmitters(INT_MAX);
    FlushText(INT_MAX);

    if (frameCapture)
    {
        platform::ReadRenderTarget(width, height, *frameCapture);
        frameCapture = nullptr;
    }
    platform::PresentFrame();
}
}
