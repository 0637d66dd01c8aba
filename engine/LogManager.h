// LogManager (SubsystemId 1, gLogManager): keeps the "logLevel" setting, read first of all at start-up.
// It writes nothing itself: diagnostics are plain lines on standard output and standard error.
#pragma once

#include "engine/Subsystem.h"

namespace LogManager
{
class LogManager : public Subsystem
{
public:
    void StartUp() override;
    void ShutDown() override {}
    void Reserved() override {}

    int logLevel = 0;
};
}

extern LogManager::LogManager gLogManager;
