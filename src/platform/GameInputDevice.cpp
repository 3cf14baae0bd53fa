/*
 * Builds devices whose elements live in unique_ptrs, so an element's address stays fixed as more
 * are appended; Element hands one out under the device's own shared ownership.
 */
#include "platform/GameInputDevice.h"

GameInputDevice::GameInputDevice(std::string name, std::shared_ptr<void> hardware)
    : name_(std::move(name)), hardware_(std::move(hardware)) {}

Ref<GameInputElement> GameInputDevice::Element(int index) {
    if (index < 0 || index >= ElementCount()) {
        return nullptr;
    }
    // Shares the device's ownership, so a held element keeps its device (and hardware) open.
    return Ref<GameInputElement>(std::shared_ptr<GameInputElement>(
        shared_from_this(), elements_[static_cast<std::size_t>(index)].get()));
}

void GameInputDevice::addElement(std::string name, GameInputElement::Kind kind,
                                 GameInputElement::Reader read) {
    // Each element keeps a reference to this device, which stays valid because the device owns the
    // element.
    elements_.push_back(std::make_unique<GameInputElement>(*this, std::move(name), kind, std::move(read)));
}
