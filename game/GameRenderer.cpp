// The engine's renderer filled by the game: the graphics manager draws and keeps the view, the
// resource manager keeps the sprite descriptions, the scene manager shows titles. The frame's drawing
// steps stand here in the order they run.
#include "engine/GameObjectManager.h"
#include "engine/Renderer.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "graphics/SceneManager.h"

namespace
{
class GameRenderer final : public Renderer::Renderer
{
public:
    void DrawFrame() override
    {
        gGraphicsManager.CheckDevice();
        gGraphicsManager.BeginScene();
        gGameObjectManager.DrawWorldLayers();
        gGraphicsManager.RenderFrame();
    }

    void DrawObjectRun(::Renderer::ObjectListIterator first, ::Renderer::ObjectListIterator last,
                       bool maskPass) override
    {
        gGraphicsManager.DrawObjectRun(first, last, maskPass);
    }

    void ShowAreaTitle(const char* name, unsigned int colour) override { gSceneManager.ShowAreaTitle(name, colour); }

    Camera::Camera* GetCamera() override { return gGraphicsManager.camera; }
    const Vector3& GetScreenSize() override { return gGraphicsManager.screenSize; }
    float GetViewRadiusSq() override { return gGraphicsManager.viewRadiusSq; }

    const SpriteInfo* GetSpriteInfo(int textureType) override { return gResourceManager.GetSpriteInfo(textureType); }

    void ForgetMaskObject(const nameGameObj::GameObj* object) override { gGraphicsManager.ForgetMaskObject(object); }
    void DetachEmitters(const nameBaseObject::BaseObj* object) override { gGraphicsManager.particles.DetachObject(object); }
    void RemoveEmitter(Emitter* emitter) override { gGraphicsManager.particles.RemoveEmitter(emitter); }

    void CaptureNextFrame(platform::Image* out) override { gGraphicsManager.CaptureNextFrame(out); }
};

GameRenderer gameRenderer;
}

Renderer::Renderer& gRenderer = gameRenderer;
