#pragma once
// Base of the tests that list game-input devices: they expect to see only the virtual joysticks they
// make (a real joystick on the machine skips them), and the keyboard state starts and ends empty.

#include <gtest/gtest.h>

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};
