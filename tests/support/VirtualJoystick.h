#pragma once
// A joystick that exists only in SDL, with the name, axes, hats and buttons a test asks for; the test
// sets their values. It is plugged in when made and unplugged when destroyed.

#include <cstdint>
#include <string>

struct _SDL_Joystick;

class VirtualJoystick {
  public:
    VirtualJoystick(const std::string& name, int axes, int buttons, int hats = 0);
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    void setAxis(int axis, int16_t value);
    void setButton(int button, bool down);
    // SDL's hat bits: 1 up, 2 right, 4 down, 8 left.
    void setHat(int hat, uint8_t bits);

    // How many joysticks SDL sees (virtual or not); the joystick subsystem is started first.
    static int connectedCount();

  private:
    _SDL_Joystick* joystick_ = nullptr;
    int32_t instance_ = -1;
};
