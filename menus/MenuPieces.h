// Small pieces the title menu, the pause menu and the credits build their pages from: props made
// through the props factory, moving a drawn object, and the volume step of the sound pages.
#pragma once

#include <string>

#include "engine/SoundManager.h"
#include "engine/Vector3.h"

namespace namePropsClass
{
class PropsClass;
}
namespace nameGameObj
{
class GameObj;
}
class TextItem;

namespace MenuPieces
{
constexpr unsigned kRed = 0xC90000;
constexpr unsigned kGreen = 0x32C900;
constexpr unsigned kWhite = 0xFFFFFF;

// A prop made by the "Props" creator (rotation 0); the object manager owns it.
namePropsClass::PropsClass* MakeProp(const std::string& name, int type, int textureType, int layer,
                                     const Vector3& position, const Vector3& scale);
void Show(nameGameObj::GameObj* object, bool shown);
// Moves the object and has its transform rebuilt.
void Place(nameGameObj::GameObj* object, float x, float y);
void SetScale(nameGameObj::GameObj* object, float x, float y);

// A volume setting moved by change (a tenth up or down), clamped to 0..1: at the top the volume is no
// longer muted, at the bottom it is. Settings within a rounding error of an end count as that end.
struct VolumeLevel
{
    float setting = 1.0f;
    bool muted = false;
};
VolumeLevel StepVolume(float setting, float change);
// Applies a step to a volume: its setting and mute flag at once, its current value fading there
// over real time.
void ChangeVolume(nameSoundManager::SoundManager::VolumeControl& control, bool& muted, float change);

// The start of a menu state, out of the black the previous state faded to: the screen and "LOADING"
// clear in a second of real time, and the master volume comes back to its setting unless muted.
void FadeInFromBlack();

// Takes the first entry of item off the font manager's list.
void RemoveText(TextItem* item);
}
