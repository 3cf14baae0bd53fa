#pragma once
// Keys are known by Mac virtual key code (0..127): the code names a position on the keyboard, not the
// letter printed on it, so the same physical key is found under every layout. Physical keys come from
// X keycodes (evdev code + 8), laid out as a standard ANSI keyboard; events without a scan code
// (synthesized ones) are placed by the key they type on a US layout.

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int kMacKeyCodeCount = 128;

// The code of the physical key with this X keycode, or -1 for a key that has none.
int macKeyCodeFromScanCode(uint32_t nativeScanCode);

// The code of the US-layout key that types this Qt::Key (shifted symbols included: '!' is the 1 key),
// or -1. keypad: the event carried the keypad modifier.
int macKeyCodeFromQtKey(int qtKey, bool keypad);

// The key's label: "A", "1", ";", "Return", "Left Arrow"...; "Key" for a code with no key.
std::string_view macKeyLabel(int code);

}  // namespace platform
