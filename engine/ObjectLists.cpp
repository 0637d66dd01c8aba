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
}

void UnlistObject(nameGameObj::GameObj* object)
{
    gGameObjectManager.RegisteredObjects.remove(object);
    StopDrawing(object);
    gGameObjectManager.AllObjects.remove(object);
}
