// A pad made in software and plugged in through SDL's virtual joysticks, so a run can be played on a
// pad without one at hand: the pad reports the buttons, stick and triggers of a PadState, and keeps
// every motor speed it is asked for. The game meets it as it meets a real pad: already plugged in when
// the gamepads start, or by the device-added event later. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Gamepad.h"

namespace platform
{
struct MotorSpeeds
{
    std::uint16_t low = 0;
    std::uint16_t high = 0;
};

class VirtualGamepad
{
public:
    VirtualGamepad() = default;
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;
    ~VirtualGamepad();

    // Starts SDL's joystick system for the pad and plugs it in, every input released; from then on
    // pads are read even while the game's window is not focused. False when SDL has no virtual
    // joysticks.
    bool PlugIn();
    void Unplug();

    // What the pad reports from its next update on, in the game's conventions (stick y grows upwards).
    void Report(const PadState& state);

    // Every motor request the pad received, oldest first.
    const std::vector<MotorSpeeds>& Rumbles() const { return rumbles; }

    // Called by SDL with each motor request.
    void OnRumble(std::uint16_t low, std::uint16_t high);

private:
    int instanceId = -1; // SDL's joystick instance, held open while plugged in
    std::vector<MotorSpeeds> rumbles;
};
}
