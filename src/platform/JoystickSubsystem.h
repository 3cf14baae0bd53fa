#pragma once
// Joysticks and gamepads through SDL2's joystick subsystem alone: no window, no event queue (its
// events are switched off, so nothing piles up), no signal handlers (SIGINT and SIGTERM stay the
// program's). The state is polled: every read of an element brings SDL's state up to date first.

#include <memory>
#include <string>
#include <vector>

class GameInputDevice;

class JoystickSubsystem {
  public:
    // Starts the subsystem, once per process; false when SDL cannot (then there are no joysticks).
    static bool start();
    // Brings the joysticks' state up to date and notices joysticks plugged in or out.
    static void update();
    // How many joysticks and gamepads are connected, keyboard-like ones included.
    static int connectedCount();
    // Every connected joystick or gamepad whose name does not contain "Keyboard" in any letter case,
    // opened, with its elements: the axes, then four directions per hat, then the buttons.
    static std::vector<std::shared_ptr<GameInputDevice>> openDevices();

    // Names by usage, stable for a given device: "X-Axis", "Y-Axis", "Z-Axis", "X-Rotation",
    // "Y-Rotation", "Z-Rotation", "Slider", "Dial", then "Slider #2", "Slider #3"... (index from 0).
    static std::string axisName(int index);
    // "Hat #1 Up", "Hat #1 Right", "Hat #1 Down", "Hat #1 Left" (hat and direction from 0).
    static std::string hatDirectionName(int hat, int direction);
    // "Button #1"... (index from 0).
    static std::string buttonName(int index);
};
