// Engine (gEngine): the one core object. Owns the configuration map read at start-up and the registry
// of managers; starts, updates and shuts the managers down in their fixed orders, and runs the
// game-state loop and its frames. The entry point drives it; everyone reads the configuration here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/InputReplay.h"
#include "engine/Subsystem.h"
#include "platform/Clock.h"

class Engine
{
public:
    // Frames never come faster than this, so an idle screen does not keep a core busy.
    static constexpr double kMaxFramesPerSecond = 60.0;

    explicit Engine(std::string path) : configPath(std::move(path)) {}

    // Merges a whitespace-separated key/value file into config; a later value replaces an earlier one.
    // A file that cannot be opened adds nothing; a last key without a value is reported and left unset.
    void ReadConfigFile(const std::string& path);

    // A setting converted the C library's way ("22abc" gives 22, "abc" gives 0). A key that is missing
    // or has no value gives the default and a warning on standard error.
    int GetConfigInt(const std::string& key, int fallback) const;
    float GetConfigFloat(const std::string& key, float fallback) const;
    std::string GetConfigString(const std::string& key, const std::string& fallback) const;

    // Puts every manager of the game into subsystems under its id (defined beside the globals, in game/).
    void RegisterManagers();

    void StartUpAll();
    void ShutDownAll();
    // One update of every manager, in the frame's order (see Engine.cpp).
    void UpdateAll();

    // Runs game states one after another until the quit state comes up; frame is called once per frame.
    void RunGameStateLoop(const std::function<void()>& frame);
    // One frame of the running game: input bookkeeping, the pump, the pad, the update, the drawing and
    // the game state's own Update.
    void RunFrame();

    // The settings of a scripted or recorded run, all optional: "fixedTimeStep" (seconds a frame
    // lasts whatever it took; 0 or missing: real time), "frameCap" (0 lets frames come as fast as they
    // can), "inputReplayFolder", "inputRecordFolder" and "screenshotFolder" (InputReplay.h). Call after
    // StartUpAll, before the loop.
    void ApplyRunSettings();

    std::string configPath;
    std::unordered_map<std::string, std::string> config;
    std::map<SubsystemId, Subsystem*> subsystems;
    InputReplay::Replay replay;

private:
    const std::string* FindConfigValue(const std::string& key, const std::string& fallbackText) const;

    // The optional keys of ApplyRunSettings, read without the missing-key warning.
    std::string OptionalConfig(const std::string& key) const;
    // Says which state begins (one line on standard output) and starts its recording.
    void EnterState(int id);

    platform::FrameLimiter frameLimiter{kMaxFramesPerSecond};
    bool frameCap = true;
    double fixedTimeStep = 0.0; // seconds; 0: real time
    std::unique_ptr<platform::SteppedClock> steppedClock;
};

extern Engine gEngine;

// Manager start, update and shutdown orders by id.
namespace EngineOrder
{
constexpr SubsystemId kStartUp[] = {1, 0, 2, 4, 9, 7, 12, 3, 14, 15, 5, 8, 10, 13, 16, 17};
constexpr SubsystemId kShutDown[] = {17, 16, 13, 7, 9, 12, 10, 5, 15, 14, 3, 8, 4, 2, 0, 1};
// Before the moving objects move; the time manager comes before these.
constexpr SubsystemId kUpdateBeforeMovement[] = {8, 14, 15, 10, 12};
constexpr SubsystemId kUpdateAfterMovement[] = {9, 16, 13, 7, 4, 17};
}
