// A drawn object for tests of the object model, the object manager and the renderer: it joins the
// lists a prop joins and leaves them on Free. SpriteWorld gives the tests the camera every drawn
// object needs and clears the manager's lists afterwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "graphics/GraphicsManager.h"

class TestSprite : public nameGameObj::GameObj
{
public:
    TestSprite(int textureType_, int layer_, const Vector3& position_ = Vector3(),
               const Vector3& scale_ = Vector3(1.0f, 1.0f, 0.0f), float rotation_ = 0.0f)
        : BaseObj("TestSprite", position_), GameObj(GAME_OBJECT_TYPE::BACKGROUND_PROP, textureType_, layer_, scale_,
                                                    rotation_)
    {
    }

    void Init() override
    {
        ListObject(this);
    }

    void Free() override
    {
        UnlistObject(this);
    }
};

class SpriteWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gGraphicsManager.camera = new Camera::Camera(0.0f, 0.0f, 0.0f);
        gGraphicsManager.viewRadiusSq = GraphicsManager::ViewRadiusSq(60.0f);
    }

    void TearDown() override
    {
        gGameObjectManager.DestroyAll(true);
        gGameObjectManager.FlushDestroyQueue();
        gGameObjectManager.DrawList.clear();
        gGameObjectManager.CulledList.clear();
        gGameObjectManager.DrawableObjects.clear();
        gGameObjectManager.RegisteredObjects.clear();
        gGameObjectManager.OverlayStart = gGameObjectManager.DrawList.end();
        delete gGraphicsManager.camera;
        gGraphicsManager.camera = nullptr;
    }

    // Made the way a factory makes an object: owned by the manager, then registered.
    TestSprite* Make(int textureType, int layer, const Vector3& position = Vector3(),
                     const Vector3& scale = Vector3(1.0f, 1.0f, 0.0f))
    {
        auto* sprite = new TestSprite(textureType, layer, position, scale);
        gGameObjectManager.AllObjects.push_back(sprite);
        sprite->Init();
        return sprite;
    }
};
