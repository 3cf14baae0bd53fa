#pragma once
// One input of a game-input device: a key, a button, a hat direction or an axis. Its name is stable
// (it is stored in files and matched later) and its value is read afresh on every call: 0 or 1 for
// keys, buttons and hat directions, the signed raw reading (-32768..32767) for an axis.
// An element keeps its device alive while anyone holds it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Ref.h"

class GameInputDevice;

class GameInputElement {
  public:
    enum class Kind { kKey, kButton, kAxis };
    using Reader = std::function<int32_t()>;

    // Elements are made by their device (GameInputDevice::addElement).
    GameInputElement(GameInputDevice& device, std::string name, Kind kind, Reader read);
    GameInputElement(const GameInputElement&) = delete;
    GameInputElement& operator=(const GameInputElement&) = delete;

    const std::string& Name() const { return name_; }
    Ref<GameInputDevice> Device() const;
    int32_t Value() const;

    Kind kind() const { return kind_; }
    // How far the value can move: 65535 for an axis, 1 for the others.
    int32_t range() const { return kind_ == Kind::kAxis ? 65535 : 1; }

  private:
    GameInputDevice& device_;
    std::string name_;
    Kind kind_;
    Reader read_;
};
