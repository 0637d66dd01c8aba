#include "engine/GameObj.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObjectManager.h"
#include "engine/ProcessManager.h"
#include "engine/Renderer.h"

namespace GAME_OBJECT_TYPE
{
const Label kEditorLabels[12] = {
    {1, "NIL"},   {2, "PLATFORM"}, {3, "L1MOON"}, {4, "TYPE_SOULPIECE"}, {5, "Drops"}, {6, "Vesker"},
    {7, "Portrait"}, {8, "Enemy"}, {9, "Bullet"}, {10, "Event"}, {11, "Boss"}, {12, "TYPE_DESTRUCTIBLEOBJ"},
};
}

namespace nameGameObj
{
namespace
{
constexpr int kFirstScreenFixedLayer = 11;
constexpr int kLastScreenFixedLayer = 29;
// Opacity reaches the screen in steps of 1/255: below one step (or below 0) nothing shows.
constexpr float kOpacitySteps = 255.0f;
// Half the screen-fixed view, in units: the eye stands at a fixed distance from the screen plane.
const float kFixedHalfHeight = Renderer::kScreenFixedDistance * std::tan(Renderer::kFieldOfView / 2.0f);
const float kFixedHalfWidth = kFixedHalfHeight * Renderer::kAspect;

// Whether any part of a screen-fixed quad, turned by its rotation, lies inside the view.
bool OnTheFixedScreen(const GameObj& object)
{
    const float c = std::fabs(std::cos(object.rotation));
    const float s = std::fabs(std::sin(object.rotation));
    const float halfX = 0.5f * (std::fabs(object.scale.x) * c + std::fabs(object.scale.y) * s);
    const float halfY = 0.5f * (std::fabs(object.scale.x) * s + std::fabs(object.scale.y) * c);
    return std::fabs(object.position.x) - halfX < kFixedHalfWidth &&
           std::fabs(object.position.y) - halfY < kFixedHalfHeight;
}
}

GameObj::GameObj(int type_, int textureType_, int layer_, const Vector3& scale_, float rotation_)
    : layer(layer_), scale(scale_), rotation(rotation_), type(type_), textureType(textureType_)
{
    gGameObjectManager.AddSpareListEntry();
    UpdateTransform();
    UpdateVisibility();
}

GameObj::~GameObj()
{
    gRenderer.ForgetMaskObject(this);
    gProcessManager.ForgetObject(this);
    gGameObjectManager.DropSpareListEntry();
}

Vector3* GameObj::GetPosition()
{
    SetFlag(DIRTY, true);
    return &position;
}

void GameObj::SetFlag(unsigned bit, bool on)
{
    if (on)
        flags |= 1u << bit;
    else
        flags &= ~(1u << bit);
}

Vector3* GameObj::GetScale()
{
    SetFlag(DIRTY, true);
    return &scale;
}

float* GameObj::GetRotation()
{
    SetFlag(DIRTY, true);
    return &rotation;
}

void GameObj::SetLayer(int layer_)
{
    layer = layer_;
    if (IsFlagSet(IN_DRAW_LIST) && gGameObjectManager.RemoveFromDrawList(this))
        gGameObjectManager.AddToDrawList(this);
}

bool IsVisible(const GameObj& object, float cameraX, float cameraY, float viewRadiusSq)
{
    if (object.IsFlagSet(HIDDEN) || !(object.alpha * kOpacitySteps >= 1.0f))
        return false;
    if (object.layer >= kFirstScreenFixedLayer && object.layer <= kLastScreenFixedLayer)
        return OnTheFixedScreen(object);
    const float s = std::max(object.scale.x, object.scale.y);
    const float dx = cameraX - object.position.x;
    const float dy = cameraY - object.position.y;
    // The margin is the cube of the larger scale: generous for big props, which must not pop.
    return viewRadiusSq > dx * dx + dy * dy - s * s * s;
}

void GameObj::UpdateVisibility()
{
    const Vector3& camera = gRenderer.GetCamera()->position;
    const bool visible = IsVisible(*this, camera.x, camera.y, gRenderer.GetViewRadiusSq());
    const bool listed = IsFlagSet(IN_DRAW_LIST);
    if (visible && !listed)
    {
        gGameObjectManager.AddToDrawList(this);
        gGameObjectManager.RemoveFromCulledList(this);
        SetFlag(IN_DRAW_LIST, true);
    }
    else if (!visible && listed)
    {
        gGameObjectManager.AddToCulledList(this);
        gGameObjectManager.RemoveFromDrawList(this);
        SetFlag(IN_DRAW_LIST, false);
    }
}

void GameObj::UpdateTransform()
{
    // Both matrices are written out in full rather than multiplied from the helpers: this runs for
    // every visible object every frame. The world matrix is the transpose of T * R * S for column
    // vectors (scale, turn about the centre, place); the texture matrix the transpose of
    // T(offset) * S(sx, h).
    if (IsFlagSet(ALWAYS_UPDATE) || IsFlagSet(DIRTY))
    {
        SetFlag(DIRTY, false);
        const float c = std::cos(rotation);
        const float s = std::sin(rotation);
        world = Matrix();
        world.At(0, 0) = c * scale.x;
        world.At(0, 1) = s * scale.x;
        world.At(1, 0) = -s * scale.y;
        world.At(1, 1) = c * scale.y;
        world.At(3, 0) = position.x;
        world.At(3, 1) = position.y;
        world.At(3, 2) = position.z;
    }
    if (IsFlagSet(FIXED_TEXTURE))
        return;
    // A type without a description, or a frame past its table, keeps the previous texture matrix:
    // such an object shows its last good frame instead of reading outside the table.
    const SpriteInfo* info = gRenderer.GetSpriteInfo(textureType);
    if (!info || frame < 0 || static_cast<size_t>(frame) >= info->frameOffsets.size())
        return;
    const float w = info->frameSize.x;
    const float h = info->frameSize.y;
    const Vector3& frameOffset = info->frameOffsets[frame];
    const bool flipped = IsFlagSet(FLIP);
    textureMatrix = Matrix();
    // Flipped, u runs backwards from the frame's right edge: mirrored within the frame.
    textureMatrix.At(0, 0) = flipped ? -w : w;
    textureMatrix.At(1, 1) = h;
    textureMatrix.At(3, 0) = flipped ? w + frameOffset.x : frameOffset.x;
    textureMatrix.At(3, 1) = frameOffset.y;
    textureMatrix.At(3, 2) = flipped ? 0.0f : frameOffset.z;
}
}
