/*
 * Plugs a virtual game-controller joystick into SDL for as long as the object lives. The
 * constructor starts the joystick subsystem, attaches a device with the requested name and axis,
 * button and hat counts, opens it and keeps its instance id. The setters push values into that
 * opened joystick, and the destructor closes it and detaches the device.
 */
#include "VirtualJoystick.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/JoystickSubsystem.h"

VirtualJoystick::VirtualJoystick(const std::string& name, int axes, int buttons, int hats) {
    // Attaching needs the subsystem running; if it cannot start, nothing is attached and the
    // constructor throws.
    if (!JoystickSubsystem::start()) {
        throw std::runtime_error("SDL's joystick subsystem did not start");
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = static_cast<Uint16>(axes);
    description.nbuttons = static_cast<Uint16>(buttons);
    description.nhats = static_cast<Uint16>(hats);
    description.name = name.c_str();
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) {
        throw std::runtime_error(std::string("cannot attach a virtual joystick: ") + SDL_GetError());
    }
    joystick_ = SDL_JoystickOpen(index);
    instance_ = SDL_JoystickInstanceID(joystick_);
}

VirtualJoystick::~VirtualJoystick() {
    SDL_JoystickClose(joystick_);
    // Detaching takes a device index, and indices can shift as joysticks come and go, so the index
    // is looked up again by the instance id kept at construction.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instance_) {
            SDL_JoystickDetachVirtual(index);
            break;
        }
    }
}

void VirtualJoystick::setAxis(int axis, int16_t value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

void VirtualJoystick::setButton(int button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualJoystick::setHat(int hat, uint8_t bits) {
    SDL_JoystickSetVirtualHat(joystick_, hat, bits);
}

int VirtualJoystick::connectedCount() {
    return JoystickSubsystem::connectedCount();
}
