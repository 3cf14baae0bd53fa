/*
 * Wraps SDL's joystick API with a lazy start that runs once per process; the started and failed
 * flags mean a failure is reported once and never retried. Each opened joystick becomes a
 * GameInputDevice whose hardware handle closes it when the last holder lets go. Because events are
 * ignored, each element reader calls update before it reads SDL's state.
 */
#include "platform/JoystickSubsystem.h"

#include <SDL.h>

#include <array>
#include <cstdio>

#include "platform/GameInputDevice.h"
#include "platform/Number.h"
#include "platform/Text.h"

namespace {

// started and failed are never both true; once either is set, start returns at once.
bool started = false;
bool failed = false;

constexpr std::array<const char*, 8> kAxisNames = {"X-Axis",     "Y-Axis",     "Z-Axis", "X-Rotation",
                                                   "Y-Rotation", "Z-Rotation", "Slider", "Dial"};
constexpr std::array<const char*, 4> kHatDirections = {"Up", "Right", "Down", "Left"};
constexpr std::array<Uint8, 4> kHatMasks = {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};

void addElements(GameInputDevice& device, SDL_Joystick* joystick) {
    for (int axis = 0; axis < SDL_JoystickNumAxes(joystick); ++axis) {
        // The reader captures the raw SDL_Joystick pointer, which stays open because elements
        // share ownership of the device that holds the close handle.
        device.addElement(JoystickSubsystem::axisName(axis), GameInputElement::Kind::kAxis, [joystick, axis] {
            JoystickSubsystem::update();
            return static_cast<int32_t>(SDL_JoystickGetAxis(joystick, axis));
        });
    }
    for (int hat = 0; hat < SDL_JoystickNumHats(joystick); ++hat) {
        // Four elements per hat, one per direction bit, so a diagonal position such as up-right
        // reads as two pressed elements.
        for (int direction = 0; direction < 4; ++direction) {
            const Uint8 mask = kHatMasks[static_cast<std::size_t>(direction)];
            device.addElement(JoystickSubsystem::hatDirectionName(hat, direction),
                              GameInputElement::Kind::kButton, [joystick, hat, mask] {
                                  JoystickSubsystem::update();
                                  return (SDL_JoystickGetHat(joystick, hat) & mask) != 0 ? 1 : 0;
                              });
        }
    }
    for (int button = 0; button < SDL_JoystickNumButtons(joystick); ++button) {
        device.addElement(JoystickSubsystem::buttonName(button), GameInputElement::Kind::kButton,
                          [joystick, button] {
                              JoystickSubsystem::update();
                              return SDL_JoystickGetButton(joystick, button) != 0 ? 1 : 0;
                          });
    }
}

std::shared_ptr<GameInputDevice> openDevice(int index) {
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (joystick == nullptr) {
        return nullptr;
    }
    const char* name = SDL_JoystickName(joystick);
    // The deleter closes the joystick once the device, and with it every element, is released.
    std::shared_ptr<void> hardware(
        joystick, [](void* opened) { SDL_JoystickClose(static_cast<SDL_Joystick*>(opened)); });
    // A joystick with no name is called "Joystick".
    auto device = std::make_shared<GameInputDevice>(name != nullptr ? name : "Joystick", std::move(hardware));
    addElements(*device, joystick);
    return device;
}

}  // namespace

bool JoystickSubsystem::start() {
    if (started || failed) {
        return started;
    }
    // Set before initialising, so SDL installs no SIGINT or SIGTERM handlers of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        // Not fatal: the keyboard and the mouse still work.
        std::fprintf(stderr, "Joysticks and gamepads are not available: %s\n", SDL_GetError());
        failed = true;
        return false;
    }
    // With events ignored, state changes only when SDL_JoystickUpdate runs, which update does.
    SDL_JoystickEventState(SDL_IGNORE);
    started = true;
    return true;
}

void JoystickSubsystem::update() {
    if (started) {
        SDL_JoystickUpdate();
    }
}

int JoystickSubsystem::connectedCount() {
    if (!start()) {
        return 0;
    }
    // Refreshes first, so the count includes joysticks plugged in or out since the last poll.
    update();
    return SDL_NumJoysticks();
}

std::vector<std::shared_ptr<GameInputDevice>> JoystickSubsystem::openDevices() {
    std::vector<std::shared_ptr<GameInputDevice>> devices;
    const int count = connectedCount();
    for (int index = 0; index < count; ++index) {
        const char* name = SDL_JoystickNameForIndex(index);
        // Devices with keyboard-like names are skipped before opening; a device that fails to open
        // is skipped too.
        if (name != nullptr && platform::containsIgnoringCase(name, "Keyboard")) {
            continue;
        }
        if (auto device = openDevice(index)) {
            devices.push_back(std::move(device));
        }
    }
    return devices;
}

std::string JoystickSubsystem::axisName(int index) {
    // Indices 0 to 7 take the fixed names; past them, index 8 gives "Slider #2" and 9 gives
    // "Slider #3".
    if (index >= 0 && index < static_cast<int>(kAxisNames.size())) {
        return kAxisNames[static_cast<std::size_t>(index)];
    }
    // Further axes are sliders: the name keeps an axis word, so they are taken for analog inputs.
    return "Slider #" + platform::int32ToText(index - 6);
}

std::string JoystickSubsystem::hatDirectionName(int hat, int direction) {
    // direction & 3 maps any value onto the four names, so a direction of 5 gives "Right".
    return "Hat #" + platform::int32ToText(hat + 1) + " " +
           kHatDirections[static_cast<std::size_t>(direction & 3)];
}

std::string JoystickSubsystem::buttonName(int index) {
    return "Button #" + platform::int32ToText(index + 1);
}
