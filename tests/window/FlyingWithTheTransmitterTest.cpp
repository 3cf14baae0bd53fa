// The whole program on the sample world, flown as a user flies it: a pilot who watches the helicopter
// lifts it off, turns it and lands it, once with the default keyboard (key events through the program's
// event filter) and once with a dual analog device (an SDL virtual joystick).

#include "platform/QtApplication.h"
// after the wrapper
#include <QKeyEvent>

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

#include "InputTest.h"
#include "RecordingDesktop.h"
#include "TemporaryFolder.h"
#include "TransmitterInputs.h"
#include "VirtualJoystick.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/SimulationTimer.h"
#include "app/SimulationWindow.h"
#include "controls/Transmitter.h"
#include "platform/Clock.h"
#include "platform/FolderItem.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"

namespace {

constexpr double kFrame = 0.04;

// What the pilot does with the collective and the tail: each input says how.
struct Controls {
    std::function<void(double wantedCollective)> collective;
    std::function<void(bool turning)> tail;
};

class Flying : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        FolderItem::setApplicationFolderForTesting(VANTORRA_DATA_DIR);
        setenv("XDG_CONFIG_HOME", preferences.path().c_str(), 1);
        CommonPreferencesModule::resetForTesting();
        Clock::setCurrent(&clock);
    }
    void TearDown() override {
        app.stopSimulation();
        if (SimulationWindow* window = SimulationWindow::existing()) {
            window->Close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::setCurrent(nullptr);
        FolderItem::setApplicationFolderForTesting(std::nullopt);
        unsetenv("XDG_CONFIG_HOME");
        CommonPreferencesModule::resetForTesting();
        InputTest::TearDown();
    }

    // Start-up, then the Start button's part: the simulation window opens and the flight begins.
    void start() {
        app.Event_Open();
        ASSERT_TRUE(desktop.messages.empty()) << desktop.messages.front();
        SimulationWindow::instance().Show();
        ASSERT_EQ(app.getSimulationTimer()->mode(), 2);
    }
    void frame() {
        clock.advance(kFrame);
        app.getSimulationTimer()->fire();
    }
    Helicopter& helicopter() { return *app.getHelicopter(); }
    double height() { return helicopter().getYPosition() - helicopter().getCenterOfGravityHeight(); }
    double heading() {
        const Vector3D nose = helicopter().getBody()->Orientation().Transform(Vector3D(0, 0, 1));
        return std::atan2(nose.X, nose.Z);
    }
    double hover() { return helicopter().getMass() * app.getScenery()->getGravityLength(); }

    // Climbs to 3 m, turns while hovering for `turnSeconds`, then comes down slowly and lands. The
    // pilot wants a vertical speed and asks for the collective that gives it.
    void flyThePattern(const Controls& controls, double turnSeconds) {
        const double startHeading = heading();
        double highest = 0;
        auto fly = [&](double wantedSpeed) {
            const double speed = helicopter().getVelocity()->Y;
            controls.collective(hover() + helicopter().getMass() * 2.0 * (wantedSpeed - speed));
            frame();
            highest = std::max(highest, height());
        };
        for (int i = 0; i < 400 && height() < 3.0; ++i) {
            fly(1.0);
        }
        ASSERT_GE(highest, 3.0) << "did not lift off";
        controls.tail(true);
        const int turnFrames = static_cast<int>(std::lround(turnSeconds / kFrame));
        for (int i = 0; i < turnFrames; ++i) {
            fly(0.0);
        }
        controls.tail(false);
        EXPECT_GT(height(), 2.0);
        for (int i = 0; i < 600 && height() > 0.0; ++i) {
            fly(-0.5);
        }
        for (int i = 0; i < 25; ++i) {
            controls.collective(0.0);  // down on the ground
            frame();
        }

        // Resting on the ground, turned, and never crashed (a crash pauses 3 s and starts again at
        // the start pose).
        EXPECT_EQ(clock.totalDelay(), 0.0);
        EXPECT_EQ(height(), 0.0);
        EXPECT_EQ(helicopter().getVelocityLengthSquared(), 0.0);
        const double turned = std::remainder(heading() - startHeading, 2 * std::numbers::pi);
        expectedTurn = std::remainder(expectedTurn, 2 * std::numbers::pi);
        EXPECT_NEAR(turned, expectedTurn, 1e-6);
        EXPECT_GT(std::abs(turned), 0.5);
        EXPECT_TRUE(desktop.messages.empty());
    }

    TemporaryFolder preferences;
    RecordingDesktop desktop;
    FakeClock clock;
    App app;
    double expectedTurn = 0;
};

// A key pressed or released on the simulation window, as the window system delivers it: the physical
// key's X keycode, and what an AZERTY layout types there.
void sendKey(QEvent::Type type, int evdev, int qtKey) {
    QKeyEvent event(type, qtKey, Qt::NoModifier, static_cast<quint32>(evdev + 8), 0, 0);
    QCoreApplication::sendEvent(&SimulationWindow::instance(), &event);
}

}  // namespace

TEST_F(Flying, TheDefaultKeyboardLiftsOffTurnsAndLands) {
    start();
    Transmitter& transmitter = *app.getTransmitter();
    ASSERT_EQ(transmitter.getType(), 0);
    // Z (W on a QWERTY keyboard) raises the collective, X lowers it, Q (A) turns to the left.
    bool up = false;
    bool down = false;
    auto hold = [](bool& held, bool wanted, int evdev, int qtKey) {
        if (held != wanted) {
            sendKey(wanted ? QEvent::KeyPress : QEvent::KeyRelease, evdev, qtKey);
            held = wanted;
        }
    };
    const double step = 64 * helicopter().getMainRotorUnitaryAbsoluteLift() * kFrame;
    Controls keys;
    keys.collective = [&](double wanted) {
        const double now = transmitter.getMainRotorThrottleAndPitchPosition();
        hold(up, now < wanted - step, KEY_W, Qt::Key_Z);
        hold(down, now > wanted + step, KEY_X, Qt::Key_X);
    };
    keys.tail = [](bool turning) {
        sendKey(turning ? QEvent::KeyPress : QEvent::KeyRelease, KEY_A, Qt::Key_Q);
    };
    expectedTurn = 32 * helicopter().getTailUnitaryRotationSpeed() * 1.2;
    flyThePattern(keys, 1.2);
}

TEST_F(Flying, AVirtualJoystickFliesItAsADualAnalogDevice) {
    VirtualJoystick sticks("Sticks", 4, 0);
    start();
    // The transmitter window's part: the type, then each stick axis assigned with its defaults, at
    // 16 bits, and the collective's automatic trim (hover over lift).
    Transmitter& transmitter = *app.getTransmitter();
    transmitter.setType(2);
    ASSERT_TRUE(transmitter_test::assignAxes(transmitter, "Sticks"));
    for (const auto& entry : transmitter_test::kAnalogFields) {
        (transmitter.*entry.second)->setHardwareResolution(1);
    }
    const double lift = helicopter().getMainRotorUnitaryAbsoluteLift();
    transmitter.verticalDirectionOfLeftControls_->setTrim(hover() / lift);

    // The stick position whose curve value (the default curve: (index -/+ 5) / 2) gives the collective.
    Controls stick;
    stick.collective = [&](double wanted) {
        const double curve = std::clamp((wanted - hover()) / lift, -61.0, 61.0);
        const double index = curve > 0 ? 2 * curve + 5 : curve < 0 ? 2 * curve - 5 : 0;
        sticks.setAxis(1, static_cast<int16_t>(std::lround(index) * 256));
    };
    stick.tail = [&](bool turning) { sticks.setAxis(0, turning ? 45 * 256 : 0); };
    expectedTurn = 20 * helicopter().getTailUnitaryRotationSpeed() * 1.2;  // curve value at 45: 20
    flyThePattern(stick, 1.2);
}
