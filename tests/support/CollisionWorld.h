// A world for tests of the collision meshes, props and effects: the camera every drawn object needs
// (SpriteWorld), a frame time of 1/60 s, and afterwards every object, mesh, animation and tween gone
// and the collision groups back to their start-up state.
#pragma once

#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"
#include "support/TestSprite.h"

// A named object to fasten meshes to; it joins no list.
class MeshOwner : public nameBaseObject::BaseObj
{
public:
    explicit MeshOwner(const std::string& name_, const Vector3& position_ = Vector3()) : BaseObj(name_, position_) {}
    void Init() override {}
    void Free() override {}
};

class CollisionWorld : public SpriteWorld
{
protected:
    void SetUp() override
    {
        SpriteWorld::SetUp();
        gTimeManager.deltaTime = gTimeManager.realDeltaTime = 1.0 / 60.0;
        broadPhaseMinPairs = gCollisionManager.broadPhaseMinPairs;
    }

    void TearDown() override
    {
        gGameObjectManager.DestroyAll(true);
        gGameObjectManager.FlushDestroyQueue();
        gCollisionManager.ShutDown();
        for (CollisionGroup& group : gCollisionManager.groups)
            group.active = true;
        gCollisionManager.debugDraw = true;
        gCollisionManager.broadPhaseMinPairs = broadPhaseMinPairs;
        gProcessManager.animations.clear();
        gProcessManager.tweens.clear();
        SpriteWorld::TearDown();
    }

private:
    std::size_t broadPhaseMinPairs = 0;
};
