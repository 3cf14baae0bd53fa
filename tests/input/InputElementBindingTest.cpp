// Binding an input element to a device element: by stored names and by waiting for the user, with
// SDL virtual joysticks and injected key events.

#include <gtest/gtest.h>

#include "platform/QtApplication.h"
// after the wrapper
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "InputTest.h"
#include "RecordingDesktop.h"
#include "SteppingClock.h"
#include "VirtualJoystick.h"
#include "WorldTestSupport.h"
#include "app/App.h"
#include "app/MessageWindow.h"
#include "controls/ExtendedGameInputElement.h"
#include "platform/Clock.h"
#include "platform/GameInputManager.h"

namespace {

// The event has no native scan code and goes to a throwaway receiver; the application-wide
// keyboard filter still sees it and places the key by its Qt key alone.
void sendKey(QEvent::Type type, int qtKey) {
    QObject receiver;
    QKeyEvent event(type, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &event);
}

// The fixture brings up the input test base; the tests use the App, recorded message boxes and
// warning rows it holds.
class InputElementBinding : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        if (IsSkipped()) {
            return;
        }
    }
    // Restores the real clock after the tests that install a SteppingClock, before the base
    // fixture tears down.
    void TearDown() override {
        Clock::setCurrent(nullptr);
        InputTest::TearDown();
        // Let the warnings window finish the work it queued, which would hold up a later wait.
        QTest::qWait(20);
    }

    // Message boxes are recorded here, while warning rows are collected separately in warnings, so
    // the tests can tell which of the two channels a report went to.
    RecordingDesktop desktop;
    App app;
    world_test::TraceRows warnings;
};

// The prompt text the message window shows while a binding waits for input.
const char* const kPrompt =
    "Press the keyboard key, the gamepad button or move the gamepad stick of your choice...";

}  // namespace

// Three devices answer to two names. Device names are matched after trimming and without regard to
// case, and when two devices match, the one listed later wins, so "Pad" binds " pad  " and reads
// 2000. Element names are matched without regard to case but are not trimmed. A failed lookup
// leaves device "None" and type 0, and produces one warning row that names the element, the device
// and the function.
TEST_F(InputElementBinding, ByNamesTheLastMatchWins) {
    VirtualJoystick first("Pad", 2, 2);
    VirtualJoystick second(" pad  ", 2, 2);  // the same name once trimmed and case is ignored
    VirtualJoystick other("Stick", 2, 2);
    first.setAxis(1, 1000);
    second.setAxis(1, 2000);
    other.setAxis(1, 3000);
    const auto manager = makeRef<GameInputManager>();

    struct Case {
        const char* device;
        const char* element;
        const char* boundDevice;  // nullptr: not found
        int32_t hardwareValue;
    } cases[] = {
        {"Pad", "Y-Axis", " pad  ", 2000},  {"PAD", "y-axis", " pad  ", 2000},
        {"Stick", "Y-Axis", "Stick", 3000}, {"Pad", "Y-Axis ", nullptr, 0},  // element names are not trimmed
        {"Pa", "Y-Axis", nullptr, 0},       {"", "", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + "/" + c.element);
        // The rows are reset for each case so that a case's warning is checked on its own.
        warnings = world_test::TraceRows();
        // Binding happens in the constructor; getHardwareValue gives the raw axis reading, or 0
        // when nothing is bound.
        ExtendedGameInputElement element(c.device, c.element, manager, "Tail rotor pitch (increase)");
        EXPECT_EQ(element.isValid(), c.boundDevice != nullptr);
        EXPECT_EQ(element.getHardwareValue(), c.hardwareValue);
        EXPECT_EQ(element.getGain(), 1.0);  // the defaults, bound or not
        if (c.boundDevice != nullptr) {
            EXPECT_EQ(element.getDeviceName(), c.boundDevice);
            // An axis binds with type 2, while a button or a key binds with type 1, as the next
            // tests show.
            EXPECT_EQ(element.getType(), 2);
            EXPECT_TRUE(warnings.rows().empty());
        } else {
            EXPECT_EQ(element.getDeviceName(), "None");
            EXPECT_EQ(element.getType(), 0);
            EXPECT_EQ(warnings.rows(),
                      std::vector<std::string>{
                          std::string("The game input element \"") + c.element +
                          "\" of the game input device \"" + c.device +
                          "\" (configured for the function \"Tail rotor pitch (increase)\") could "
                          "not be found."});
        }
    }
    EXPECT_TRUE(desktop.messages.empty());  // a warning row, not a message box
}

// A keyboard element is named by its label and hex code, as the manager lists it; held it reads 32
// and released it reads 0, just as a button does.
TEST_F(InputElementBinding, AKeyOfTheKeyboardReadsLikeAButton) {
    const auto manager = makeRef<GameInputManager>();
    ExtendedGameInputElement key("Keyboard", "W [key 0D]", manager,
                                 "Main rotor throttle and pitch (increase)");
    ASSERT_TRUE(key.isValid());
    EXPECT_EQ(key.getType(), 1);
    EXPECT_EQ(key.getValue(), 0.0);
    sendKey(QEvent::KeyPress, Qt::Key_W);
    EXPECT_EQ(key.getValue(), 32.0);
    sendKey(QEvent::KeyRelease, Qt::Key_W);
    EXPECT_EQ(key.getValue(), 0.0);
}

// Without a manager, both constructors report through a message box and not a warning row, and
// they leave the gain at 0 instead of the default 1 that an unfound element gets.
TEST_F(InputElementBinding, WithoutManagerNothingIsSetNotEvenTheGain) {
    ExtendedGameInputElement byNames("Keyboard", "W [key 0D]", nullptr, "Tail rotor pitch (increase)");
    ExtendedGameInputElement byWaiting{Ref<GameInputManager>()};
    for (const ExtendedGameInputElement* element : {&byNames, &byWaiting}) {
        EXPECT_FALSE(element->isValid());
        EXPECT_EQ(element->getGain(), 0.0);
        EXPECT_EQ(element->getValue(), 0.0);
    }
    EXPECT_EQ(desktop.messages, std::vector<std::string>(2, "The Game Input Manager does not exist."));
    EXPECT_TRUE(warnings.rows().empty());
}

// The wait advances the stepping clock and onStep runs on each step. The visible prompt is
// recorded five times before button index 1, "Button #2", is pressed at step 5 and picked up.
TEST_F(InputElementBinding, WaitingBindsWhatIsPressedWhileThePromptShows) {
    SteppingClock clock;
    Clock::setCurrent(&clock);
    VirtualJoystick pad("Pad", 2, 3);
    const auto manager = makeRef<GameInputManager>();
    std::vector<std::string> prompts;
    clock.onStep = [&](int step) {
        if (MessageWindow* window = SingleWindow<MessageWindow>::existing();
            window != nullptr && window->isVisible()) {
            prompts.push_back(window->text());
        }
        if (step == 5) {
            pad.setButton(1, true);
        }
    };
    ExtendedGameInputElement element(manager);
    ASSERT_TRUE(element.isValid());
    EXPECT_EQ(element.getDeviceName(), "Pad");
    EXPECT_EQ(element.getElementName(), "Button #2");
    EXPECT_EQ(element.getType(), 1);
    // The button is still held when the wait ends, so the value reads 32 at once.
    EXPECT_EQ(element.getValue(), 32.0);
    EXPECT_EQ(prompts, std::vector<std::string>(5, kPrompt));
    EXPECT_EQ(SingleWindow<MessageWindow>::existing(), nullptr);  // closed after the wait
    EXPECT_TRUE(desktop.messages.empty());
}

// With no input, the wait ends after 10 s of clock time, within 11 ms. It leaves the unbound
// defaults (gain 1, type 0) and reports through a message box.
TEST_F(InputElementBinding, WaitingGivesUpAfterTenSeconds) {
    SteppingClock clock;
    Clock::setCurrent(&clock);
    const double start = clock.microseconds();
    const auto manager = makeRef<GameInputManager>();
    ExtendedGameInputElement element(manager);
    EXPECT_NEAR((clock.microseconds() - start) / 1e6, 10.0, 0.011);
    EXPECT_FALSE(element.isValid());
    EXPECT_EQ(element.getGain(), 1.0);  // the unbound defaults
    EXPECT_EQ(element.getType(), 0);
    EXPECT_EQ(desktop.messages, std::vector<std::string>{"You did not press nor move anything."});
    EXPECT_EQ(SingleWindow<MessageWindow>::existing(), nullptr);
}
