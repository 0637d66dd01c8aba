/*
 * Runs a screen in which one particle effect is tuned while it plays. The bar writes into shared
 * settings, and each update either copies them into the live emitter or replaces that emitter when
 * a setting that picks its handlers has changed. Load builds the bar over those settings, Init
 * then creates the emitter, and Free removes it, after which an update returns at once. The
 * buttons work on the same settings and emitter: one restarts the effect, one saves the emitter's
 * own copy, and one reads a file into the settings and restarts.
 */
#include "editors/ParticleEditor.h"

#include <cmath>
#include <limits>

#include "data/ParticleFile.h"
#include "editors/EditorCommon.h"
#include "editors/EditorTables.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/GameObj.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "levels/LevelScript.h"
#include "platform/Events.h"

ParticleConfig gParticleEditSettings;
// The settings as they were when a kind change was last dealt with. HandlersDiffer compares
// against this, so it may lag behind in plain numbers such as speeds.
ParticleConfig gParticleEditPrevious;
// Null outside a visit, between Free and the next Init; the update and the buttons test for that.
Emitter* gParticleEditEmitter = nullptr;
// Kept apart from ParticleConfig, so it is copied to the emitter on its own and is not part of
// what the export is given.
bool gParticleEditDistort = false;
// Read when an emitter is rebuilt. Editing it alone changes nothing until Update_Config is pressed
// or a handler kind changes.
std::uint32_t gParticleEditCount = 10;

namespace
{
// The definition string in ParticleEditorLoad spells this name out again, so the two must stay the
// same.
constexpr const char* kBar = "myBar";
constexpr const char* kEffectName = "test";
constexpr unsigned kFirstEmitterParticles = 50;
constexpr float kDragSpeed = 100.0f;       // units per second towards the mouse
constexpr float kArrowOffset = 30.0f;      // units from the origin
constexpr float kZoomSpeed = 30.0f;        // zoom units per second
const Vector3 kBackdropScale(120.0f, 60.0f, 0.0f);
constexpr int kCityBackground = 52;  // CITYBG1a
constexpr int kCityForeground = 54;  // CITYFG1a

// The effect a designer first sees, so it must be seen: born at one point, the particles keep the speed
// they were born with (pushed away from the emitter they would stay on it), and their starting scales
// stay at or below ScaleHigh, above which the linear scale-out drops them to nothing.
ParticleConfig EditorDefaults()
{
    // Starting from the current settings means that a field not set below, such as Modulation,
    // keeps its value from an earlier visit.
    ParticleConfig config = gParticleEditSettings;
    config.SpawnPosType = SPAWN_POS_TYPE::POINT;
    config.SpawnVelType = SPAWN_VEL_TYPE::ALL_DIRECTION;
    config.UpdateVelType = UPDATE_VEL_TYPE::RAY;
    config.TextureType = TEXTURE_TYPE::CAVEFLARE1;
    config.Layer = 5;
    config.BlendMode = BLEND_TYPE::NORMAL;
    config.Radius = Vector3();
    config.DirectionLow = 0.0f;
    config.DirectionHigh = 0.0f;
    config.SpeedLow = 1.8f;
    config.SpeedHigh = 3.5f;
    config.ParticlePerTick = 20;
    config.TimePerTick = 0.1f;
    config.LifeTime = 1.0f;
    config.ScaleOutBool = true;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = 1.0f;
    config.ScaleLow = 5.0f;
    config.ScaleHigh = 10.0f;
    config.ScaleRate = 0.1f;
    config.OpacityInType = OPACITY_IN_TYPE::LINEAR;
    config.OpacityOutType = OPACITY_OUT_TYPE::LINEAR;
    config.FadeInBool = true;
    config.FadeOutBool = true;
    config.FadeInDur = 1.0f;
    config.FadeInRate = 1.0f;
    config.FadeOutDur = 1.0f;
    config.FadeOutRate = 1.0f;
    config.OpacityMax = 1.0f;
    config.OpacityMin = 0.0f;
    config.OpacityStart = 1.0f;
    config.Gravity = 0.0f;
    return config;
}

// The kinds that pick the emitter's handlers: a change to one of them needs a new emitter.
bool HandlersDiffer(const ParticleConfig& a, const ParticleConfig& b)
{
    // Whatever is not compared here, such as speed or lifetime, reaches the running emitter by
    // Update's plain copy. A new field that selects a handler has to be added, or a change to it
    // would alter the config without rebuilding the emitter.
    return a.SpawnPosType != b.SpawnPosType || a.OpacityInType != b.OpacityInType ||
           a.OpacityOutType != b.OpacityOutType || a.ScaleOutType != b.ScaleOutType ||
           a.SpawnVelType != b.SpawnVelType || a.UpdateVelType != b.UpdateVelType ||
           a.ScaleOutBool != b.ScaleOutBool || a.FadeInBool != b.FadeInBool || a.FadeOutBool != b.FadeOutBool;
}

// The template is stored before the emitter is created, because CreateEmitter is given a name and
// no settings. An emitter already running is not removed here, so UpdateConfigCallback does that
// first; otherwise its pointer would be overwritten and the old effect would stay in the particle
// system.
Emitter* StartEmitter(unsigned particles)
{
    ParticleSystem& system = gGraphicsManager.particles;
    system.templates[kEffectName] = gParticleEditSettings;
    Emitter* emitter = system.CreateEmitter(kEffectName, kEffectName, 0.0f, 0.0f, 0.0f, particles);
    emitter->emitting = true;
    emitter->Emit();
    return emitter;
}

// Clears the pointer together with the removal, so a second call, or an update after Free, finds
// null instead of an emitter that is gone.
void RemoveEmitter()
{
    if (!gParticleEditEmitter)
        return;
    gGraphicsManager.particles.RemoveEmitter(gParticleEditEmitter);
    gParticleEditEmitter = nullptr;
}

// Both backdrops stand at the origin, unrotated and at the same scale; they differ in name, type,
// texture and layer.
namePropsClass::PropsClass* MakeBackdrop(const char* name, int type, int texture, int layer)
{
    return nameLevelScript::CreateLevelProp(MakeObjectInfo(type, texture, layer, Vector3(), kBackdropScale, 0.0f, name));
}

// One row of the bar. The value is an untyped address, so the type beside it must match the
// variable it points to: a float listed as kTweakInt would have its bits read as an integer.
struct Entry
{
    const char* name;
    platform::TweakType type;
    void* value;
    const char* definition;
};

void AddEntries()
{
    // A reference, not a copy: the bar keeps the addresses taken below, so they must belong to the
    // global. Assigning a whole config to it later, as Init does, changes the values in place and
    // the addresses stay good.
    ParticleConfig& c = gParticleEditSettings;
    using platform::TweakBarDefineEnum;
    // The enum types are defined while this array is filled, before the loop adds the first row.
    // The array itself may go when the function returns, since the bar is handed the addresses of
    // globals.
    const Entry entries[] = {
        {"TType", TweakBarDefineEnum("TType", ParticleTextureTable()), &c.TextureType, "label='Texture_Type'"},
        {"TTypeLayer", TweakBarDefineEnum("TTypeLayer", LayerTable()), &c.Layer, "label='Layer'"},
        {"TTypeBlend", TweakBarDefineEnum("TTypeBlend", BlendTable()), &c.BlendMode, "label='Blend_Mode'"},
        {"TTypeSpawnPos", TweakBarDefineEnum("TTypeSpawnPos", SpawnPositionTable()), &c.SpawnPosType,
         "label='Spawn_Pos_Type'"},
        {"TTypeSpawnVel", TweakBarDefineEnum("TTypeSpawnVel", SpawnVelocityTable()), &c.SpawnVelType,
         "label='Spawn_Vel_Type'"},
        {"TTypeUpdateVel", TweakBarDefineEnum("TTypeUpdateVel", UpdateVelocityTable()), &c.UpdateVelType,
         "label='Update_Vel_Type'"},
        {"Color", kTweakColour, &c.Modulation, "label='Color'"},
        {"Distort", kTweakBool, &gParticleEditDistort, "label='Distort'"},
        {"EmmiterRadiusX", kTweakFloat, &c.Radius.x, "step=0.01 label='Emmiter_Radius_X' "},
        {"EmmiterRadiusY", kTweakFloat, &c.Radius.y, "step=0.01 label='Emmiter_Radius_Y' "},
        {"DirectionLow", kTweakFloat, &c.DirectionLow, "min=0.01 step=0.01 label='Direction_Range_min' "},
        {"DirectionHigh", kTweakFloat, &c.DirectionHigh, "min=0.01 step=0.01 label='Direction_Range_max' "},
        {"SpeedLow", kTweakFloat, &c.SpeedLow, "min=0.01 step=0.01 label='Speed_Range_min' "},
        {"SpeedHigh", kTweakFloat, &c.SpeedHigh, "min=0.01 step=0.01 label='Speed_Range_max' "},
        {"ParticlePerTick", kTweakInt, &c.ParticlePerTick, "min=1 step=1 label='Particle_Per_Tick' "},
        {"TimePerTick", kTweakFloat, &c.TimePerTick, "min=0.01 step=0.01 label='Time_Per_Tick' "},
        {"LifeTime", kTweakFloat, &c.LifeTime, "min=0.01 step=0.01 label='Life_Time' "},
        {"Gravity", kTweakFloat, &c.Gravity, "step=0.01 label='Gravity' "},
        {"ScaleOut", kTweakBool, &c.ScaleOutBool, "label='Scale_Out'"},
        {"TTypeScaleOut", TweakBarDefineEnum("TTypeScaleOut", ScaleOutTable()), &c.ScaleOutType,
         "label='Scale_Out_Type_'"},
        {"ScaleOutDuration", kTweakFloat, &c.ScaleOutDur, "step=0.01 label='Scale_Out_Duration' "},
        {"ScaleLow", kTweakFloat, &c.ScaleLow, "min=0.01 step=0.01 label='Scale_Min' "},
        {"ScaleHigh", kTweakFloat, &c.ScaleHigh, "min=0.01 step=0.01 label='Scale_Max' "},
        {"ScaleRate", kTweakFloat, &c.ScaleRate, "min=0.01 step=0.01 label='Scale_Rate' "},
        {"TTypeOpacityIn", TweakBarDefineEnum("TTypeOpacityIn", LinearOnlyTable()), &c.OpacityInType,
         "label='OPACITY_IN_TYPE'"},
        {"TTypeOpacityOut", TweakBarDefineEnum("TTypeOpacityOut", LinearOnlyTable()), &c.OpacityOutType,
         "label='OPACITY_OUT_TYPE'"},
        {"Fade_In", kTweakBool, &c.FadeInBool, "label='Fade_In_Bool'"},
        {"FadeInDuration", kTweakFloat, &c.FadeInDur, "min=0.01 step=0.01 label='Fade_In_Duration' "},
        {"FadeInRate", kTweakFloat, &c.FadeInRate, "min=0.01 step=0.01 label='Fade_In_Rate' "},
        {"Fade_Out", kTweakBool, &c.FadeOutBool, "label='Fade_Out_Bool'"},
        {"FadeOutDuration", kTweakFloat, &c.FadeOutDur, "min=0.01 step=0.01 label='Fade_Out_Duration' "},
        {"FadeOutRate", kTweakFloat, &c.FadeOutRate, "min=0.01 step=0.01 label='Fade_Out_Rate' "},
        {"OpacityLow", kTweakFloat, &c.OpacityMin, "min=0.01 step=0.01 label='Opacity_Min' "},
        {"OpacityHigh", kTweakFloat, &c.OpacityMax, "min=0.01 step=0.01 label='Opacity_Max' "},
        {"OpacityStart", kTweakFloat, &c.OpacityStart, "min=0.01 step=0.01 label='Opacity_Start' "},
        {"NumParticles", kTweakUint, &gParticleEditCount, "min=1 step=1 label='Num_Particles' "},
    };
    for (const Entry& entry : entries)
        platform::TweakBarAddVarRW(kBar, entry.name, entry.type, entry.value, entry.definition);
}
}

// The bar has to exist before it can be defined or filled, so the order is open, create, define,
// add. The buttons come last and follow the settings.
void ParticleEditorLoad()
{
    EditorTweakBarsOpen(true);
    platform::TweakBarNew(kBar);
    platform::TweakBarDefine(" myBar label='Texture Editor Tweak Bar' color='100 100 0' position='10 10' size='320 540'");
    platform::TweakBarDefine("GLOBAL fontsize=3");
    AddEntries();
    platform::TweakBarAddButton(kBar, "UpdateConfig", UpdateConfigCallback, "label='Update_Config'");
    platform::TweakBarAddButton(kBar, "ExportParticle", ExportParticleCallback, "label='Export_Particle'");
    platform::TweakBarAddButton(kBar, "LoadParticle", LoadParticleCallback, "label='Load_Particle'");
}

void ParticleEditorInit()
{
    Camera::Camera* camera = gGraphicsManager.camera;
    camera->followed = nullptr;
    // The level editor hides the system cursor for its own; this editor is worked with the mouse.
    platform::SetCursorVisible(true);
    // Must come before StartEmitter, which copies these settings into the template.
    gParticleEditSettings = EditorDefaults();
    // The first emitter has a ring of its own size, whatever the bar's count says.
    gParticleEditEmitter = StartEmitter(kFirstEmitterParticles);
    // The emitter's copy carries the time source the particle system chose for it.
    gParticleEditSettings = gParticleEditEmitter->config;
    camera->position = Vector3();
    camera->clampToBounds = false;
    EditorFadeIn();
    // Both copies start equal. Otherwise the first update could see a kind change and replace the
    // 50-particle emitter with one of gParticleEditCount particles.
    gParticleEditPrevious = gParticleEditSettings;
    gParticleEditDistort = false;
    // The backdrop's pick circles mean nothing here and would cover the effect.
    ShowCollisionDebugSprites(false);
    gCollisionManager.debugDraw = false;
    gGameStateManager.bgProp = MakeBackdrop("bg", 100, kCityBackground, 0);
    gGameStateManager.fgProp = MakeBackdrop("fg", 101, kCityForeground, 1);
}

// A new SpeedLow of 2.5 is copied into the running emitter, while another ScaleOutType gives a
// fresh emitter and drops the particles in flight.
void ParticleEditorUpdate()
{
    if (!gParticleEditEmitter)
        return;
    if (HandlersDiffer(gParticleEditSettings, gParticleEditPrevious))
    {
        UpdateConfigCallback();
        // Without this the difference would remain and the emitter would be rebuilt on each
        // update. The other branch needs no such line, because the compared fields are equal
        // there.
        gParticleEditPrevious = gParticleEditSettings;
    }
    else
        gParticleEditEmitter->config = gParticleEditSettings;
    // Set after the choice above, so an emitter created in this same update gets the switch too.
    gParticleEditEmitter->distort = gParticleEditDistort ? 1 : 0;

    if (EditorMouseHeld(0))
    {
        const Vector3 mouse = gInputManager.GetMouseWorldPosition();
        Vector3 offset(mouse.x - gParticleEditEmitter->position.x, mouse.y - gParticleEditEmitter->position.y,
                       mouse.z - gParticleEditEmitter->position.z);
        // With the mouse 30 right of and 40 above the emitter the length is 50 and the direction
        // (0.6, 0.8). A time step of 0.02 gives a step of 2, so the emitter moves by (1.2, 1.6).
        // At a length of practically zero the direction stays zero, which avoids a division by
        // zero.
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        Vector3 direction;
        if (length > std::numeric_limits<float>::epsilon())
            direction = Vector3(offset.x / length, offset.y / length, offset.z / length);
        // The time step comes from the effect's config, whereas the zoom below uses gTimeManager.
        const float step = gParticleEditEmitter->config.GetTimeStep() * kDragSpeed;
        gParticleEditEmitter->position.x += direction.x * step;
        gParticleEditEmitter->position.y += direction.y * step;
        gParticleEditEmitter->position.z += direction.z * step;
    }
    // The arrows jump to fixed places and do not add up: LEFT and then UP ends at (0, 30), not at
    // (-30, 30).
    if (EditorKeyPressed(KEY_LEFT))
        gParticleEditEmitter->MoveTo(Vector3(-kArrowOffset, 0.0f, 0.0f));
    if (EditorKeyPressed(KEY_RIGHT))
        gParticleEditEmitter->MoveTo(Vector3(kArrowOffset, 0.0f, 0.0f));
    if (EditorKeyPressed(KEY_UP))
        gParticleEditEmitter->MoveTo(Vector3(0.0f, kArrowOffset, 0.0f));
    if (EditorKeyPressed(KEY_DOWN))
        gParticleEditEmitter->MoveTo(Vector3(0.0f, -kArrowOffset, 0.0f));

    EditorDebugKeys(false);
    Camera::Camera* camera = gGraphicsManager.camera;
    const float zoomStep = static_cast<float>(gTimeManager.deltaTime) * kZoomSpeed;
    if (gInputManager.keys[KEY_MINUS])
        camera->targetZoom += zoomStep;
    if (gInputManager.keys[KEY_EQUALS])
        camera->targetZoom -= zoomStep;
}

void ParticleEditorFree()
{
    RemoveEmitter();
    gGraphicsManager.camera->followed = nullptr;
    EditorTweakBarsClose();
}

// Also called by Update and after a file is loaded. Without an emitter it does nothing, so it
// cannot start an effect before Init or after Free.
void UpdateConfigCallback()
{
    if (!gParticleEditEmitter)
        return;
    gParticleEditEmitter->emitting = false;
    RemoveEmitter();
    gParticleEditEmitter = StartEmitter(gParticleEditCount);
}

// Saves the emitter's copy, so a bar edit that no update has taken over yet is not in the file.
void ExportParticleCallback()
{
    if (gParticleEditEmitter)
        SaveParticleData(gParticleEditEmitter->config);
}

void LoadParticleCallback()
{
    // The file is chosen first; a cancelled dialog leaves the effect and the emitter as they are.
    EditorChooseOpenFile("", [](const std::string& path) {
        LoadParticleData(path, gParticleEditSettings);
        // A loaded effect may use other handlers, so the emitter is rebuilt rather than given the
        // new numbers.
        UpdateConfigCallback();
    });
}
