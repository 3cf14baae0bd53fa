// What the game-input manager lists, how it names it and what the elements read, with SDL virtual
// joysticks for the hardware and injected events for the keyboard and the mouse button.

#include "platform/QtApplication.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "InputTest.h"
#include "VirtualJoystick.h"
#include "platform/GameInputManager.h"
#include "platform/Keyboard.h"

namespace {

// Collects the name of every listed device in index order, so the tests compare the manager's
// listing order as well as its contents.
std::vector<std::string> deviceNames(const GameInputManager& manager) {
    std::vector<std::string> names;
    for (int index = 0; index < manager.DeviceCount(); ++index) {
        names.push_back(manager.Device(index)->Name());
    }
    return names;
}

// Collects element names in index order; the tests rely on these positions, reaching elements by
// index later (for example keyboard element 0x24 is Return).
std::vector<std::string> elementNames(const Ref<GameInputDevice>& device) {
    std::vector<std::string> names;
    for (int index = 0; index < device->ElementCount(); ++index) {
        names.push_back(device->Element(index)->Name());
    }
    return names;
}

using GameInputManagerTest = InputTest;

// With no joystick connected the listing is exactly the keyboard and then the mouse; any index
// outside 0..1, negative ones included, gives nullptr rather than failing.
TEST_F(GameInputManagerTest, WithoutJoysticksListsTheKeyboardAndTheMouse) {
    GameInputManager manager;
    ASSERT_EQ(deviceNames(manager), (std::vector<std::string>{"Keyboard", "Mouse"}));
    EXPECT_EQ(manager.Device(2), nullptr);
    EXPECT_EQ(manager.Device(-1), nullptr);

    const Ref<GameInputDevice> keyboard = manager.Device(0);
    // One keyboard element per code from 0x00 to 0x7F; index 128 is one past the end and gives
    // nullptr.
    ASSERT_EQ(keyboard->ElementCount(), 128);
    EXPECT_EQ(keyboard->Element(128), nullptr);
    const std::vector<std::string> keys = elementNames(keyboard);
    // A name is a label followed by the code as two hex digits, so 0x34, which has no key of its
    // own, still gets a name that differs from every other.
    EXPECT_EQ(keys[0x00], "A [key 00]");
    EXPECT_EQ(keys[0x0D], "W [key 0D]");
    EXPECT_EQ(keys[0x24], "Return [key 24]");
    EXPECT_EQ(keys[0x29], "; [key 29]");
    EXPECT_EQ(keys[0x31], "Space [key 31]");
    EXPECT_EQ(keys[0x7B], "Left Arrow [key 7B]");
    EXPECT_EQ(keys[0x34], "Key [key 34]");
    // Names are matched later, so every key has its own.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 128u);
    EXPECT_EQ(keyboard->Element(0x24)->Device()->Name(), "Keyboard");

    // The mouse has a single element, and each element links back to the device that owns it.
    EXPECT_EQ(elementNames(manager.Device(1)), std::vector<std::string>{"Button"});
    EXPECT_EQ(manager.Device(1)->Element(0)->Device()->Name(), "Mouse");
}

// The expected names show the element order: all axes first, named by usage (the seventh onward as
// "Slider", "Dial", "Slider #2"...), then the four directions of each hat, then the buttons.
TEST_F(GameInputManagerTest, ListsJoysticksByNameWithElementsNamedByUsage) {
    VirtualJoystick pad("Pad One", 10, 3, 1);
    VirtualJoystick keyboardLike("My Keyboard Thing", 2, 1);
    VirtualJoystick stick("Stick Two", 2, 1);
    GameInputManager manager;
    // No mouse once a joystick is connected, and no device whose name speaks of a keyboard.
    ASSERT_EQ(deviceNames(manager), (std::vector<std::string>{"Keyboard", "Pad One", "Stick Two"}));
    EXPECT_EQ(
        elementNames(manager.Device(1)),
        (std::vector<std::string>{"X-Axis", "Y-Axis", "Z-Axis", "X-Rotation", "Y-Rotation", "Z-Rotation",
                                  "Slider", "Dial", "Slider #2", "Slider #3", "Hat #1 Up", "Hat #1 Right",
                                  "Hat #1 Down", "Hat #1 Left", "Button #1", "Button #2", "Button #3"}));
    EXPECT_EQ(elementNames(manager.Device(2)), (std::vector<std::string>{"X-Axis", "Y-Axis", "Button #1"}));
    EXPECT_EQ(manager.Device(2)->Element(2)->Device()->Name(), "Stick Two");
}

// The name test ignores case ("KEYBOARD"), and the excluded joystick still counts as connected, so
// the mouse is dropped as well.
TEST_F(GameInputManagerTest, AKeyboardNamedJoystickAloneStillTakesTheMouseAway) {
    VirtualJoystick keyboardLike("KEYBOARD emulator", 2, 1);
    GameInputManager manager;
    EXPECT_EQ(deviceNames(manager), std::vector<std::string>{"Keyboard"});
}

// Value() reads the hardware on each call: an axis gives its raw signed 16-bit reading, while
// buttons and hat directions give 0 or 1.
TEST_F(GameInputManagerTest, ValuesAreReadAfreshRawForAxesZeroOrOneForTheRest) {
    VirtualJoystick pad("Pad", 2, 2, 1);
    GameInputManager manager;
    const Ref<GameInputDevice> device = manager.Device(1);
    const Ref<GameInputElement> y = device->Element(1);
    for (int16_t value : {int16_t{-32768}, int16_t{32767}, int16_t{1234}, int16_t{0}}) {
        pad.setAxis(1, value);
        EXPECT_EQ(y->Value(), value);
    }
    // Two axes and four hat directions come first, so the second button (SDL button 1) sits at
    // element index 2 + 4 + 1 = 7.
    const Ref<GameInputElement> button2 = device->Element(2 + 4 + 1);
    ASSERT_EQ(button2->Name(), "Button #2");
    pad.setButton(1, true);
    EXPECT_EQ(button2->Value(), 1);
    pad.setButton(1, false);
    EXPECT_EQ(button2->Value(), 0);
    // Hat elements 2 to 5 are up, right, down and left, so with mask 1 | 8 only elements 2 and 5
    // read 1.
    pad.setHat(0, 1 | 8);  // up and left
    EXPECT_EQ(device->Element(2)->Value(), 1);
    EXPECT_EQ(device->Element(3)->Value(), 0);
    EXPECT_EQ(device->Element(4)->Value(), 0);
    EXPECT_EQ(device->Element(5)->Value(), 1);

    QWidget widget;
    // The keyboard device reads the shared key state, so a key that QTest sends to any widget
    // shows up here; 0x24 is Return.
    const Ref<GameInputElement> return_ = manager.Device(0)->Element(0x24);
    EXPECT_EQ(return_->Value(), 0);
    QTest::keyPress(&widget, Qt::Key_Return);
    EXPECT_EQ(return_->Value(), 1);
    QTest::keyRelease(&widget, Qt::Key_Return);
    EXPECT_EQ(return_->Value(), 0);
}

TEST_F(GameInputManagerTest, TheMouseButtonReadsTheLeftButton) {
    GameInputManager manager;
    const Ref<GameInputElement> button = manager.Device(1)->Element(0);
    QWidget widget;
    QTest::mousePress(&widget, Qt::LeftButton);
    EXPECT_EQ(button->Value(), 1);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    EXPECT_EQ(button->Value(), 0);
}

// While one manager is alive, any other manager lists nothing. A manager lists devices only when
// it is built, so the joystick plugged in after the first manager leaves its count at 2 (keyboard
// and mouse), while the manager built next sees that joystick and no mouse.
TEST_F(GameInputManagerTest, OnlyTheFirstManagerAliveListsAndANewOneSeesWhatIsPluggedInNow) {
    auto first = std::make_unique<GameInputManager>();
    VirtualJoystick later("Plugged Later", 2, 0);
    EXPECT_EQ(first->DeviceCount(), 2);
    {
        GameInputManager second;
        EXPECT_EQ(second.DeviceCount(), 0);
        EXPECT_EQ(second.Device(0), nullptr);
    }
    first.reset();
    GameInputManager next;
    EXPECT_EQ(deviceNames(next), (std::vector<std::string>{"Keyboard", "Plugged Later"}));
}

// A held element keeps reading the hardware and naming its device after the manager that produced
// it has been destroyed.
TEST_F(GameInputManagerTest, AHeldElementOutlivesItsManager) {
    VirtualJoystick pad("Pad", 1, 0);
    Ref<GameInputElement> x;
    {
        GameInputManager manager;
        x = manager.Device(1)->Element(0);
    }
    pad.setAxis(0, -500);
    EXPECT_EQ(x->Value(), -500);
    EXPECT_EQ(x->Device()->Name(), "Pad");
}

}  // namespace
