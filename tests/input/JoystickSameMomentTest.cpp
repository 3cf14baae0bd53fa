// Reads of joystick elements inside one SameMoment share a single update of SDL's state.

#include <gtest/gtest.h>

#include "InputTest.h"
#include "VirtualJoystick.h"
#include "platform/GameInputManager.h"
#include "platform/JoystickSubsystem.h"

using JoystickSameMoment = InputTest;

// SameMoment objects nest. While any one is alive, reads reuse the SDL state that the first read
// fetched, so the 200 set inside stays unseen until the outer moment ends. Outside a moment, every
// read updates, so 300 shows at once.
TEST_F(JoystickSameMoment, ReadsShareOneUpdateUntilTheMomentEnds) {
    VirtualJoystick pad("Pad", 1, 1);
    GameInputManager manager;
    const Ref<GameInputElement> axis = manager.Device(1)->Element(0);
    ASSERT_EQ(axis->Name(), "X-Axis");
    pad.setAxis(0, 100);
    {
        const JoystickSubsystem::SameMoment outer;
        EXPECT_EQ(axis->Value(), 100);
        pad.setAxis(0, 200);
        {
            const JoystickSubsystem::SameMoment inner;
            EXPECT_EQ(axis->Value(), 100);
        }
        EXPECT_EQ(axis->Value(), 100);
    }
    EXPECT_EQ(axis->Value(), 200);
    pad.setAxis(0, 300);
    EXPECT_EQ(axis->Value(), 300);
}
