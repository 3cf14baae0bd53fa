// The three control mappings: which command each key, button or axis gives, its sign and its size,
// with injected key events for the keyboard and SDL virtual joysticks for the devices.

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include "platform/QtApplication.h"
// after the wrapper
#include <QKeyEvent>

#include <functional>
#include <vector>

#include "InputTest.h"
#include "RecordingDesktop.h"
#include "TemporaryFolder.h"
#include "TransmitterInputs.h"
#include "VirtualJoystick.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "controls/Transmitter.h"
#include "platform/Group3D.h"
#include "world/Helicopter.h"

namespace {

constexpr double kTail = 2.0;   // rad/s per unit (T)
constexpr double kTilt = 1.5;   // rad/s per unit (B)
constexpr double kLift = 10.0;  // N per unit (L)
constexpr double kFrame = 0.04;
constexpr double kHover = 500.0;

enum class Command { kNone, kYaw, kCollective, kRoll, kPitch };

// A physical key, by its X keycode (evdev code + 8); the Qt key is what an AZERTY layout types there.
void sendKey(QEvent::Type type, int evdev, int qtKey) {
    QObject receiver;
    QKeyEvent event(type, qtKey, Qt::NoModifier, static_cast<quint32>(evdev + 8), 0, 0);
    QCoreApplication::sendEvent(&receiver, &event);
}

class ControlMapping : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        CommonPreferencesModule::resetForTesting();
        folder.write(
            "Copter/Helicopter configuration.txt",
            "HELICOPTER_NAME = Test\nHELICOPTER_VERSION = 1\nENGINE_SOUND_FILE_NAME = Engine.wav\n"
            "CENTER_OF_GRAVITY_HEIGHT = 0.2\nMASS = 2\nMAIN_ROTOR_UNITARY_ABSOLUTE_LIFT = 10\n"
            "MAIN_ROTOR_AIRSPEED_LIFT = 0\nBODY_UNITARY_TILT_SPEED = 1.5\nTAIL_UNITARY_ROTATION_SPEED = 2\n"
            "BODY_TRANSLATION_FRICTION_COEFFICIENT = 0\nTAIL_ROTATION_FRICTION_COEFFICIENT = 0\n"
            "BACK_FACES_RENDERING = False\n");
        const auto copter = makeRef<FolderItem>(folder.path() / "Copter");
        helicopter = makeRef<Helicopter>();
        helicopter->loadConfigurationFile(copter);
        helicopter->loadBodyFile(copter);
        app.setHelicopter(helicopter);
        app.numberOfSecondsPerFrame_ = kFrame;
        rebuildTransmitter();
    }
    void TearDown() override {
        CommonPreferencesModule::resetForTesting();
        InputTest::TearDown();
    }

    // A new transmitter at hover, built from the dictionary; its manager, made once the old one is
    // gone, lists the devices connected now.
    void rebuildTransmitter() {
        transmitter = nullptr;
        transmitter = makeRef<Transmitter>();
        transmitter->setMainRotorThrottleAndPitchPosition(kHover);
    }

    // Checks that one frame gave exactly the one command, of that size (radians or newtons).
    void expectOneFrameGives(Command command, double amount) {
        Group3D expected;
        expected.Orientation() = helicopter->getBody()->Orientation();
        const double collectiveBefore = transmitter->getMainRotorThrottleAndPitchPosition();
        double collective = collectiveBefore;
        switch (command) {
            case Command::kYaw:
                expected.Yaw(amount);
                break;
            case Command::kRoll:
                expected.Roll(amount);
                break;
            case Command::kPitch:
                expected.Pitch(amount);
                break;
            case Command::kCollective:
                collective += amount;
                break;
            case Command::kNone:
                break;
        }
        transmitter->applyControls();
        const Quaternion& q = helicopter->getBody()->Orientation();
        EXPECT_NEAR(q.W, expected.Orientation().W, 1e-12);
        EXPECT_NEAR(q.X, expected.Orientation().X, 1e-12);
        EXPECT_NEAR(q.Y, expected.Orientation().Y, 1e-12);
        EXPECT_NEAR(q.Z, expected.Orientation().Z, 1e-12);
        EXPECT_NEAR(transmitter->getMainRotorThrottleAndPitchPosition(), collective, 1e-9);
    }

    TemporaryFolder folder;
    RecordingDesktop desktop;
    App app;
    Ref<Helicopter> helicopter;
    Ref<Transmitter> transmitter;
};

}  // namespace

TEST_F(ControlMapping, DefaultKeyboardByKeyPosition) {
    struct Case {
        int evdev;
        int azertyKey;
        Command command;
        double amount;
    } cases[] = {
        {KEY_A, Qt::Key_Q, Command::kYaw, 32 * kTail * kFrame},
        {KEY_D, Qt::Key_D, Command::kYaw, -32 * kTail * kFrame},
        {KEY_W, Qt::Key_Z, Command::kCollective, 64 * kLift * kFrame},
        {KEY_X, Qt::Key_X, Command::kCollective, -64 * kLift * kFrame},
        {KEY_K, Qt::Key_K, Command::kRoll, -32 * kTilt * kFrame},
        {KEY_SEMICOLON, Qt::Key_M, Command::kRoll, 32 * kTilt * kFrame},
        {KEY_O, Qt::Key_O, Command::kPitch, 32 * kTilt * kFrame},
        {KEY_COMMA, Qt::Key_Semicolon, Command::kPitch, -32 * kTilt * kFrame},
        {KEY_S, Qt::Key_S, Command::kNone, 0},
        {KEY_SPACE, Qt::Key_Space, Command::kNone, 0},
    };
    ASSERT_EQ(transmitter->getType(), 0);
    expectOneFrameGives(Command::kNone, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evdev);
        sendKey(QEvent::KeyPress, c.evdev, c.azertyKey);
        expectOneFrameGives(c.command, c.amount);
        expectOneFrameGives(c.command, c.amount);  // for as long as it is held
        sendKey(QEvent::KeyRelease, c.evdev, c.azertyKey);
        expectOneFrameGives(Command::kNone, 0);
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ControlMapping, DefaultKeyboardOppositeKeysCancelAndFrameTimesAddUp) {
    sendKey(QEvent::KeyPress, KEY_A, Qt::Key_Q);
    sendKey(QEvent::KeyPress, KEY_D, Qt::Key_D);
    transmitter->applyControls();
    const Quaternion& q = helicopter->getBody()->Orientation();
    EXPECT_NEAR(q.W, 1.0, 1e-12);
    EXPECT_NEAR(q.Y, 0.0, 1e-12);
    sendKey(QEvent::KeyRelease, KEY_A, Qt::Key_Q);
    sendKey(QEvent::KeyRelease, KEY_D, Qt::Key_D);

    // W held over frames of uneven length that total one second.
    sendKey(QEvent::KeyPress, KEY_W, Qt::Key_Z);
    for (double dt : {0.5, 0.01, 0.09, 0.4}) {
        app.numberOfSecondsPerFrame_ = dt;
        transmitter->applyControls();
    }
    EXPECT_NEAR(transmitter->getMainRotorThrottleAndPitchPosition(), kHover + 64 * kLift, 1e-9);
}

TEST_F(ControlMapping, DigitalDeviceButtonsWithTheirSigns) {
    VirtualJoystick pad("Pad", 0, 8);
    rebuildTransmitter();
    transmitter->setType(1);
    // Unbound, as a type 0 transmitter built them: nothing moves.
    expectOneFrameGives(Command::kNone, 0);

    // Button k drives the field k of the digital fields (left, right, up, down of each stick).
    struct Case {
        Command command;
        double sign;
    } cases[] = {
        {Command::kYaw, 1},   {Command::kYaw, -1}, {Command::kCollective, 1}, {Command::kCollective, -1},
        {Command::kRoll, -1}, {Command::kRoll, 1}, {Command::kPitch, 1},      {Command::kPitch, -1},
    };
    ASSERT_TRUE(transmitter_test::assignButtons(*transmitter, "Pad"));
    int button = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(button);
        const double unit = c.command == Command::kYaw          ? kTail
                            : c.command == Command::kCollective ? kLift
                                                                : kTilt;
        pad.setButton(button, true);
        expectOneFrameGives(c.command, c.sign * 32 * unit * kFrame);
        pad.setButton(button++, false);
        expectOneFrameGives(Command::kNone, 0);
    }

    // Opposite buttons held together cancel; a held button adds up over the frames.
    pad.setButton(2, true);
    pad.setButton(3, true);
    expectOneFrameGives(Command::kNone, 0);
    pad.setButton(3, false);
    app.numberOfSecondsPerFrame_ = 0.25;
    for (int frame = 0; frame < 4; ++frame) {
        transmitter->applyControls();
    }
    EXPECT_NEAR(transmitter->getMainRotorThrottleAndPitchPosition(), kHover + 32 * kLift, 1e-9);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ControlMapping, DualAnalogAxesAndTheAbsoluteCollective) {
    VirtualJoystick sticks("Sticks", 4, 0);
    rebuildTransmitter();
    // The type alone changes: the axis elements are unbound and read 0, so the collective drops to 0.
    transmitter->setType(2);
    expectOneFrameGives(Command::kCollective, -kHover);
    // Axes 0 to 3: yaw, collective, roll, pitch.
    ASSERT_TRUE(transmitter_test::assignAxes(*transmitter, "Sticks"));
    // Readings at resolution 0 are curve indices: the default curve gives (i - 5) / 2, truncated.
    struct Case {
        int axis;
        int16_t reading;
        Command command;
        double amount;
    } cases[] = {
        {0, 25, Command::kYaw, 10 * kTail * kFrame},
        {0, -25, Command::kYaw, -10 * kTail * kFrame},
        {2, 127, Command::kRoll, 61 * kTilt * kFrame},
        {2, -30, Command::kRoll, -12 * kTilt * kFrame},
        {3, 9, Command::kPitch, 2 * kTilt * kFrame},
        {3, -32768, Command::kPitch, -61 * kTilt * kFrame},
        {0, 4, Command::kNone, 0},  // inside the dead band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        sticks.setAxis(c.axis, c.reading);
        expectOneFrameGives(c.command, c.amount);
        sticks.setAxis(c.axis, 0);
    }

    // The collective follows the stick's position, whatever the frame time.
    sticks.setAxis(1, 45);
    app.numberOfSecondsPerFrame_ = 3.0;
    transmitter->applyControls();
    EXPECT_EQ(transmitter->getMainRotorThrottleAndPitchPosition(), 20 * kLift);
    // With the trim at hover / L, a centred stick holds the hover value.
    sticks.setAxis(1, 0);
    transmitter->verticalDirectionOfLeftControls_->setTrim(kHover / kLift);
    transmitter->applyControls();
    EXPECT_EQ(transmitter->getMainRotorThrottleAndPitchPosition(), kHover);
}

TEST_F(ControlMapping, EmptyFieldsAfterAnUnknownTypeReadZero) {
    CommonPreferencesModule::loadFile(makeRef<FolderItem>(folder.write("t.txt", "TRANSMITTER_TYPE = 7\n")));
    rebuildTransmitter();
    expectOneFrameGives(Command::kNone, 0);  // reported instead
    EXPECT_EQ(desktop.messages, (std::vector<std::string>(2, "The transmitter type 7 is unknown.")));
    transmitter->setType(1);
    expectOneFrameGives(Command::kNone, 0);
    transmitter->setType(2);
    expectOneFrameGives(Command::kCollective, -kHover);
}
