#include "engine/AnimatedProp.h"

#include "engine/GameObjectManager.h"

namespace nameAnimatedPropClass
{
AnimatedPropClass::AnimatedPropClass(const std::string& name_, int textureType_, int layer_, const Vector3& position_,
                                     const Vector3& scale_, float rotation_)
    : BaseObj(name_, position_), GameObj(GAME_OBJECT_TYPE::ANIMATED_PROP, textureType_, layer_, scale_, rotation_)
{
}

void AnimatedPropClass::Init()
{
    gGameObjectManager.RegisteredObjects.push_back(this);
    gGameObjectManager.DrawableObjects.push_back(this);
    gGameObjectManager.MobileObjects.push_back(this);
}

void AnimatedPropClass::Free()
{
    gGameObjectManager.RegisteredObjects.remove(this);
    gGameObjectManager.DrawableObjects.remove(this);
    if (IsFlagSet(IN_DRAW_LIST))
        gGameObjectManager.RemoveFromDrawList(this);
    else
        gGameObjectManager.RemoveFromCulledList(this);
    gGameObjectManager.MobileObjects.remove(this);
    gGameObjectManager.AllObjects.remove(this);
}

AnimatedPropClass* AnimatedPropClass::Create(const std::string& name, int textureType, int layer,
                                             const Vector3* position, const Vector3* scale)
{
    auto* prop = new AnimatedPropClass(name, textureType, layer, *position, *scale, 0.0f);
    gGameObjectManager.AllObjects.push_back(prop);
    prop->Init();
    return prop;
}
}
