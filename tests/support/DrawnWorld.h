// A headless test world drawn under a display: the world's frames run as in the game loop and are
// drawn with the graphics manager's own camera (made by StartShippedGraphics) instead of the headless
// world's, with the font manager updated and the level in full view from the first frame.
#pragma once

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/Props.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "platform/Image.h"

template <typename World>
class DrawnWorld : public World
{
protected:
    void SetUp() override
    {
        Camera::Camera* real = gGraphicsManager.camera;
        gGraphicsManager.camera = nullptr;
        World::SetUp();
        delete gGraphicsManager.camera;
        gGraphicsManager.camera = real;
        gEngine.subsystems[SubsystemIds::Font] = &gFontManager;
        // A state's start fades the screen in from black; these levels start in full view.
        gSceneManager.fadeScreen->alpha = 0.0f;
    }

    void TearDown() override
    {
        Camera::Camera* real = gGraphicsManager.camera;
        real->followed = nullptr;
        gGraphicsManager.camera = new Camera::Camera(0.0f, 0.0f, 0.0f);
        World::TearDown();
        gGraphicsManager.camera = real;
    }

    // A frame as the game loop runs it: input, every manager, then the frame drawn (and captured).
    void DrawnFrame(platform::Image* capture = nullptr)
    {
        World::Frame();
        gGraphicsManager.BeginScene();
        gGameObjectManager.DrawWorldLayers();
        if (capture)
            gGraphicsManager.CaptureNextFrame(capture);
        gGraphicsManager.RenderFrame();
    }
};
