#include "engine/Factory.h"

#include "engine/Props.h"

namespace
{
ObjectFactory& PropsFactory()
{
    static ObjectFactory table{{"Props", &namePropsClass::PropsClass::Create}};
    return table;
}
}

FactoryRegistryMap& FactoryRegistryInstance()
{
    // The props table is registered with the registry itself: nothing else would pull the props'
    // object file out of the library, and a static initialiser there might never run.
    static FactoryRegistryMap registry{{"PropsFactory", &PropsFactory()}};
    return registry;
}

FactoryRegistryMap& FactoryRegistry = FactoryRegistryInstance();

nameBaseObject::BaseObj* CreateFromFactory(const std::string& factoryName, const std::string& typeName, void* record)
{
    const auto factory = FactoryRegistryInstance().find(factoryName);
    if (factory == FactoryRegistryInstance().end() || !factory->second)
        return nullptr;
    const auto creator = factory->second->find(typeName);
    if (creator == factory->second->end() || !creator->second)
        return nullptr;
    return creator->second(record);
}
