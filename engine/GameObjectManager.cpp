#include "engine/GameObjectManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/Renderer.h"
#include "engine/TextureTypes.h"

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
    DrawableObjects.ForEach([](GameObj* object) { object->UpdateVisibility(); });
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
    // Taken out first when it is drawn already, so the search below never meets it.
    RemoveFromDrawList(object);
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
    // Moving the list entry over rather than making a new one: crossing the view's edge allocates nothing.
    if (object->listing == GameObj::DrawListing::NONE)
        EnterList(object, DrawList, place);
    else
        DrawList.splice(place, CulledList, object->listEntry);
    object->listing = GameObj::DrawListing::DRAWN;
}

void GameObjectManager::AddToCulledList(GameObj* object)
{
    if (object->listing == GameObj::DrawListing::CULLED)
        return;
    if (object->listing == GameObj::DrawListing::DRAWN)
    {
        LeaveDrawList(object);
        CulledList.splice(CulledList.end(), DrawList, object->listEntry);
    }
    else
        EnterList(object, CulledList, CulledList.end());
    object->listing = GameObj::DrawListing::CULLED;
}

bool GameObjectManager::RemoveFromDrawList(GameObj* object)
{
    if (object->listing != GameObj::DrawListing::DRAWN)
        return false;
    LeaveDrawList(object);
    spareListEntries.splice(spareListEntries.end(), DrawList, object->listEntry);
    object->listing = GameObj::DrawListing::NONE;
    return true;
}

bool GameObjectManager::RemoveFromCulledList(GameObj* object)
{
    if (object->listing != GameObj::DrawListing::CULLED)
        return false;
    spareListEntries.splice(spareListEntries.end(), CulledList, object->listEntry);
    object->listing = GameObj::DrawListing::NONE;
    return true;
}

void GameObjectManager::AddSpareListEntry()
{
    spareListEntries.push_back(nullptr);
}

void GameObjectManager::DropSpareListEntry()
{
    if (!spareListEntries.empty())
        spareListEntries.pop_back();
}

void GameObjectManager::EnterList(GameObj* object, std::list<GameObj*>& list, DrawListIterator place)
{
    if (spareListEntries.empty())
    {
        object->listEntry = list.insert(place, object);
        return;
    }
    object->listEntry = spareListEntries.begin();
    *object->listEntry = object;
    list.splice(place, spareListEntries, object->listEntry);
}

void GameObjectManager::LeaveDrawList(GameObj* object)
{
    // The overlay start may point at the entry going away; the next world pass finds it again.
    if (object->listEntry == OverlayStart)
        OverlayStart = std::next(OverlayStart);
    // An overlay object waits a frame for its mask; one that leaves the list must not be drawn there.
    gRenderer.ForgetMaskObject(object);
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
    std::vector<BaseObj*> survivors;
    int index = 0;
    // Taken from the front one at a time: an object's Free may free and delete other owned objects,
    // which leave AllObjects themselves, so no remembered successor can be left dangling.
    while (!AllObjects.empty())
    {
        BaseObj* object = AllObjects.front();
        AllObjects.remove(object);
        std::printf("%d\n", index++);
        if (object->persistent && !all)
        {
            survivors.push_back(object);
            continue;
        }
        DestroyNow(object);
    }
    for (BaseObj* survivor : survivors)
        AllObjects.push_back(survivor);
    OverlayStart = DrawList.end();
}

void GameObjectManager::DestroyNow(BaseObj* object)
{
    object->Free();
    gRenderer.DetachEmitters(object);
    delete object;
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
            DestroyNow(object);
        }
    }
}
}
