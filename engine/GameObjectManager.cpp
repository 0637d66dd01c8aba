#include "engine/GameObjectManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/Renderer.h"
#include "graphics/TextureTypes.h"

namespace nameGameObjectManager
{
using nameBaseObject::BaseObj;
using nameGameObj::GameObj;

bool DrawsBefore(const GameObj* a, const GameObj* b)
{
    if (a->layer != b->layer)
        return a->layer < b->layer;
    return a->textureType < b->textureType;
}

namespace
{
void DrawRun(DrawListIterator first, DrawListIterator last)
{
    gRenderer.DrawObjectRun(first, last, false);
}
}

GameObjectManager::GameObjectManager() : OverlayStart(DrawList.end()) {}

void GameObjectManager::ShutDown()
{
    DestroyAll(true);
    // Objects queued after the last frame's collision update are never flushed by a frame again.
    FlushDestroyQueue();
}

void GameObjectManager::Update()
{
    // The visibility test moves objects between DrawList and CulledList, never out of DrawableObjects.
    for (GameObj* object : DrawableObjects)
        object->UpdateVisibility();
    // Actors switch texture by writing textureType; the runs need the list in order again before
    // this frame draws. Usually in order already, so one pass checks it.
    if (!std::is_sorted(DrawList.begin(), DrawList.end(), DrawsBefore))
        DrawList.sort(DrawsBefore);
    for (GameObj* object : DrawList)
        object->UpdateTransform();
    if (updateSouls)
        updateSouls();
    // Moving after the rebuild: a frame shows where objects stood before this frame's movement.
    MobileObjects.ForEach([](nameMobileObj::MobileObj* object) { object->Move(); });
}

void GameObjectManager::AddToDrawList(GameObj* object)
{
    // The list is always sorted, so inserting after the last entry that does not draw behind the new
    // one gives the same order as appending and stable-sorting. Searching from the back makes the
    // common case (objects made in layer order) constant time.
    auto place = DrawList.end();
    while (place != DrawList.begin())
    {
        auto previous = std::prev(place);
        if (!DrawsBefore(object, *previous))
            break;
        place = previous;
    }
    DrawList.insert(place, object);
}

void GameObjectManager::AddToCulledList(GameObj* object)
{
    CulledList.push_back(object);
}

bool GameObjectManager::RemoveFromDrawList(GameObj* object)
{
    auto found = std::find(DrawList.begin(), DrawList.end(), object);
    if (found == DrawList.end())
        return false;
    // The overlay start may point at the entry going away; the next world pass finds it again.
    if (found == OverlayStart)
        OverlayStart = std::next(found);
    DrawList.erase(found);
    // An overlay object waits a frame for its mask; one that leaves the list must not be drawn there.
    gRenderer.ForgetMaskObject(object);
    return true;
}

bool GameObjectManager::RemoveFromCulledList(GameObj* object)
{
    auto found = std::find(CulledList.begin(), CulledList.end(), object);
    if (found == CulledList.end())
        return false;
    CulledList.erase(found);
    return true;
}

namePlayer::Player* GameObjectManager::FindPlayer(const std::string& name)
{
    auto found = std::find_if(RegisteredObjects.begin(), RegisteredObjects.end(),
                              [&](const BaseObj* object) { return object->name == name; });
    if (found == RegisteredObjects.end())
        return nullptr;
    return castToPlayer ? castToPlayer(*found) : nullptr;
}

void GameObjectManager::DrawWorldLayers()
{
    OverlayStart = ForEachRun(DrawList.begin(), DrawList.end(), LAYER_TYPE::LAST_WORLD_LAYER, DrawRun);
}

void GameObjectManager::DrawOverlayLayers()
{
    ForEachRun(OverlayStart, DrawList.end(), std::numeric_limits<int>::max(), DrawRun);
}

void GameObjectManager::DestroyAll(bool all)
{
    std::list<BaseObj*> survivors;
    int index = 0;
    // Taken from the front one at a time: an object's Free may free and delete other owned objects,
    // which leave AllObjects themselves, so no remembered successor can be left dangling.
    while (!AllObjects.empty())
    {
        BaseObj* object = AllObjects.front();
        AllObjects.pop_front();
        std::printf("%d\n", index++);
        if (object->persistent && !all)
        {
            survivors.push_back(object);
            continue;
        }
        object->Free();
        gRenderer.DetachEmitters(object);
        delete object;
    }
    if (!all)
        AllObjects = std::move(survivors);
    OverlayStart = DrawList.end();
}

void GameObjectManager::QueueDestroy(BaseObj* object)
{
    // Queued once only: a second request would free and delete the object twice.
    if (std::find(DestroyQueue.begin(), DestroyQueue.end(), object) != DestroyQueue.end())
        return;
    object->Free();
    // An emitter still attached to the object lets go of it rather than follow freed memory.
    gRenderer.DetachEmitters(object);
    DestroyQueue.push_back(object);
}

void GameObjectManager::FlushDestroyQueue()
{
    for (BaseObj* object : DestroyQueue)
        delete object;
    DestroyQueue.clear();
}

void GameObjectManager::DestroyEditorShapes()
{
    for (std::list<GameObj*>* list : {&DrawList, &CulledList})
    {
        for (auto entry = list->begin(); entry != list->end();)
        {
            GameObj* object = *entry;
            ++entry;
            if (object->type != GAME_OBJECT_TYPE::LINE_SHAPE || object->textureType != TEXTURE_TYPE::REDBOX)
                continue;
            object->Free();
            gRenderer.DetachEmitters(object);
            delete object;
        }
    }
}
}
