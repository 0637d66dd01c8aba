// Engine: the one core object. Owns the configuration map read at start-up and the registry of managers;
// starts, updates and shuts the managers down in their fixed orders.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/Subsystem.h"

class Engine
{
public:
    explicit Engine(std::string path) : configPath(std::move(path)) {}

    std::string configPath;
    std::unordered_map<std::string, std::string> config;
    std::map<SubsystemId, Subsystem*> subsystems;
};

extern Engine gEngine;
