// Renderer (gRenderer): what the engine asks of the side of the game that draws, defined here so the
// engine never reaches above itself. The game's wiring fills it with the graphics, resource and scene
// managers (game/GameRenderer.cpp) before anything runs. The loop draws each frame through it; the
// objects read the view they are culled against, hand the object manager's runs to it and have it
// forget them when they go; the animation steps read sprite descriptions from it; the replay asks it
// for the next finished frame. It must never be called before main starts.
#pragma once

#include <list>

#include "engine/SpriteInfo.h"
#include "engine/Vector3.h"

class Emitter;

namespace Camera
{
class Camera;
}
namespace nameBaseObject
{
class BaseObj;
}
namespace nameGameObj
{
class GameObj;
}
namespace platform
{
struct Image;
}

namespace Renderer
{
// The fixed view: a field of view of pi/4 at aspect 1.6 whatever the window's shape, 1 to 180 units.
constexpr float kFieldOfView = 3.14159265f / 4.0f;
constexpr float kAspect = 1.6f;
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 180.0f;
constexpr float kScreenFixedDistance = 60.0f; // eye distance of the screen-fixed view

using ObjectListIterator = std::list<nameGameObj::GameObj*>::iterator;

class Renderer
{
public:
    // The drawing of one frame, after the update: every layer, the post passes, the tweak bars over
    // all of it, and the present.
    virtual void DrawFrame() = 0;
    // Draws [first, last), one texture type, in one draw call.
    virtual void DrawObjectRun(ObjectListIterator first, ObjectListIterator last, bool maskPass) = 0;
    // A title across the screen, as a level shows its area's name.
    virtual void ShowAreaTitle(const char* name, unsigned int colour) = 0;

    // The camera every view is built from; null before the graphics start.
    virtual Camera::Camera* GetCamera() = 0;
    // The window's size in pixels (x, y).
    virtual const Vector3& GetScreenSize() = 0;
    // Squared radius of the view around the camera, which culling measures against.
    virtual float GetViewRadiusSq() = 0;

    // Null for a type without a description.
    virtual const SpriteInfo* GetSpriteInfo(int textureType) = 0;

    // An object leaving the draw list or going away: its queued mask entry is dropped.
    virtual void ForgetMaskObject(const nameGameObj::GameObj* object) = 0;
    // An object going away: emitters attached to it let go of it.
    virtual void DetachEmitters(const nameBaseObject::BaseObj* object) = 0;
    virtual void RemoveEmitter(Emitter* emitter) = 0;

    // The next frame's finished picture is copied into out just before it is presented.
    virtual void CaptureNextFrame(platform::Image* out) = 0;

protected:
    ~Renderer() = default;
};
}

extern Renderer::Renderer& gRenderer;
