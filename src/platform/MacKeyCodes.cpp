/*
 * Turns physical keys and Qt keys into Mac virtual key codes, and codes into labels, all from one
 * table of the ANSI keyboard. Scan codes go through a dense evdev-to-code array that is built at
 * compile time from the table and a few aliases, so that lookup costs one bounds check and one
 * index. Qt keys are matched by a linear search of the table, which prefers a row whose keypad
 * flag matches the event. Labels are found by a linear search on the code. The table and the array
 * are constant, so the functions share no changing state and can be called in any order.
 */
#include "platform/MacKeyCodes.h"

#include <linux/input-event-codes.h>

#include <Qt>
#include <array>

namespace platform {

namespace {

// X keycodes are evdev codes shifted by 8.
constexpr uint32_t kXKeycodeOffset = 8;

// One row of the ANSI table. Rows run in ascending code order with gaps where no key exists, but
// no lookup below relies on that order.
struct Key {
    int code;   // Mac virtual key code
    int evdev;  // evdev code of the same position, 0 for none
    std::string_view label;
    int qtKey;            // what the key types on a US layout, 0 for none
    int qtOtherKey;       // what it types with Shift (or Num Lock off), or another name Qt gives it
    // A Qt key can sit in more than one row (Qt::Key_Period is both the . key and Keypad .);
    // macKeyCodeFromQtKey uses this flag to choose between them.
    bool keypad = false;  // a key of the numeric keypad
};

// The ANSI keyboard, by Mac virtual key code.
constexpr Key kKeys[] = {
    {0x00, KEY_A, "A", Qt::Key_A, 0},
    {0x01, KEY_S, "S", Qt::Key_S, 0},
    {0x02, KEY_D, "D", Qt::Key_D, 0},
    {0x03, KEY_F, "F", Qt::Key_F, 0},
    {0x04, KEY_H, "H", Qt::Key_H, 0},
    {0x05, KEY_G, "G", Qt::Key_G, 0},
    {0x06, KEY_Z, "Z", Qt::Key_Z, 0},
    {0x07, KEY_X, "X", Qt::Key_X, 0},
    {0x08, KEY_C, "C", Qt::Key_C, 0},
    {0x09, KEY_V, "V", Qt::Key_V, 0},
    {0x0A, KEY_102ND, "Section", 0, 0},
    {0x0B, KEY_B, "B", Qt::Key_B, 0},
    {0x0C, KEY_Q, "Q", Qt::Key_Q, 0},
    {0x0D, KEY_W, "W", Qt::Key_W, 0},
    {0x0E, KEY_E, "E", Qt::Key_E, 0},
    {0x0F, KEY_R, "R", Qt::Key_R, 0},
    {0x10, KEY_Y, "Y", Qt::Key_Y, 0},
    {0x11, KEY_T, "T", Qt::Key_T, 0},
    {0x12, KEY_1, "1", Qt::Key_1, Qt::Key_Exclam},
    {0x13, KEY_2, "2", Qt::Key_2, Qt::Key_At},
    {0x14, KEY_3, "3", Qt::Key_3, Qt::Key_NumberSign},
    {0x15, KEY_4, "4", Qt::Key_4, Qt::Key_Dollar},
    {0x16, KEY_6, "6", Qt::Key_6, Qt::Key_AsciiCircum},
    {0x17, KEY_5, "5", Qt::Key_5, Qt::Key_Percent},
    {0x18, KEY_EQUAL, "=", Qt::Key_Equal, Qt::Key_Plus},
    {0x19, KEY_9, "9", Qt::Key_9, Qt::Key_ParenLeft},
    {0x1A, KEY_7, "7", Qt::Key_7, Qt::Key_Ampersand},
    {0x1B, KEY_MINUS, "-", Qt::Key_Minus, Qt::Key_Underscore},
    {0x1C, KEY_8, "8", Qt::Key_8, Qt::Key_Asterisk},
    {0x1D, KEY_0, "0", Qt::Key_0, Qt::Key_ParenRight},
    {0x1E, KEY_RIGHTBRACE, "]", Qt::Key_BracketRight, Qt::Key_BraceRight},
    {0x1F, KEY_O, "O", Qt::Key_O, 0},
    {0x20, KEY_U, "U", Qt::Key_U, 0},
    {0x21, KEY_LEFTBRACE, "[", Qt::Key_BracketLeft, Qt::Key_BraceLeft},
    {0x22, KEY_I, "I", Qt::Key_I, 0},
    {0x23, KEY_P, "P", Qt::Key_P, 0},
    {0x24, KEY_ENTER, "Return", Qt::Key_Return, 0},
    {0x25, KEY_L, "L", Qt::Key_L, 0},
    {0x26, KEY_J, "J", Qt::Key_J, 0},
    {0x27, KEY_APOSTROPHE, "'", Qt::Key_Apostrophe, Qt::Key_QuoteDbl},
    {0x28, KEY_K, "K", Qt::Key_K, 0},
    {0x29, KEY_SEMICOLON, ";", Qt::Key_Semicolon, Qt::Key_Colon},
    {0x2A, KEY_BACKSLASH, "\\", Qt::Key_Backslash, Qt::Key_Bar},
    {0x2B, KEY_COMMA, ",", Qt::Key_Comma, Qt::Key_Less},
    {0x2C, KEY_SLASH, "/", Qt::Key_Slash, Qt::Key_Question},
    {0x2D, KEY_N, "N", Qt::Key_N, 0},
    {0x2E, KEY_M, "M", Qt::Key_M, 0},
    {0x2F, KEY_DOT, ".", Qt::Key_Period, Qt::Key_Greater},
    {0x30, KEY_TAB, "Tab", Qt::Key_Tab, Qt::Key_Backtab},
    {0x31, KEY_SPACE, "Space", Qt::Key_Space, 0},
    {0x32, KEY_GRAVE, "`", Qt::Key_QuoteLeft, Qt::Key_AsciiTilde},
    {0x33, KEY_BACKSPACE, "Delete", Qt::Key_Backspace, 0},
    {0x35, KEY_ESC, "Escape", Qt::Key_Escape, 0},
    {0x36, KEY_RIGHTMETA, "Right Command", 0, 0},
    {0x37, KEY_LEFTMETA, "Command", Qt::Key_Meta, 0},
    {0x38, KEY_LEFTSHIFT, "Shift", Qt::Key_Shift, 0},
    {0x39, KEY_CAPSLOCK, "Caps Lock", Qt::Key_CapsLock, 0},
    {0x3A, KEY_LEFTALT, "Option", Qt::Key_Alt, 0},
    {0x3B, KEY_LEFTCTRL, "Control", Qt::Key_Control, 0},
    {0x3C, KEY_RIGHTSHIFT, "Right Shift", 0, 0},
    {0x3D, KEY_RIGHTALT, "Right Option", Qt::Key_AltGr, 0},
    {0x3E, KEY_RIGHTCTRL, "Right Control", 0, 0},
    {0x3F, 0, "Function", 0, 0},
    {0x40, KEY_F17, "F17", Qt::Key_F17, 0},
    {0x41, KEY_KPDOT, "Keypad .", Qt::Key_Period, Qt::Key_Comma, true},
    {0x43, KEY_KPASTERISK, "Keypad *", Qt::Key_Asterisk, 0, true},
    {0x45, KEY_KPPLUS, "Keypad +", Qt::Key_Plus, 0, true},
    {0x47, KEY_NUMLOCK, "Clear", Qt::Key_NumLock, Qt::Key_Clear},
    {0x48, KEY_VOLUMEUP, "Volume Up", Qt::Key_VolumeUp, 0},
    {0x49, KEY_VOLUMEDOWN, "Volume Down", Qt::Key_VolumeDown, 0},
    {0x4A, KEY_MUTE, "Mute", Qt::Key_VolumeMute, 0},
    {0x4B, KEY_KPSLASH, "Keypad /", Qt::Key_Slash, 0, true},
    {0x4C, KEY_KPENTER, "Enter", Qt::Key_Enter, 0, true},
    {0x4E, KEY_KPMINUS, "Keypad -", Qt::Key_Minus, 0, true},
    {0x4F, KEY_F18, "F18", Qt::Key_F18, 0},
    {0x50, KEY_F19, "F19", Qt::Key_F19, 0},
    {0x51, KEY_KPEQUAL, "Keypad =", Qt::Key_Equal, 0, true},
    {0x52, KEY_KP0, "Keypad 0", Qt::Key_0, Qt::Key_Insert, true},
    {0x53, KEY_KP1, "Keypad 1", Qt::Key_1, Qt::Key_End, true},
    {0x54, KEY_KP2, "Keypad 2", Qt::Key_2, Qt::Key_Down, true},
    {0x55, KEY_KP3, "Keypad 3", Qt::Key_3, Qt::Key_PageDown, true},
    {0x56, KEY_KP4, "Keypad 4", Qt::Key_4, Qt::Key_Left, true},
    {0x57, KEY_KP5, "Keypad 5", Qt::Key_5, Qt::Key_Clear, true},
    {0x58, KEY_KP6, "Keypad 6", Qt::Key_6, Qt::Key_Right, true},
    {0x59, KEY_KP7, "Keypad 7", Qt::Key_7, Qt::Key_Home, true},
    {0x5A, KEY_F20, "F20", Qt::Key_F20, 0},
    {0x5B, KEY_KP8, "Keypad 8", Qt::Key_8, Qt::Key_Up, true},
    {0x5C, KEY_KP9, "Keypad 9", Qt::Key_9, Qt::Key_PageUp, true},
    {0x60, KEY_F5, "F5", Qt::Key_F5, 0},
    {0x61, KEY_F6, "F6", Qt::Key_F6, 0},
    {0x62, KEY_F7, "F7", Qt::Key_F7, 0},
    {0x63, KEY_F3, "F3", Qt::Key_F3, 0},
    {0x64, KEY_F8, "F8", Qt::Key_F8, 0},
    {0x65, KEY_F9, "F9", Qt::Key_F9, 0},
    {0x67, KEY_F11, "F11", Qt::Key_F11, 0},
    {0x69, KEY_F13, "F13", Qt::Key_F13, Qt::Key_Print},
    {0x6A, KEY_F16, "F16", Qt::Key_F16, 0},
    {0x6B, KEY_F14, "F14", Qt::Key_F14, Qt::Key_ScrollLock},
    {0x6D, KEY_F10, "F10", Qt::Key_F10, 0},
    {0x6E, KEY_COMPOSE, "Menu", Qt::Key_Menu, 0},
    {0x6F, KEY_F12, "F12", Qt::Key_F12, 0},
    {0x71, KEY_F15, "F15", Qt::Key_F15, Qt::Key_Pause},
    {0x72, KEY_INSERT, "Help", Qt::Key_Insert, Qt::Key_Help},
    {0x73, KEY_HOME, "Home", Qt::Key_Home, 0},
    {0x74, KEY_PAGEUP, "Page Up", Qt::Key_PageUp, 0},
    {0x75, KEY_DELETE, "Forward Delete", Qt::Key_Delete, 0},
    {0x76, KEY_F4, "F4", Qt::Key_F4, 0},
    {0x77, KEY_END, "End", Qt::Key_End, 0},
    {0x78, KEY_F2, "F2", Qt::Key_F2, 0},
    {0x79, KEY_PAGEDOWN, "Page Down", Qt::Key_PageDown, 0},
    {0x7A, KEY_F1, "F1", Qt::Key_F1, 0},
    {0x7B, KEY_LEFT, "Left Arrow", Qt::Key_Left, 0},
    {0x7C, KEY_RIGHT, "Right Arrow", Qt::Key_Right, 0},
    {0x7D, KEY_DOWN, "Down Arrow", Qt::Key_Down, 0},
    {0x7E, KEY_UP, "Up Arrow", Qt::Key_Up, 0},
};

// PC keys with no place of their own on the ANSI Mac keyboard share the key found where they sit.
struct Alias {
    int evdev;
    int code;
};
// These evdev codes appear in no kKeys row, so each alias only adds a second way to reach an
// existing key: Print Screen and F13 both give 0x69.
constexpr Alias kAliases[] = {
    {KEY_SYSRQ, 0x69},       // Print Screen: F13
    {KEY_SCROLLLOCK, 0x6B},  // F14
    {KEY_PAUSE, 0x71},       // F15
};

// Every slot starts at -1, then each row writes its code at its evdev index; for example, the
// KEY_A row stores 0x00 at codes[KEY_A]. All codes are at most 0x7E, so they fit in a signed char.
// An evdev code above KEY_MAX would index out of bounds during constant evaluation and stop the
// build.
constexpr std::array<signed char, KEY_MAX + 1> codesByEvdev() {
    std::array<signed char, KEY_MAX + 1> codes{};
    codes.fill(-1);
    for (const Key& key : kKeys) {
        // Skipping evdev 0 keeps the Function row (0x3F) out of slot 0, so X keycode 8 stays at
        // -1.
        if (key.evdev != 0) {
            codes[key.evdev] = static_cast<signed char>(key.code);
        }
    }
    // Aliases are written last, so an alias would win over a table row with the same evdev code.
    for (const Alias& alias : kAliases) {
        codes[alias.evdev] = static_cast<signed char>(alias.code);
    }
    return codes;
}

// Built once while compiling, so there is no startup cost and no initialization order to respect.
constexpr auto kCodeByEvdev = codesByEvdev();

}  // namespace

// X keycode minus 8 gives the evdev index. For example, keycode 38 gives evdev 30 (KEY_A), which
// gives code 0x00.
int macKeyCodeFromScanCode(uint32_t nativeScanCode) {
    // Keycodes below 8 are rejected before the unsigned subtraction, which would otherwise wrap.
    // Keycodes past 8 + KEY_MAX also give -1.
    if (nativeScanCode < kXKeycodeOffset || nativeScanCode - kXKeycodeOffset >= kCodeByEvdev.size()) {
        return -1;
    }
    return kCodeByEvdev[nativeScanCode - kXKeycodeOffset];
}

int macKeyCodeFromQtKey(int qtKey, bool keypad) {
    // 0 marks an empty Qt column in the table; without this test, key 0 would match the first row
    // with an empty qtOtherKey.
    if (qtKey == 0) {
        return -1;
    }
    // The first row that types the key, whatever its keypad flag; it is returned only if no row
    // with the wanted flag is found.
    int found = -1;
    for (const Key& key : kKeys) {
        if (key.qtKey == qtKey || key.qtOtherKey == qtKey) {
            // Example: Qt::Key_Clear with keypad true first matches 0x47 (not keypad) and keeps
            // it, then returns 0x57 (Keypad 5). With keypad false it returns 0x47 at once.
            if (key.keypad == keypad) {
                return key.code;
            }
            if (found < 0) {
                found = key.code;
            }
        }
    }
    // -1 when no row types this key.
    return found;
}

// Searches the table by code, so any code without a row, including -1 from a failed lookup or a
// gap such as 0x34, gives "Key".
std::string_view macKeyLabel(int code) {
    for (const Key& key : kKeys) {
        if (key.code == code) {
            return key.label;
        }
    }
    return "Key";
}

}  // namespace platform
