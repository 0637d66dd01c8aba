/*
 * Puts a prop into the manager's lists and takes it out again; Free undoes Init's two
 * registrations in reverse order.
 */
#include "engine/AnimatedProp.h"

#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"

namespace nameAnimatedPropClass
{
AnimatedPropClass::AnimatedPropClass(const std::string& name_, int textureType_, int layer_, const Vector3& position_,
                                     const Vector3& scale_, float rotation_)
    : BaseObj(name_, position_), GameObj(GAME_OBJECT_TYPE::ANIMATED_PROP, textureType_, layer_, scale_, rotation_)
{
}

void AnimatedPropClass::Init()
{
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
}

// Leaves the AllObjects entry that Create made and does not delete the prop.
void AnimatedPropClass::Free()
{
    gGameObjectManager.MobileObjects.remove(this);
    UnlistObject(this);
}

AnimatedPropClass* AnimatedPropClass::Create(const std::string& name, int textureType, int layer,
                                             const Vector3* position, const Vector3* scale)
{
    // Neither pointer may be null, as both are dereferenced here.
    auto* prop = new AnimatedPropClass(name, textureType, layer, *position, *scale, 0.0f);
    gGameObjectManager.AllObjects.push_back(prop);
    prop->Init();
    return prop;
}
}
