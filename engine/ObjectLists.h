// ObjectLists: how an object joins and leaves the object manager's lists, written once for every kind
// of drawn object. A drawn object sits in the drawable list and in exactly one of the draw and culled
// lists, as its IN_DRAW_LIST flag says; a moving one is in the mobile list as well, which its own
// Init and Free add beside these.
#pragma once

#include "engine/GameObj.h"

// Registered (found by name) and drawable; the visibility pass puts it in the draw or culled list.
void ListObject(nameGameObj::GameObj* object);
// Off the drawable list and whichever of the draw and culled lists it is in.
void StopDrawing(nameGameObj::GameObj* object);
// Off every list ListObject put it in, and off the list of all objects.
void UnlistObject(nameGameObj::GameObj* object);
