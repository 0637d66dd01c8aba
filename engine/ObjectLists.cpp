#include "engine/ObjectLists.h"

#include "engine/GameObjectManager.h"

void ListObject(nameGameObj::GameObj* object)
{
    gGameObjectManager.RegisteredObjects.push_back(object);
    gGameObjectManager.DrawableObjects.push_back(object);
}

void StopDrawing(nameGameObj::GameObj* object)
{
    gGameObjectManager.DrawableObjects.remove(object);
    if (object->IsFlagSet(IN_DRAW_LIST))
        gGameObjectManager.RemoveFromDrawList(object);
    else
        gGameObjectManager.RemoveFromCulledList(object);
    // In no list now: listed again while in view, the visibility pass must draw it again.
    object->SetFlag(IN_DRAW_LIST, false);
}

void UnlistObject(nameGameObj::GameObj* object)
{
    gGameObjectManager.RegisteredObjects.remove(object);
    StopDrawing(object);
    gGameObjectManager.AllObjects.remove(object);
}
