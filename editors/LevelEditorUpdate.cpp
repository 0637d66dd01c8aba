// The level editor's frame: the cursor follows the mouse, the keys work, and then one of the three
// modes runs: drawing collision lines, placing objects, or picking, dragging and editing what is placed.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "data/LevelLoader.h"
#include "data/TypeRecords.h"
#include "editors/EditorCommon.h"
#include "editors/LevelEditor.h"
#include "enemies/Enemy.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/ShapeSprite.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "platform/Events.h"
#include "player/Player.h"

namespace
{
using nameBaseObject::BaseObj;
using nameGameObj::GameObj;

constexpr float kTwoPi = 6.2831855f;
constexpr float kWheelTurn = 0.17453294f / kTwoPi; // ten degrees a notch, as a share of a turn
constexpr float kZoomSpeed = 50.0f;                 // zoom units per second
constexpr float kPanSpeed = 30.0f;                  // units per second
constexpr float kPullDistance = 25.0f;              // the camera follows a cursor this far away
constexpr float kNoGravity = 0.0f;
constexpr float kGravity = -180.0f;
constexpr int kTopLayer = 14;
constexpr int kFirstEditorType = 100; // backdrops, the cursor and the HUD are never picked

int gDragStartX = 0, gDragStartY = 0;
Vector3 gDragStartCamera;
// The press being held began on empty space: only such a drag moves the camera, so one that began
// on an object and left it never starts from an old press.
bool gDraggingCamera = false;

Camera::Camera& TheCamera()
{
    return *gGraphicsManager.camera;
}

void PullCamera()
{
    Camera::Camera& camera = TheCamera();
    const Vector3 cursor = gEditorMouseCursor->position;
    const float dx = cursor.x - camera.position.x;
    const float dy = cursor.y - camera.position.y;
    if (std::sqrt(dx * dx + dy * dy) <= kPullDistance)
        return;
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    camera.position.x += dx * dt;
    camera.position.y += dy * dt;
}

void TurnByWheel()
{
    Rotation = std::clamp(Rotation + gInputManager.wheelDelta * kWheelTurn, 0.0f, 1.0f);
}

void DrawLines()
{
    PullCamera();
    if (gEditorLineStarted)
    {
        gEditorLineEnd = gEditorMouseCursor->position;
        DeleteTempLine();
        gLineStart = gEditorLineStart;
        gLineEnd = gEditorLineEnd;
        gEditorTempLine = CreateLineShape("tempLine");
    }
    if (EditorMousePressed(0))
    {
        gEditorLineStarted = !gEditorLineStarted;
        if (gEditorLineStarted)
        {
            gEditorLineStart = gInputManager.keys[KEY_Z] ? gEditorLineEnd : gEditorMouseCursor->position;
            return;
        }
        gEditorLineEnd = gEditorMouseCursor->position;
        CollMesh_Line* line =
            gCollisionManager.CreateCollMesh_Line(gGameStateManager.levelLineProp, gEditorLineStart, gEditorLineEnd);
        AddTo_CollisionGroup(line, COLLISION_GROUP::GROUND);
        AddTo_CollisionGroup(line, COLLISION_GROUP::EDITOR_PICK);
        gCollisionManager.levelLines.push_back(line);
        gEditorLineStart = gEditorLineEnd;
        gEditorLineStarted = true;
    }
    else if (EditorMousePressed(1))
    {
        gEditorLineEnd = gEditorLineStart;
        gEditorLineStart = Vector3();
        gEditorLineStarted = false;
        DeleteTempLine();
    }
}

// The placeholder's type, texture, layer, rotation and place (a block's scale too) go into a record.
void FillFromCursor(EnemyInfo& record)
{
    nameEnemy::FillEnemyInfoFromCursor(record);
}

template <typename Record>
void FillFromCursor(Record& record)
{
    record.GameObjType = gEditorCursorObject->type;
    record.TextureType = gEditorCursorObject->textureType;
    record.LayerType = gEditorCursorObject->layer;
    record.Rotation = gEditorCursorObject->rotation;
    record.Position = gEditorCursorObject->position;
    if constexpr (std::is_same_v<Record, DestructInfo>)
        record.Scale = gEditorCursorObject->scale;
}

// A copy of the kind's record filled from the placeholder: the kind's own record stays as every other
// spawn of it expects. A kind without a record or a creator is refused with the report.
template <typename Record>
BaseObj* PlaceFromRecord(std::map<std::string, Record>& table, const char* factory, const char* refusal,
                         std::list<BaseObj*>& kindList)
{
    auto known = table.find(ObjectName);
    auto creators = FactoryRegistry.find(factory);
    if (known == table.end() || creators == FactoryRegistry.end() || creators->second->count(ObjectName) == 0)
    {
        EditorReport(refusal);
        return nullptr;
    }
    Record record = known->second;
    FillFromCursor(record);
    BaseObj* object = CreateFromFactory(factory, record.Name, &record);
    if (!object)
    {
        EditorReport(refusal);
        return nullptr;
    }
    if (auto* drawn = dynamic_cast<GameObj*>(object))
        drawn->SetFlag(FLIP, flipHorizontal);
    kindList.push_back(object);
    gGameStateManager.levelObjects.push_back(object);
    return object;
}

void Place()
{
    TurnByWheel();
    GameObj& placeholder = *gEditorCursorObject;
    placeholder.name = ObjectName;
    placeholder.type = GameObjectType;
    placeholder.position = gEditorMouseCursor->position;
    placeholder.scale = Vector3(ScaleX, ScaleY, 0.0f);
    placeholder.rotation = Rotation * kTwoPi;
    placeholder.SetLayer(LayerType);
    placeholder.SetFlag(FLIP, flipHorizontal);
    placeholder.SetFlag(DIRTY, true);
    const SpriteInfo* sprite = gResourceManager.GetSpriteInfo(placeholder.textureType);
    if (EditorKeyPressed(KEY_RIGHT_BRACKET) && sprite && placeholder.frame < sprite->frameCount - 1)
        ++placeholder.frame;
    if (EditorKeyPressed(KEY_LEFT_BRACKET) && placeholder.frame > 0)
        --placeholder.frame;
    if (!EditorMousePressed(0))
        return;
    auto& game = gGameStateManager;
    switch (GameObjectType)
    {
    case GAME_OBJECT_TYPE::ENEMY:
        if (BaseObj* enemy = PlaceFromRecord(gEnemyInfoTable, "EnemyFactory",
                                             "Factory does not contain this enemy type!", game.levelEnemies))
        {
            game.startPositions[enemy] = placeholder.position;
            HoldEnemyStill(enemy);
        }
        return;
    case GAME_OBJECT_TYPE::EVENT:
        PlaceFromRecord(gEventInfoTable, "EventObjFactory", "Factory does not contain this event type!",
                        game.levelEvents);
        return;
    case GAME_OBJECT_TYPE::TYPE_DESTRUCTIBLEOBJ:
        PlaceFromRecord(gDestructInfoTable, "DestructibleObjFactory",
                        "Factory does not contain this destruct obj type!", game.levelDestructibles);
        return;
    default:
        break;
    }
    game.propInfo = MakeObjectInfoFromObject();
    auto* prop = dynamic_cast<GameObj*>(CreateFromFactory("PropsFactory", "Props", &game.propInfo));
    if (!prop)
        return;
    prop->SetFlag(FLIP, flipHorizontal);
    prop->frame = placeholder.frame;
    game.levelObjects.push_back(prop);
}

// Every prop carries a pick circle, the menus', HUD's and effects' pieces that stay from state to
// state too: only what the level holds (and its player) may be picked, moved or deleted here.
bool IsPartOfTheLevel(const GameObj* object)
{
    const auto& game = gGameStateManager;
    if (object == game.player)
        return true;
    // An export takes enemies, event objects and blocks out of the object list; their own lists keep them.
    for (const std::list<BaseObj*>* list : {&game.levelObjects, &game.levelEnemies, &game.levelEvents, &game.levelDestructibles})
        if (std::find(list->begin(), list->end(), object) != list->end())
            return true;
    return false;
}

// Of the level's objects the cursor touches, the one drawn in front, as the designer sees it (the
// first touched of those drawn alike); none when it touches only lines or what is no part of the level.
GameObj* PieceUnderCursor(const std::vector<CollMesh_Base*>& contacts)
{
    GameObj* front = nullptr;
    for (CollMesh_Base* contact : contacts)
    {
        auto* drawn = dynamic_cast<GameObj*>(contact->object);
        if (drawn && drawn->type < kFirstEditorType && IsPartOfTheLevel(drawn) &&
            (!front || nameGameObjectManager::DrawsBefore(front, drawn)))
            front = drawn;
    }
    return front;
}

void Select()
{
    const std::vector<CollMesh_Base*> contacts =
        gEditorMouseCursor->circle->GetContactsInGroup(COLLISION_GROUP::EDITOR_PICK);
    // The hover is what the cursor is on now, so the piece pressed is the piece that moves or takes
    // the keypad's layer; only a held press keeps what it took, so a drag never changes hands on the
    // way and one begun on empty space or a line takes nothing along.
    if (!EditorMouseHeld(0))
        gEditorHovered = PieceUnderCursor(contacts);
    Camera::Camera& camera = TheCamera();
    if (EditorMousePressed(0))
        gDraggingCamera = contacts.empty();
    else if (!EditorMouseHeld(0))
        gDraggingCamera = false;
    if (contacts.empty())
    {
        gEditorHovered = nullptr;
        gProcessManager.SetAnimation(gEditorMouseCursor, "idle");
        if (EditorMousePressed(0))
        {
            gEditorSelected = nullptr;
            ScaleX = ScaleY = 10.0f;
            Rotation = 0.0f;
            platform::GetCursorPosition(gDragStartX, gDragStartY);
            gDragStartCamera = camera.position;
        }
        else if (EditorMouseHeld(0) && gDraggingCamera)
        {
            int x = 0, y = 0;
            platform::GetCursorPosition(x, y);
            const float k = camera.zoom / 500.0f;
            camera.position.x = gDragStartCamera.x + (gDragStartX - x) * k;
            camera.position.y = gDragStartCamera.y - (gDragStartY - y) * k;
        }
        if (gEditorSelected)
        {
            gEditorSelected->scale = Vector3(ScaleX, ScaleY, 0.0f);
            TurnByWheel();
            gEditorSelected->rotation = Rotation * kTwoPi;
            gEditorSelected->SetFlag(FLIP, flipHorizontal);
            gEditorSelected->SetLayer(LayerType);
            gEditorSelected->SetFlag(DIRTY, true);
        }
        return;
    }
    gProcessManager.SetAnimation(gEditorMouseCursor, "collided");
    if (EditorMouseHeld(0))
    {
        if (gEditorHovered)
        {
            gEditorHovered->position = gEditorMouseCursor->position;
            gEditorHovered->SetFlag(DIRTY, true);
            ScaleX = gEditorHovered->scale.x;
            ScaleY = gEditorHovered->scale.y;
            Rotation = gEditorHovered->rotation / kTwoPi;
            LayerType = gEditorHovered->layer;
            flipHorizontal = gEditorHovered->IsFlagSet(FLIP);
            gEditorSelected = gEditorHovered;
        }
        PullCamera();
    }
    if (gEditorSelected)
    {
        TurnByWheel();
        gEditorSelected->rotation = Rotation * kTwoPi;
        gEditorSelected->SetFlag(DIRTY, true);
    }
}

void DeleteKey()
{
    auto& game = gGameStateManager;
    if (EditorKeyPressed(KEY_DELETE))
    {
        if (game.player)
            gStateManager.activeMachines.remove(game.player->stateMachine);
        if (gEditorSelected && gEditorSelected->type < kFirstEditorType && gEditorSelected->type != GAME_OBJECT_TYPE::VESKER)
        {
            BaseObj* chosen = gEditorSelected;
            game.levelEnemies.remove(chosen);
            game.levelEvents.remove(chosen);
            game.levelDestructibles.remove(chosen);
            game.startPositions.erase(chosen);
            game.levelObjects.remove(chosen);
            gEditorSelected = nullptr;
            gEditorHovered = nullptr;
            gGameObjectManager.QueueDestroy(chosen);
        }
        else if (!gEditorSelected)
        {
            const auto lines = gEditorMouseCursor->circle->GetContactsByName("fg", COLLISION_GROUP::EDITOR_PICK);
            for (CollMesh_Base* contact : lines)
            {
                auto line = std::find(gCollisionManager.levelLines.begin(), gCollisionManager.levelLines.end(), contact);
                if (line == gCollisionManager.levelLines.end())
                    continue;
                gCollisionManager.levelLines.erase(line);
                DestroyCollMesh(contact);
                break;
            }
        }
    }
    if (EditorKeyReleased(KEY_DELETE))
        if (namePlayer::Player* player = gGameObjectManager.FindPlayer(kPlayerObjectName))
            gStateManager.ActivateStateMachine(player->stateMachine);
}

void Keys()
{
    Camera::Camera& camera = TheCamera();
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    if (EditorKeyPressed(KEY_G))
        gGameObjectManager.Gravity = gGameObjectManager.Gravity == kGravity ? kNoGravity : kGravity;
    if (gInputManager.keys[KEY_MINUS])
        camera.targetZoom += dt * kZoomSpeed;
    if (gInputManager.keys[KEY_EQUALS])
        camera.targetZoom -= dt * kZoomSpeed;
    if (EditorKeyPressed(KEY_2))
    {
        camera.followed = nullptr;
        camera.position = Vector3();
    }
    if (EditorKeyPressed(KEY_3))
        camera.followed = gGameStateManager.player;
    if (EditorKeyPressed(KEY_C))
    {
        ShowCollisionDebugSprites(!gCollisionManager.debugDraw);
        gCollisionManager.debugDraw = !gCollisionManager.debugDraw;
    }
    if (EditorKeyPressed(KEY_H))
    {
        gEditorBarsIconified = !gEditorBarsIconified;
        const char* folded = gEditorBarsIconified ? "true" : "false";
        for (const char* bar : {"objectBar", "collisionBar", "mapBar"})
            platform::TweakBarDefine(std::string(" ") + bar + " iconified=" + folded);
    }
    const bool down = EditorKeyPressed(KEY_NUMPAD_MINUS);
    const bool up = EditorKeyPressed(KEY_NUMPAD_PLUS);
    if (down && LayerType > 0)
        --LayerType;
    if (up && LayerType < kTopLayer)
        ++LayerType;
    if ((down || up) && gEditorHovered)
        gEditorHovered->SetLayer(LayerType);
    if (gInputManager.keys[KEY_UP])
        camera.position.y += dt * kPanSpeed;
    else if (gInputManager.keys[KEY_DOWN])
        camera.position.y -= dt * kPanSpeed;
    else if (gInputManager.keys[KEY_RIGHT])
        camera.position.x += dt * kPanSpeed;
    else if (gInputManager.keys[KEY_LEFT])
        camera.position.x -= dt * kPanSpeed;
}
}

void LevelEditorUpdate()
{
    if (!gEditorMouseCursor)
        return;
    gEditorMouseCursor->position = gInputManager.GetMouseWorldPosition();
    gEditorMouseCursor->SetFlag(DIRTY, true);
    gEditorCursorX = gEditorMouseCursor->position.x;
    gEditorCursorY = gEditorMouseCursor->position.y;
    auto& game = gGameStateManager;
    if (game.bgProp)
    {
        game.bgProp->scale = Vector3(BGScaleX, BGScaleY, 0.0f);
        game.bgProp->SetFlag(DIRTY, true);
    }
    if (game.fgProp)
    {
        game.fgProp->scale = Vector3(FGScaleX, FGScaleY, 0.0f);
        game.fgProp->SetFlag(DIRTY, true);
    }
    if (TextureType != gEditorHudTexture && gEditorHudPreview)
    {
        gEditorHudTexture = TextureType;
        gEditorHudPreview->textureType = TextureType;
    }
    Keys();
    if (gEditorLineMode)
        DrawLines();
    else if (gEditorPlacing && gEditorCursorObject)
        Place();
    else if (!gEditorPlacing)
        Select();
    DeleteKey();
    EditorDebugKeys(true);
    for (const char* bar : {"mapBar", "objectBar", "collisionBar"})
        platform::TweakBarRefresh(bar);
    game.levelObjects.sort([](BaseObj* a, BaseObj* b) {
        auto* first = dynamic_cast<GameObj*>(a);
        auto* second = dynamic_cast<GameObj*>(b);
        return first && second && first->layer > second->layer;
    });
}
