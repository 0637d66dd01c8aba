// GameObj: everything needed to draw one textured quad: texture type and animation frame, colour and
// alpha, scale, rotation, layer, the world and texture matrices, and the GAMEOBJ_FLAG bits.
// Abstract: the concrete classes supply Init, Free and GetPosition (which must mark the transform
// dirty, as GameObj::GetPosition does). The visibility test moves the object between the object
// manager's draw list and culled list; the transform rebuild runs for visible objects once a frame.
// Constructing one needs the camera (made by GraphicsManager::StartUp).
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "engine/BaseObj.h"
#include "engine/Matrix.h"

// Bit numbers in GameObj::flags. Bits 0 to 5 mean the same in every class; 6 and up belong to the class.
enum GAMEOBJ_FLAG : unsigned
{
    HIDDEN = 0,        // never visible, never drawn
    FLIP = 1,          // texture mirrored horizontally
    DIRTY = 2,         // world matrix must be rebuilt
    IN_DRAW_LIST = 3,  // kept by UpdateVisibility only
    FIXED_TEXTURE = 4, // the owner sets the texture matrix itself
    ALWAYS_UPDATE = 5, // rebuild the world matrix every frame (tweens write fields directly)
};

// GameObj::type, stored in level and type-record files; carried and saved, acted on only by the editor.
namespace GAME_OBJECT_TYPE
{
enum : int
{
    NIL = 1,
    PLATFORM = 2,
    L1MOON = 3,
    TYPE_SOULPIECE = 4,
    DROPS = 5,
    VESKER = 6,
    PORTRAIT = 7,
    ENEMY = 8,
    BULLET = 9,
    EVENT = 10,
    BOSS = 11,
    TYPE_DESTRUCTIBLEOBJ = 12,
    MENU_PICTURE = 13,
    BACKGROUND_PROP = 100,
    FOREGROUND_PROP = 101,
    MIDDLEGROUND_PROP = 102,
    FULL_SCREEN_PICTURE = 200,
    COLLISION_BOX_SPRITE = 201,
    LINE_SHAPE = 203,
    COLLISION_CIRCLE_SPRITE = 204,
    EDITOR_CURSOR = 205,
    HUD_SPRITE = 206,
    ANIMATED_PROP = 207,
    PROMPT_PICTURE = 300,
    PLACEHOLDER = 999,
};

struct Label
{
    int value;
    const char* label;
};
// The twelve values the level editor names, in its order.
extern const Label kEditorLabels[12];
}

namespace nameGameObj
{
class GameObj : public virtual nameBaseObject::BaseObj
{
public:
    GameObj(int type_, int textureType_, int layer_, const Vector3& scale_, float rotation_);
    // Also drops a mask entry the renderer may still hold for the object, and its animation and
    // tweens, whichever way it was destroyed.
    ~GameObj() override;

    Vector3* GetPosition() override;

    void SetFlag(unsigned bit, bool on);
    bool IsFlagSet(unsigned bit) const { return (flags >> bit) & 1u; }
    Vector3* GetScale();
    float* GetRotation();
    // Keeps the draw list sorted: an object in it is taken out and inserted at its new place.
    void SetLayer(int layer_);

    void UpdateVisibility();
    void UpdateTransform();

    // What the visibility test reads comes first, together at the head of the object: it runs for
    // every drawable object every frame, most of them hidden, and should touch one cache line each.
    uint32_t flags = 1u << DIRTY;
    float alpha = 1.0f;
    int layer;
    Vector3 scale;
    float rotation;
    // 1: also drawn into the distortion mask of the refraction pass.
    int effectKind = 0;
    int type;
    int textureType;
    int frame = 0;
    uint32_t colour = 0xFFFFFF;
    std::string animationName = "idle";
    Matrix world;
    Matrix textureMatrix;

    // Which of the object manager's draw and culled lists holds the object, and where: written by the
    // manager alone, so that moving the object between them or taking it out needs no search.
    enum class DrawListing : unsigned char
    {
        NONE,
        DRAWN,
        CULLED,
    };
    DrawListing listing = DrawListing::NONE;
    std::list<GameObj*>::iterator listEntry;
};

// The visibility rule on its own: an alpha too faint to show (below 1/255) or hidden is never
// visible; layers 11 to 29 are screen-fixed and visible when any part lies on the screen; otherwise
// the object must lie inside the view radius, widened by the cube of its larger scale.
bool IsVisible(const GameObj& object, float cameraX, float cameraY, float viewRadiusSq);
}
