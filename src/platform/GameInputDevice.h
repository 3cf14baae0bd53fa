#pragma once
// A game-input device as the game-input manager lists it: "Keyboard", "Mouse" or a joystick or
// gamepad, with its elements in a fixed order. Whatever the device reads from (a joystick opened
// through SDL, for one) stays open as long as the device or one of its elements is held.

#include <memory>
#include <string>
#include <vector>

#include "platform/GameInputElement.h"
#include "platform/Ref.h"

class GameInputDevice : public std::enable_shared_from_this<GameInputDevice> {
  public:
    // hardware: kept open for the device's lifetime (nullptr when it reads nothing of its own).
    explicit GameInputDevice(std::string name, std::shared_ptr<void> hardware = nullptr);
    GameInputDevice(const GameInputDevice&) = delete;
    GameInputDevice& operator=(const GameInputDevice&) = delete;

    const std::string& Name() const { return name_; }
    int ElementCount() const { return static_cast<int>(elements_.size()); }
    // Element index from 0; nil outside 0..ElementCount-1. The device must be held by a shared_ptr.
    Ref<GameInputElement> Element(int index);

    // Appends an element (devices are built once, then only read).
    void addElement(std::string name, GameInputElement::Kind kind, GameInputElement::Reader read);

  private:
    std::string name_;
    std::shared_ptr<void> hardware_;
    std::vector<std::unique_ptr<GameInputElement>> elements_;
};
