// The factory registry: named creator tables that build objects from type records. The registry maps
// a factory name ("PropsFactory", "PlayerFactory", "EnemyFactory", "BulletFactory",
// "DestructibleObjFactory", "EventObjFactory") to a creator table, which maps a type name to a
// creator. Each layer registers its own table from a static initialiser, through
// FactoryRegistryInstance (built on first use, so registrations from any file find it ready); the
// props table is part of the registry from the start. Nothing changes the tables after start-up.
//
// Every creator keeps one contract: allocate the object from its record (each factory has its own
// record type), append it to GameObjectManager::AllObjects, which owns it, call its Init, return it.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/BaseObj.h"

using ObjectCreator = nameBaseObject::BaseObj* (*)(void* record);
using ObjectFactory = std::unordered_map<std::string, ObjectCreator>;
using FactoryRegistryMap = std::unordered_map<std::string, ObjectFactory*>;

FactoryRegistryMap& FactoryRegistryInstance();

// The registry for code that runs after start-up.
extern FactoryRegistryMap& FactoryRegistry;

// Looks the creator up by factory and type name and runs it; null when either name is not registered
// (callers check for the type first and report it themselves).
nameBaseObject::BaseObj* CreateFromFactory(const std::string& factoryName, const std::string& typeName, void* record);
