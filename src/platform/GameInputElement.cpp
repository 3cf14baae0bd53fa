/*
 * An element reads its value through its stored reader on each call and reaches its device through
 * that device's shared ownership.
 */
#include "platform/GameInputElement.h"

#include "platform/GameInputDevice.h"

GameInputElement::GameInputElement(GameInputDevice& device, std::string name, Kind kind, Reader read)
    : device_(device), name_(std::move(name)), kind_(kind), read_(std::move(read)) {}

Ref<GameInputDevice> GameInputElement::Device() const {
    return Ref<GameInputDevice>(device_.shared_from_this());
}

int32_t GameInputElement::Value() const {
    return read_();
}
