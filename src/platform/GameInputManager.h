#pragma once
// The game-input manager: lists the devices the program can be steered with and waits for the user
// to press or move one of their elements.
//
// Only the first manager alive lists devices; one made while another is alive lists none (so the
// owner of a manager releases it before making the next). The list is fixed when the manager is
// made, so a joystick plugged in later shows up in the next manager:
//   "Keyboard"  128 keys by Mac virtual key code, named by the key's label and its code in two
//               upper-case hexadecimal digits: "Return [key 24]", "Key [key 34]" for a code with no key;
//   "Mouse"     one element "Button" (the left button), only while no joystick or gamepad is connected;
//   then every joystick or gamepad whose name does not contain "Keyboard" (JoystickSubsystem.h).

#include <memory>
#include <vector>

#include "platform/GameInputDevice.h"
#include "platform/GameInputElement.h"
#include "platform/Ref.h"

class GameInputManager {
  public:
    GameInputManager();
    ~GameInputManager();
    GameInputManager(const GameInputManager&) = delete;
    GameInputManager& operator=(const GameInputManager&) = delete;

    int DeviceCount() const { return static_cast<int>(devices_.size()); }
    // Device index from 0; nil outside 0..DeviceCount-1.
    Ref<GameInputDevice> Device(int index) const;

    // Blocks for at most timeOut seconds (0.1 at least) and gives the first key down (lowest code
    // first), else the mouse button if it is down, else a joystick element that moved by more than a
    // tenth of its range within the last 0.1 s (a button or hat direction: pressed), else nil.
    // Meanwhile the windows are painted and no other handler of the program runs (ElementWait.h).
    Ref<GameInputElement> WaitForElement(double timeOut);

  private:
    // "Keyboard", then "Mouse" when hasMouse_, then the joysticks; empty when not the first alive.
    std::vector<std::shared_ptr<GameInputDevice>> devices_;
    bool hasMouse_ = false;
};
