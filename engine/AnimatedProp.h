// AnimatedPropClass: a prop that can move, whose frames and motion its owner drives (the main menu's
// and the credits' pictures). Owned by the object manager once made with Create; it starts no
// animation of its own.
#pragma once

#include <string>

#include "engine/GameObj.h"
#include "engine/MobileObj.h"

namespace nameAnimatedPropClass
{
class AnimatedPropClass : public nameMobileObj::MobileObj, public nameGameObj::GameObj
{
public:
    AnimatedPropClass(const std::string& name, int textureType, int layer, const Vector3& position,
                      const Vector3& scale, float rotation);

    void Init() override;
    void Free() override;

    // Rotation 0; appended to GameObjectManager::AllObjects, which owns it, then Init'ed.
    static AnimatedPropClass* Create(const std::string& name, int textureType, int layer, const Vector3* position,
                                     const Vector3* scale);
};
}
