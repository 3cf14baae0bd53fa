// The keyboard state fed by the application-wide event filter, and the table that places physical
// keys by Mac virtual key code.

#include "platform/QtApplication.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "platform/Keyboard.h"
#include "platform/MacKeyCodes.h"

namespace {

// Synthesized events carry scan code 0, which makes Keyboard fall back to the Qt key.
constexpr quint32 kNoScanCode = 0;
// X keycodes are evdev codes plus 8, so KEY_A (30) becomes 38.
constexpr quint32 scanCode(int evdev) {
    return static_cast<quint32>(evdev) + 8;
}

// Sent to a throwaway QObject: the filter that Keyboard::install puts on the application sees
// every event, so no widget is needed. autoRepeat is passed straight into QKeyEvent.
void sendKey(QEvent::Type type, int qtKey, quint32 nativeScanCode, Qt::KeyboardModifiers modifiers = {},
             bool autoRepeat = false) {
    QObject receiver;
    QKeyEvent event(type, qtKey, modifiers, nativeScanCode, 0, 0, QString(), autoRepeat);
    QCoreApplication::sendEvent(&receiver, &event);
}

class KeyboardTest : public ::testing::Test {
  protected:
    // The keyboard state is shared across the whole program, so it is cleared before and after
    // each test to keep one test's held keys out of the next.
    void SetUp() override {
        Keyboard::install();
        Keyboard::clear();
    }
    void TearDown() override { Keyboard::clear(); }
};

// When a scan code is present, the physical position decides the code: KEY_A typed as Q gives
// 0x00. Without one, the US-layout key that types the Qt key decides: shifted Less gives the comma
// key 0x2B, and the keypad modifier picks the keypad key (Left gives 0x56, 5 gives 0x57).
TEST_F(KeyboardTest, PlacesKeysByPositionThenByQtKeyWithoutScanCode) {
    struct Case {
        quint32 scanCode;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        // The default keyboard transmitter's eight keys, typed on an AZERTY layout: the position counts.
        {scanCode(KEY_A), Qt::Key_Q, {}, 0x00},
        {scanCode(KEY_D), Qt::Key_D, {}, 0x02},
        {scanCode(KEY_W), Qt::Key_Z, {}, 0x0D},
        {scanCode(KEY_X), Qt::Key_X, {}, 0x07},
        {scanCode(KEY_K), Qt::Key_K, {}, 0x28},
        {scanCode(KEY_SEMICOLON), Qt::Key_M, {}, 0x29},
        {scanCode(KEY_O), Qt::Key_O, {}, 0x1F},
        {scanCode(KEY_COMMA), Qt::Key_Semicolon, {}, 0x2B},
        {scanCode(KEY_ENTER), Qt::Key_Return, {}, 0x24},
        {scanCode(KEY_SPACE), Qt::Key_Space, {}, 0x31},
        {scanCode(KEY_LEFT), Qt::Key_Left, {}, 0x7B},
        {scanCode(KEY_UP), Qt::Key_Up, {}, 0x7E},
        {scanCode(KEY_1), Qt::Key_Exclam, Qt::ShiftModifier, 0x12},
        {scanCode(KEY_KP1), Qt::Key_End, Qt::KeypadModifier, 0x53},
        {scanCode(KEY_KPENTER), Qt::Key_Enter, Qt::KeypadModifier, 0x4C},
        {scanCode(KEY_F1), Qt::Key_F1, {}, 0x7A},
        {scanCode(KEY_LEFTSHIFT), Qt::Key_Shift, Qt::ShiftModifier, 0x38},
        // Synthesized events carry no scan code: the key that types it on a US layout.
        {kNoScanCode, Qt::Key_A, {}, 0x00},
        {kNoScanCode, Qt::Key_W, {}, 0x0D},
        {kNoScanCode, Qt::Key_Semicolon, {}, 0x29},
        {kNoScanCode, Qt::Key_Comma, {}, 0x2B},
        {kNoScanCode, Qt::Key_Less, Qt::ShiftModifier, 0x2B},
        {kNoScanCode, Qt::Key_Return, {}, 0x24},
        {kNoScanCode, Qt::Key_Left, {}, 0x7B},
        {kNoScanCode, Qt::Key_Left, Qt::KeypadModifier, 0x56},
        {kNoScanCode, Qt::Key_5, {}, 0x17},
        {kNoScanCode, Qt::Key_5, Qt::KeypadModifier, 0x57},
        // A scan code with no key of its own falls back too.
        {scanCode(KEY_PROG1), Qt::Key_B, {}, 0x0B},
    };
    // Checking that lowestKeyDown equals the case's code also shows that no earlier key stayed
    // down after its release.
    for (const auto& c : cases) {
        sendKey(QEvent::KeyPress, c.qtKey, c.scanCode, c.modifiers);
        EXPECT_TRUE(Keyboard::AsyncKeyDown(c.code)) << std::hex << c.code;
        EXPECT_EQ(Keyboard::lowestKeyDown(), c.code) << std::hex << c.code;
        sendKey(QEvent::KeyRelease, c.qtKey, c.scanCode, c.modifiers);
        EXPECT_FALSE(Keyboard::AsyncKeyDown(c.code)) << std::hex << c.code;
    }
}

TEST_F(KeyboardTest, UnknownKeysAndCodesOutOfRangeAreNeverDown) {
    sendKey(QEvent::KeyPress, Qt::Key_LaunchMail, kNoScanCode);
    EXPECT_EQ(Keyboard::lowestKeyDown(), -1);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(-1));
    EXPECT_FALSE(Keyboard::AsyncKeyDown(128));
}

// Each key's state is a flag, not a count: two presses need only one release, and auto-repeat
// releases are ignored, while a second real release changes nothing.
TEST_F(KeyboardTest, KeepsOneStatePerKeyWhateverTheRepeatsAndAutoRepeat) {
    const quint32 w = scanCode(KEY_W);
    sendKey(QEvent::KeyPress, Qt::Key_W, w);
    sendKey(QEvent::KeyPress, Qt::Key_W, w);  // the filter sees each event more than once
    // Auto-repeat sends release/press pairs while the key stays down.
    sendKey(QEvent::KeyRelease, Qt::Key_W, w, {}, true);
    EXPECT_TRUE(Keyboard::AsyncKeyDown(0x0D));
    sendKey(QEvent::KeyPress, Qt::Key_W, w, {}, true);
    sendKey(QEvent::KeyRelease, Qt::Key_W, w);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(0x0D));
    sendKey(QEvent::KeyRelease, Qt::Key_W, w);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(0x0D));

    // Several keys at once.
    sendKey(QEvent::KeyPress, Qt::Key_K, scanCode(KEY_K));
    // lowestKeyDown gives the smallest code held: D (0x02) is below K (0x28), and once D is
    // released K remains.
    sendKey(QEvent::KeyPress, Qt::Key_D, scanCode(KEY_D));
    EXPECT_EQ(Keyboard::lowestKeyDown(), 0x02);
    sendKey(QEvent::KeyRelease, Qt::Key_D, scanCode(KEY_D));
    EXPECT_EQ(Keyboard::lowestKeyDown(), 0x28);
}

// QTest events carry no scan code, so X is placed by its Qt key at 0x07; only the left mouse
// button counts.
TEST_F(KeyboardTest, SeesKeysAndTheLeftButtonOnTheirWayToAWidget) {
    QWidget widget;
    QTest::keyPress(&widget, Qt::Key_X);
    EXPECT_TRUE(Keyboard::AsyncKeyDown(0x07));
    QTest::keyRelease(&widget, Qt::Key_X);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(0x07));

    QTest::mousePress(&widget, Qt::RightButton);
    EXPECT_FALSE(Keyboard::MouseButtonDown());
    QTest::mouseRelease(&widget, Qt::RightButton);
    QTest::mousePress(&widget, Qt::LeftButton);
    EXPECT_TRUE(Keyboard::MouseButtonDown());
    QTest::mouseRelease(&widget, Qt::LeftButton);
    EXPECT_FALSE(Keyboard::MouseButtonDown());
}

// Either a change to Qt::ApplicationInactive or an ApplicationDeactivate event releases all keys
// and the mouse button, since their releases may never arrive.
TEST_F(KeyboardTest, ReleasesEverythingWhenTheApplicationLosesTheFocus) {
    QWidget widget;
    QTest::keyPress(&widget, Qt::Key_A);
    QTest::mousePress(&widget, Qt::LeftButton);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &inactive);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(0x00));
    EXPECT_FALSE(Keyboard::MouseButtonDown());

    QTest::keyPress(&widget, Qt::Key_A);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(0x00));
}

// Codes that have no key on the ANSI layout, and codes outside 0..127, get the generic label
// "Key".
TEST(MacKeyCodes, LabelsKeysOfTheAnsiLayoutAndCodesWithoutKey) {
    struct Case {
        int code;
        const char* label;
    } cases[] = {
        {0x00, "A"},        {0x0D, "W"},     {0x1D, "0"},          {0x24, "Return"},   {0x29, ";"},
        {0x2B, ","},        {0x31, "Space"}, {0x33, "Delete"},     {0x35, "Escape"},   {0x4C, "Enter"},
        {0x52, "Keypad 0"}, {0x7A, "F1"},    {0x7B, "Left Arrow"}, {0x7E, "Up Arrow"}, {0x34, "Key"},
        {0x7F, "Key"},      {-1, "Key"},     {128, "Key"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::macKeyLabel(c.code), c.label) << std::hex << c.code;
    }
}

}  // namespace
