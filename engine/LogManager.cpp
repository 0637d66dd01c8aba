/*
 * Copies the configured level into logLevel at start-up, 0 being the fallback.
 */
#include "engine/LogManager.h"

#include "engine/Engine.h"

namespace LogManager
{
void LogManager::StartUp()
{
    logLevel = gEngine.GetConfigInt("logLevel", 0);
}
}
