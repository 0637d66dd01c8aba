// The whole game run from one editor state under a display, driven by recorded input: pointer,
// button, key and text events go through the game's own message pump at the frames the script names,
// so the bars and the game read them as they read a person's.
// The run goes on a fixed time step and ends after the last frame; every manager is then shut down as
// the game does it.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "platform/Image.h"
#include "platform/TweakBar.h"
#include "platform/Window.h"
#include "player/PlayerData.h"
#include "support/Artifacts.h"

class InputScript
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    InputScript& At(int frame, std::function<void()> act)
    {
        steps_[frame].push_back(std::move(act));
        return *this;
    }

    InputScript& MoveTo(int frame, int x, int y)
    {
        return At(frame, [x, y] { PushMotion(x, y); });
    }

    // Moves at frame, presses at frame + 1, releases at frame + 2 + held.
    InputScript& ClickAt(int frame, int x, int y, int button = SDL_BUTTON_LEFT, int held = 0)
    {
        MoveTo(frame, x, y);
        At(frame + 1, [x, y, button] { PushButton(SDL_MOUSEBUTTONDOWN, x, y, button); });
        return At(frame + 2 + held, [x, y, button] { PushButton(SDL_MOUSEBUTTONUP, x, y, button); });
    }

    // A bar entry as the last drawn frame showed it, clicked a quarter of the way in (a number field
    // rather than its step buttons), after scrolling it into view.
    InputScript& ClickItem(int frame, const std::string& bar, const std::string& name)
    {
        auto point = std::make_shared<SDL_Point>();
        At(frame - 2, [bar, name] { platform::TweakBarScrollTo(bar, name); });
        At(frame, [bar, name, point] {
            platform::TweakItemBox box;
            ASSERT_TRUE(platform::TweakBarFindItem(bar, name, box)) << bar << "/" << name;
            point->x = static_cast<int>(box.x + box.width * 0.25f);
            point->y = static_cast<int>(box.y + box.height * 0.5f);
            PushMotion(point->x, point->y);
        });
        At(frame + 1, [point] { PushButton(SDL_MOUSEBUTTONDOWN, point->x, point->y, SDL_BUTTON_LEFT); });
        return At(frame + 2, [point] { PushButton(SDL_MOUSEBUTTONUP, point->x, point->y, SDL_BUTTON_LEFT); });
    }

    InputScript& KeyDown(int frame, SDL_Scancode key) { return At(frame, [key] { PushKey(SDL_KEYDOWN, key); }); }
    InputScript& KeyUp(int frame, SDL_Scancode key) { return At(frame, [key] { PushKey(SDL_KEYUP, key); }); }
    InputScript& PressKey(int frame, SDL_Scancode key)
    {
        KeyDown(frame, key);
        return KeyUp(frame + 1, key);
    }

    // Text as a keyboard's text events bring it, then Enter, let go after enterFrames.
    InputScript& TypeLine(int frame, const std::string& text, int enterFrames = 1)
    {
        At(frame, [text] {
            // A text event holds a few bytes: long text comes as several, as from a keyboard.
            constexpr size_t kPiece = sizeof(SDL_TextInputEvent::text) - 1;
            for (size_t at = 0; at < text.size(); at += kPiece)
            {
                SDL_Event event{};
                event.type = SDL_TEXTINPUT;
                event.text.windowID = SDL_GetWindowID(platform::GetWindow());
                SDL_strlcpy(event.text.text, text.substr(at, kPiece).c_str(), sizeof(event.text.text));
                SDL_PushEvent(&event);
            }
        });
        KeyDown(frame + 1, SDL_SCANCODE_RETURN);
        return KeyUp(frame + 1 + enterFrames, SDL_SCANCODE_RETURN);
    }

    // A configuration value the run takes instead of the shipped file's.
    InputScript& Config(const std::string& key, const std::string& value)
    {
        config_[key] = value;
        return *this;
    }

    InputScript& Screenshot(int frame, const std::string& name)
    {
        auto image = std::make_shared<platform::Image>();
        At(frame, [image] { gGraphicsManager.CaptureNextFrame(image.get()); });
        return At(frame + 1, [image, name] { SaveArtifact(*image, name); });
    }

    // Runs the game from state first for frames frames, then lets the loop quit through the state's
    // Free. The save file goes to saveFile, never to the shipped folder.
    void Run(GameStateId first, int frames, const std::string& saveFile)
    {
        gEngine.ReadConfigFile("./bin/data/config.txt");
        for (const auto& [key, value] : config_)
            gEngine.config[key] = value;
        gEngine.config["gameState"] = std::to_string(first);
        gEngine.config["fullScreen"] = "0";
        gEngine.config["screenWidth"] = std::to_string(kWidth);
        gEngine.config["screenHeight"] = std::to_string(kHeight);
        // Every frame lasts a sixtieth of a second however long it took, so a loaded machine sees
        // the same run: no key held long enough to repeat, no two clicks too far apart to pair.
        gEngine.config["fixedTimeStep"] = std::to_string(kFrameSeconds);
        gEngine.config["frameCap"] = "0";
        gPlayerData.savePath = saveFile;
        gResourceManager.firstStartUp = false;
        gEngine.RegisterManagers();
        gEngine.StartUpAll();
        gEngine.ApplyRunSettings();
        int frame = 0;
        gEngine.RunGameStateLoop([&] {
            auto due = steps_.find(frame);
            if (due != steps_.end())
                for (auto& act : due->second)
                    act();
            if (++frame >= frames)
                gGameStateManager.nextState = GS_QUIT;
            gEngine.RunFrame();
        });
        gEngine.ShutDownAll();
    }

    // A press or release at a point, for drags a script spells out frame by frame.
    static void PushButtonAt(Uint32 type, int x, int y) { PushButton(type, x, y, SDL_BUTTON_LEFT); }

private:
    static void PushMotion(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(platform::GetWindow());
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }

    static void PushButton(Uint32 type, int x, int y, int button)
    {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(platform::GetWindow());
        event.button.button = static_cast<Uint8>(button);
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    static void PushKey(Uint32 type, SDL_Scancode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(platform::GetWindow());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        SDL_PushEvent(&event);
    }

    std::map<int, std::vector<std::function<void()>>> steps_;
    std::map<std::string, std::string> config_;
};
