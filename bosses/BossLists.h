// How a boss (a moving, drawn object) joins and leaves the object manager's lists: the list of all
// objects, which owns it from then on, the registered and drawable lists, and the moving objects.
// listed is the boss's own record of it, so each step happens once however often it is asked for.
#pragma once

#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"

template <typename Boss>
void ListBoss(Boss* boss, bool& listed)
{
    if (listed)
        return;
    gGameObjectManager.AllObjects.push_back(boss);
    ListObject(boss);
    gGameObjectManager.MobileObjects.push_back(boss);
    listed = true;
}

template <typename Boss>
void UnlistBoss(Boss* boss, bool& listed)
{
    if (!listed)
        return;
    gGameObjectManager.MobileObjects.remove(boss);
    UnlistObject(boss);
    listed = false;
}

// Destroys a boss's mesh and forgets it; nothing for null.
template <typename Mesh>
void ReleaseMesh(Mesh*& mesh)
{
    if (mesh)
        DestroyCollMesh(mesh);
    mesh = nullptr;
}
