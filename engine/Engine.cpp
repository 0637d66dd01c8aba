/*
 * Carries the program from its settings through its managers to the last frame. Settings stay as
 * text in config and are converted each time they are asked for. Managers are reached by id
 * through subsystems, so they must be registered before StartUpAll. RunGameStateLoop takes a state
 * through load, init, frames, free and unload; a difference between currentState and nextState in
 * the game-state manager ends it. RunFrame is one such frame, with UpdateAll for the managers and
 * moving objects inside it.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "engine/CollisionManager.h"
#include "engine/EventManager.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/LogManager.h"
#include "engine/MobileObj.h"
#include "engine/ProcessManager.h"
#include "engine/Renderer.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "engine/Window.h"

namespace
{
// A frame longer than this is a stall (loading, a dragged window): the time manager measures again
// at once so the rest of the frame does not move everything by the whole stall.
constexpr double kStallSeconds = 0.5;

constexpr unsigned int kDebugTitleColour = 0x00FFFF;
constexpr const char* kDebugTitleName = "Quenmarrow";

// The C library's atoi and atof rules (leading blanks skipped, longest number prefix, nothing gives 0),
// but always in the "C" locale, whatever the user's locale says about decimal commas.
const char* SkipBlanksAndPlus(const std::string& text, bool& negative)
{
    const char* at = text.c_str();
    // The cast is needed because isspace is undefined for most negative values; the closing zero
    // is no blank and ends the loop.
    while (std::isspace(static_cast<unsigned char>(*at)))
        ++at;
    negative = *at == '-';
    // std::from_chars reads a minus sign itself but does not accept a plus.
    if (*at == '+')
        ++at;
    return at;
}

// Reads into a long long and clamps to int: "3000000000" gives 2147483647, "12.7" gives 12 and an
// empty text gives 0.
int ParseLeadingInt(const std::string& text)
{
    bool negative = false;
    const char* at = SkipBlanksAndPlus(text, negative);
    long long value = 0;
    const std::from_chars_result result = std::from_chars(at, text.c_str() + text.size(), value);
    // from_chars leaves value unchanged when the number does not fit, so the sign noted earlier
    // picks the limit. The lowest int is written as a subtraction because 2147483648 does not fit
    // an int.
    if (result.ec == std::errc::result_out_of_range)
        return negative ? -2147483647 - 1 : 2147483647;
    if (result.ec != std::errc())
        return 0;
    if (value > 2147483647LL)
        return 2147483647;
    if (value < -2147483647LL - 1)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

// The decimal sign is a point: "0.5s" gives 0.5, while "0,5" stops at the comma and gives 0.
float ParseLeadingFloat(const std::string& text)
{
    bool negative = false;
    const char* at = SkipBlanksAndPlus(text, negative);
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(at, text.c_str() + text.size(), value);
    if (result.ec != std::errc())
        return 0.0f;
    return static_cast<float>(value);
}

Subsystem* Registered(const std::map<SubsystemId, Subsystem*>& subsystems, SubsystemId id)
{
    // An id without a manager gives null, which the start, update and shutdown loops skip.
    const auto found = subsystems.find(id);
    return found != subsystems.end() ? found->second : nullptr;
}
}

void Engine::ReadConfigFile(const std::string& path)
{
    std::ifstream file(path);
    std::string key;
    std::string value;
    // Words are split at whitespace, so a value cannot hold a space: "title My Game" stores My
    // under title and takes Game as the next key.
    while (file >> key)
    {
        if (!(file >> value))
        {
            // A last key without a value is missing, not the pair before it: the reader gets its default.
            std::fprintf(stderr, "Configuration file %s ends with key \"%s\" without a value\n", path.c_str(),
                         key.c_str());
            // This also drops a value the key got from an earlier line or file.
            config.erase(key);
            return;
        }
        config[key] = value;
    }
}

// The result points into config, so it must be used before that entry changes. The fallback text
// serves only the warning; the getters return the real default.
const std::string* Engine::FindConfigValue(const std::string& key, const std::string& fallbackText) const
{
    const auto found = config.find(key);
    if (found != config.end() && !found->second.empty())
        return &found->second;
    std::fprintf(stderr, "Configuration key \"%s\" is missing or has no value; using %s\n", key.c_str(),
                 fallbackText.c_str());
    return nullptr;
}

int Engine::GetConfigInt(const std::string& key, int fallback) const
{
    const std::string* value = FindConfigValue(key, std::to_string(fallback));
    return value != nullptr ? ParseLeadingInt(*value) : fallback;
}

float Engine::GetConfigFloat(const std::string& key, float fallback) const
{
    const std::string* value = FindConfigValue(key, std::to_string(fallback));
    return value != nullptr ? ParseLeadingFloat(*value) : fallback;
}

std::string Engine::GetConfigString(const std::string& key, const std::string& fallback) const
{
    const std::string* value = FindConfigValue(key, "\"" + fallback + "\"");
    return value != nullptr ? *value : fallback;
}

void Engine::StartUpAll()
{
    for (SubsystemId id : EngineOrder::kStartUp)
    {
        if (Subsystem* manager = Registered(subsystems, id))
            manager->StartUp();
    }
}

// The order has its own table and is not start-up reversed: 7, 9 and 12 shut down before 10,
// although they also start before it.
void Engine::ShutDownAll()
{
    for (SubsystemId id : EngineOrder::kShutDown)
    {
        if (Subsystem* manager = Registered(subsystems, id))
            manager->ShutDown();
    }
}

void Engine::UpdateAll()
{
    if (Subsystem* time = Registered(subsystems, SubsystemIds::Time))
    {
        time->Update();
        // After a stall of 3 seconds the second Update measures only the short time since the
        // first.
        if (gTimeManager.realDeltaTime > kStallSeconds)
            time->Update();
    }
    // The collision manager, 12, is last in this table, so the movers below find contacts made in
    // this frame.
    for (SubsystemId id : EngineOrder::kUpdateBeforeMovement)
    {
        if (Subsystem* manager = Registered(subsystems, id))
            manager->Update();
    }
    // The actors' own behaviour: an actor may free itself or any other mover on the way.
    gGameObjectManager.MobileObjects.ForEach([](nameMobileObj::MobileObj* mover) { mover->Update(); });
    for (SubsystemId id : EngineOrder::kUpdateAfterMovement)
    {
        if (Subsystem* manager = Registered(subsystems, id))
            manager->Update();
    }
}

std::string Engine::OptionalConfig(const std::string& key) const
{
    const auto found = config.find(key);
    return found != config.end() ? found->second : std::string();
}

void Engine::ApplyRunSettings()
{
    // Only the exact text "0" lifts the cap; a missing key leaves it on.
    frameCap = OptionalConfig("frameCap") != "0";
    // A missing key reads as 0 and a negative one is raised to 0, so both mean real time.
    fixedTimeStep = std::max(0.0f, ParseLeadingFloat(OptionalConfig("fixedTimeStep")));
    if (fixedTimeStep > 0.0)
    {
        steppedClock = std::make_unique<platform::SteppedClock>();
        // The platform gets a plain pointer while steppedClock keeps ownership, so the clock must
        // live as long as it is in use.
        platform::SetClock(steppedClock.get());
    }
    replay.Configure(OptionalConfig("inputReplayFolder"), OptionalConfig("inputRecordFolder"),
                     OptionalConfig("screenshotFolder"));
}

void Engine::EnterState(int id)
{
    std::printf("Entering game state %d\n", id);
    // Flushing makes the line appear at once even when the output is buffered.
    std::fflush(stdout);
    replay.StartState(id);
}

void Engine::RunGameStateLoop(const std::function<void()>& frame)
{
    GameStateManager::GameStateManager& states = gGameStateManager;
    while (states.currentState != GS_QUIT)
    {
        // A restart of state 3 arrives with previousState 3. Setting both fields back to 3 lets
        // the frame loop run again, and load is skipped because the state was not unloaded.
        if (states.currentState == GS_RESTART)
            states.currentState = states.nextState = states.previousState;
        else
        {
            states.SetStateFunctions();
            states.stateFunctions.load();
        }
        EnterState(states.currentState);
        states.stateFunctions.init();
        // Loading and Init end the previous frame, so the state's first frame is a short one.
        gTimeManager.Update();

        // A change of nextState is noticed only between frames, so the frame that asks for it
        // still finishes.
        while (states.currentState == states.nextState)
            frame();

        states.stateFunctions.free();
        if (states.nextState != GS_RESTART)
            states.stateFunctions.unload();

        // The old state must be saved before currentState is overwritten, since a restart returns
        // to it.
        states.previousState = states.currentState;
        states.currentState = states.nextState;
        // On a restart the callback is given the state being resumed, not the restart marker.
        if (states.currentState != GS_QUIT && states.onStateEntered != nullptr)
            states.onStateEntered(states.currentState == GS_RESTART ? states.previousState : states.currentState);
    }
    replay.FlushRecording();
}

void Engine::RunFrame()
{
    // The clock steps before UpdateAll, so the time manager's update comes after the step.
    if (steppedClock)
        steppedClock->Advance(fixedTimeStep);
    gInputManager.BeginFrame();
    PumpMessages();
    replay.ApplyFrame();
    gInputManager.PollGamepad();
    UpdateAll();

    gRenderer.DrawFrame();

    if (gInputManager.IsKeyTriggered(KEY_BACKSPACE))
        gRenderer.ShowAreaTitle(kDebugTitleName, kDebugTitleColour);

    // This runs after drawing, so what the state changes here is seen by the next frame's drawing.
    gGameStateManager.stateFunctions.update();
    replay.FinishFrame();
    // The wait comes last, after all the work of the frame.
    if (frameCap)
        frameLimiter.Wait();
}
