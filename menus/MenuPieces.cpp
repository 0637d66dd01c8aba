/*
 * Builds props and changes drawn objects and volumes for the menu pages. Position and scale are
 * written straight into the object and then flagged, while volumes and fades are handed to
 * managers that carry them on in later frames. StepVolume is pure arithmetic; ChangeVolume applies
 * its result.
 */
#include "menus/MenuPieces.h"

#include <algorithm>

#include "engine/Factory.h"
#include "engine/GameObj.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "graphics/FontManager.h"
#include "graphics/SceneManager.h"
#include "graphics/TextItem.h"

namespace MenuPieces
{
namespace
{
constexpr float kVolumeFadeSpeed = 1.0f; // volume per second, real time
constexpr float kVolumeEndTolerance = 0.001f;
constexpr float kFadeInSpeed = 1.0f; // alpha and volume per second, real time
}

namePropsClass::PropsClass* MakeProp(const std::string& name, int type, int textureType, int layer,
                                     const Vector3& position, const Vector3& scale)
{
    ObjectInfo info = MakeObjectInfo(type, textureType, layer, position, scale, 0.0f, name);
    // The cast gives null if the factory returns nothing or an object of another class.
    return dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &info));
}

void Show(nameGameObj::GameObj* object, bool shown)
{
    object->SetFlag(HIDDEN, !shown);
}

void Place(nameGameObj::GameObj* object, float x, float y)
{
    object->position.x = x;
    object->position.y = y;
    // Without the flag the new position would not reach the drawn transform.
    object->SetFlag(DIRTY, true);
}

void SetScale(nameGameObj::GameObj* object, float x, float y)
{
    object->scale.x = x;
    object->scale.y = y;
    object->SetFlag(DIRTY, true);
}

VolumeLevel StepVolume(float setting, float change)
{
    const float v = setting + change;
    // Ten steps of 0.1 down from 1 can end a hair off 0; the tolerance makes that exactly 0 and
    // muted.
    if (v >= 1.0f - kVolumeEndTolerance)
        return {1.0f, false};
    if (v <= kVolumeEndTolerance)
        return {0.0f, true};
    return {v, false};
}

void ChangeVolume(nameSoundManager::SoundManager::VolumeControl& control, bool& muted, float change)
{
    const VolumeLevel level = StepVolume(control.setting, change);
    control.setting = level.setting;
    muted = level.muted;
    // The tween keeps the address of control.volume, so control must outlive the fade.
    gProcessManager.AddTween(level.setting, kVolumeFadeSpeed, &control.volume, false, false);
}

void FadeInFromBlack()
{
    gSceneManager.FadeInFromBlack(kFadeInSpeed);
    gSceneManager.RestoreMasterVolume(kFadeInSpeed);
}

void RemoveText(TextItem* item)
{
    auto& list = gFontManager.textList;
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}
}
