/*
 * Builds the device list only for the first manager alive, counted in managersAlive; a manager
 * made while another lives keeps an empty list. WaitForElement relies on the list's order
 * (keyboard, then the mouse when present, then joysticks) to sort elements into the groups
 * ElementWait watches.
 */
#include "platform/GameInputManager.h"

#include "platform/ElementWait.h"
#include "platform/JoystickSubsystem.h"
#include "platform/Keyboard.h"
#include "platform/MacKeyCodes.h"
#include "platform/Text.h"

namespace {

int managersAlive = 0;

std::shared_ptr<GameInputDevice> makeKeyboard() {
    auto keyboard = std::make_shared<GameInputDevice>("Keyboard");
    for (int code = 0; code < platform::kMacKeyCodeCount; ++code) {
        std::string name(platform::macKeyLabel(code));
        name += " [key " + platform::twoHexDigits(static_cast<unsigned>(code)) + "]";
        // The lambda captures the code by value, so each element reads its own key from the shared
        // key state on every call.
        keyboard->addElement(std::move(name), GameInputElement::Kind::kKey,
                             [code] { return Keyboard::AsyncKeyDown(code) ? 1 : 0; });
    }
    return keyboard;
}

std::shared_ptr<GameInputDevice> makeMouse() {
    auto mouse = std::make_shared<GameInputDevice>("Mouse");
    mouse->addElement("Button", GameInputElement::Kind::kButton,
                      [] { return Keyboard::MouseButtonDown() ? 1 : 0; });
    return mouse;
}

}  // namespace

GameInputManager::GameInputManager() {
    const bool first = managersAlive == 0;
    ++managersAlive;
    if (!first) {
        return;
    }
    // Installed before any element is read, so key presses from now on are recorded.
    Keyboard::install();
    devices_.push_back(makeKeyboard());
    // The mouse joins only when the count is 0; a failed SDL start also reports 0.
    hasMouse_ = JoystickSubsystem::connectedCount() == 0;
    if (hasMouse_) {
        devices_.push_back(makeMouse());
    }
    for (auto& joystick : JoystickSubsystem::openDevices()) {
        devices_.push_back(std::move(joystick));
    }
}

GameInputManager::~GameInputManager() {
    --managersAlive;
}

Ref<GameInputDevice> GameInputManager::Device(int index) const {
    if (index < 0 || index >= DeviceCount()) {
        return nullptr;
    }
    return Ref<GameInputDevice>(devices_[static_cast<std::size_t>(index)]);
}

Ref<GameInputElement> GameInputManager::WaitForElement(double timeOut) {
    ElementWait::Inputs inputs;
    std::size_t next = 0;
    auto elementsOf = [](GameInputDevice& device, std::vector<Ref<GameInputElement>>& into) {
        for (int index = 0; index < device.ElementCount(); ++index) {
            into.push_back(device.Element(index));
        }
    };
    // The first device is the keyboard whenever the list is not empty; an empty list leaves every
    // group empty.
    if (next < devices_.size()) {
        elementsOf(*devices_[next++], inputs.keys);
    }
    if (hasMouse_) {
        // Element 0 is the mouse's only element, "Button".
        inputs.mouseButton = devices_[next++]->Element(0);
    }
    for (; next < devices_.size(); ++next) {
        elementsOf(*devices_[next], inputs.joystickElements);
    }
    ElementWait wait(std::move(inputs));
    return wait.run(timeOut);
}
