/*
 * Skips when a real joystick is connected, and clears the keyboard state before and after each
 * test.
 */
#include "InputTest.h"

#include "VirtualJoystick.h"
#include "platform/Keyboard.h"

void InputTest::SetUp() {
    if (VirtualJoystick::connectedCount() != 0) {
        GTEST_SKIP() << "a joystick is connected to this machine";
    }
    Keyboard::install();
    Keyboard::clear();
}

void InputTest::TearDown() {
    Keyboard::clear();
}
