// The simulation window and its frame: geometry from the display settings, the scene, the frame clock,
// ground contact, the crash restart, the camera and the adaptive field of view.

#include "platform/QtApplication.h"

#include <gtest/gtest.h>
#include <QMenuBar>
#include <QTest>
#include <cmath>

#include "RecordingDesktop.h"
#include "TestApplicationFolder.h"
#include "app/App.h"
#include "app/Display.h"
#include "app/Menu.h"
#include "app/Pilot.h"
#include "app/SimulationTimer.h"
#include "app/SimulationWindow.h"
#include "controls/Transmitter.h"
#include "platform/Clock.h"
#include "platform/EventGuard.h"
#include "platform/Zeph3DSpace.h"
#include "ui/settings/SettingsWindow.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"

namespace {

class Frame : public ::testing::Test {
  protected:
    // The fake clock is installed before Event_Open, so the app's timing uses it from the start;
    // opening must report no desktop message.
    void SetUp() override {
        folders.addSampleNames();
        Clock::setCurrent(&clock);
        app.Event_Open();
        ASSERT_TRUE(desktop.messages.empty());
    }
    void TearDown() override {
        // The simulation is stopped first so that no frame fires while windows are being closed
        // and destroyed; the clock is unset last.
        app.stopSimulation();
        if (SimulationWindow* window = SimulationWindow::existing()) {
            window->Close();
        }
        if (SettingsWindow* settings = SingleWindow<SettingsWindow>::existing()) {
            settings->Close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::setCurrent(nullptr);
    }
    SimulationWindow& openWindow() {
        SimulationWindow& window = SimulationWindow::instance();
        window.Show();
        return window;
    }
    Helicopter& helicopter() { return *app.getHelicopter(); }
    // The Z position the scenery gives the helicopter at start; the restart and crash checks
    // compare against it.
    double startZ() { return app.getScenery()->getHelicopterPositionOnZAxisAtStart(); }

    TestApplicationFolder folders;
    RecordingDesktop desktop;
    FakeClock clock;
    App app;
};

}  // namespace

TEST_F(Frame, OpeningFillsTheSceneAndStartsTheClock) {
    app.getPilot()->setHeight(1.6);
    SimulationWindow& window = openWindow();
    Zeph3DSpace& view = window.MainZeph3DSpace();
    // The scene holds exactly three objects, in order: the landscape, the helicopter body and its
    // shadow. These are the objects themselves, not copies, and the camera stands at the pilot's
    // height above the origin.
    ASSERT_EQ(view.Objects().Count(), 3);
    EXPECT_EQ(view.Objects().Item(0).get(), app.getScenery()->getLandscape().get());
    EXPECT_EQ(view.Objects().Item(1).get(), helicopter().getBody().get());
    EXPECT_EQ(view.Objects().Item(2).get(), helicopter().getShadow().get());
    EXPECT_EQ(view.Camera().Position(), Vector3D(0, 1.6, 0));
    EXPECT_EQ(view.FieldOfView(), 45);
    EXPECT_EQ(view.Yon(), app.getScenery()->getRenderingDistance());
    EXPECT_EQ(view.SkyColor(), app.getScenery()->getFogColor());
    EXPECT_EQ(view.FogVisible(), app.getScenery()->getFog());
    // Mode 2 with a 40 ms period is the running timer; once the simulation is stopped, the
    // Settings test sees mode 0.
    EXPECT_EQ(app.getSimulationTimer()->mode(), 2);
    EXPECT_EQ(app.getSimulationTimer()->period(), 40);
    EXPECT_EQ(window.windowTitle(), "Vantorra");

    // Restart puts the helicopter back without adding anything to the scene.
    helicopter().getPosition().Z = 30;
    // Restart must not add the scene objects a second time: the count stays 3 and Z returns to the
    // start value.
    Menu::run("SimulationRestartMenu", &window);
    EXPECT_EQ(view.Objects().Count(), 3);
    EXPECT_DOUBLE_EQ(helicopter().getZPosition(), startZ());
}

TEST_F(Frame, TheFrameTimeIsTheClockSinceTheLastFrameOrStart) {
    openWindow();
    SimulationTimer& timer = *app.getSimulationTimer();
    // Each frame's time is the clock's advance since the previous frame, or since the start for
    // the first frame: 0.075 s, then 0.04 s.
    clock.advance(0.075);
    timer.fire();
    EXPECT_DOUBLE_EQ(app.numberOfSecondsPerFrame_, 0.075);
    clock.advance(0.04);
    timer.fire();
    EXPECT_DOUBLE_EQ(app.numberOfSecondsPerFrame_, 0.04);
    // Stopped time never enters a step.
    app.stopSimulation();
    // The 10 s spent stopped are excluded: after startSimulation, the next frame measures only the
    // 0.02 s that followed.
    clock.advance(10);
    app.startSimulation();
    clock.advance(0.02);
    timer.fire();
    EXPECT_DOUBLE_EQ(app.numberOfSecondsPerFrame_, 0.02);
}

TEST_F(Frame, GroundContactRestsOrCrashes) {
    openWindow();
    const double cg = helicopter().getCenterOfGravityHeight();
    const double tilt30 = 30 * M_PI / 180;
    // The cases sit on the limits. Within 0.001 above the centre-of-gravity height counts as
    // contact. A downward speed whose square is 5 or more crashes, so 2.0 rests while sqrt(5) and
    // 2.5 crash. A 30 degree roll crashes and a 0.2 rad roll does not.
    struct Case {
        const char* what;
        double height;
        double speed;
        double tilt;
        bool crash;
    } cases[] = {
        {"airborne just above the tolerance", cg + 0.0011, 20.0, 0.0, false},
        {"at the tolerance: a contact, upright and slow", cg + 0.001, 2.0, 0.0, false},
        {"slow enough", cg, 2.0, 0.0, false},
        {"too fast", cg, 2.5, 0.0, true},
        {"exactly the speed limit", cg, std::sqrt(5.0), 0.0, true},
        {"tilted by 30 degrees", cg, 0.0, tilt30, true},
        {"tilted a little", cg, 0.0, 0.2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh simulation. The delay so far is recorded because a crash
        // adds its pause to the clock's total.
        app.initializeSimulation();
        app.startSimulation();
        const double delayBefore = clock.totalDelay();
        helicopter().roll(c.tilt);
        app.applyForces();  // computes the rotor axis of this pose
        helicopter().setYPosition(c.height);
        helicopter().setVelocity(0, -c.speed, 0);
        // Z is set to 7 so that a restart, which moves Z back to the start value, can be told
        // apart from a case that leaves the helicopter in place.
        helicopter().getPosition().Z = 7;
        app.checkCollisions();
        if (c.crash) {
            // A crash pauses for 3 s through the fake clock, restarts at the start Z and leaves
            // the timer running.
            EXPECT_EQ(clock.totalDelay() - delayBefore, 3.0);
            EXPECT_DOUBLE_EQ(helicopter().getZPosition(), startZ());
            EXPECT_EQ(app.getSimulationTimer()->mode(), 2);
        } else {
            EXPECT_EQ(clock.totalDelay(), delayBefore);
            EXPECT_EQ(helicopter().getZPosition(), 7);
            // A resting contact sets the height to the centre-of-gravity height, stops the
            // helicopter and zeroes its body's X and Z orientation components.
            if (c.height <= cg + 0.001) {
                EXPECT_EQ(helicopter().getYPosition(), cg);
                EXPECT_EQ(helicopter().getVelocityLengthSquared(), 0.0);
                EXPECT_EQ(helicopter().getBody()->Orientation().X, 0.0);
                EXPECT_EQ(helicopter().getBody()->Orientation().Z, 0.0);
            }
        }
    }
}

TEST_F(Frame, AfterACrashTheNextStepIsAFrameNotThePause) {
    openWindow();
    SimulationTimer& timer = *app.getSimulationTimer();
    helicopter().setYPosition(helicopter().getCenterOfGravityHeight());
    helicopter().setVelocity(0, -30, 0);
    helicopter().getPosition().Z = 9;
    clock.advance(0.04);
    timer.fire();  // the crash frame: paused 3 s, restarted, and already shows the start pose
    EXPECT_EQ(clock.totalDelay(), 3.0);
    EXPECT_NEAR(helicopter().getZPosition(), startZ(), 1e-9);
    clock.advance(0.04);
    timer.fire();
    // The 3 s pause is not counted in the next frame: it measures 0.04 s, not 3.04.
    EXPECT_NEAR(app.numberOfSecondsPerFrame_, 0.04, 1e-9);
}

TEST_F(Frame, TheCameraAimsAtTheHelicopter) {
    SimulationWindow& window = openWindow();
    Element3D& camera = window.MainZeph3DSpace().Camera();
    // The targets lie in front, behind, to both sides, high above and low, so the aim is checked
    // all around the camera.
    const Vector3D targets[] = {{0, 0.2, 5},  {3, 0.2, 4}, {-3, 4, 4},      {10, 1.75, 0},
                                {-7, 10, -7}, {0, 30, -2}, {0.5, 0.1, -20}, {-20, 2, 1}};
    for (const Vector3D& target : targets) {
        helicopter().getPosition().Copy(target);
        app.adjustCamera();
        Vector3D expected = target.Minus(camera.Position());
        expected.Normalize();
        // The camera's forward axis, local +Z, must point along the unit vector from the camera to
        // the helicopter.
        const Vector3D seen = camera.Orientation().Transform(Vector3D(0, 0, 1));
        EXPECT_NEAR(seen.X, expected.X, 1e-6) << target.X << " " << target.Y << " " << target.Z;
        EXPECT_NEAR(seen.Y, expected.Y, 1e-6);
        EXPECT_NEAR(seen.Z, expected.Z, 1e-6);
        // The camera stays upright: its right-hand side is level.
        EXPECT_NEAR(camera.Orientation().Transform(Vector3D(1, 0, 0)).Y, 0.0, 1e-6);
    }
}

TEST_F(Frame, AdaptiveSightNarrowsTheViewWithDistance) {
    SimulationWindow& window = openWindow();
    helicopter().getPosition().Copy(Vector3D(0, 6, 8));  // 10 m away
    app.adjustCamera();
    // With sight 0 the field of view stays 45. With sight 1 it narrows with distance, and both
    // expectations equal 45 minus the stated distance: 10 m gives 35 and 60 m gives -15.
    EXPECT_EQ(window.MainZeph3DSpace().FieldOfView(), 45);
    app.getPilot()->setSight(1);
    app.adjustCamera();
    EXPECT_EQ(window.MainZeph3DSpace().FieldOfView(), 35);
    helicopter().getPosition().Copy(Vector3D(0, 0, 60));
    app.adjustCamera();  // passed on as it is: the view copes
    EXPECT_EQ(window.MainZeph3DSpace().FieldOfView(), -15);
    // Rendering with the negative field of view must go through.
    window.MainZeph3DSpace().Update();
}

TEST_F(Frame, TheWindowTakesItsRectangleFromTheDisplaySettings) {
    Display& display = *app.getDisplay();
    // Full-screen codes 1 and 2 both open a normal window, and a width and height of -1 fall back
    // to 320x200. What the window shows is written back, with full screen stored as 1.
    struct Case {
        int left, top, width, height, fullScreen;
        int expectedLeft, expectedTop, expectedWidth, expectedHeight;
        bool expectedFullScreen;
    } cases[] = {
        {100, 100, 640, 480, 1, 100, 100, 640, 480, false},
        {120, 90, -1, -1, 1, 120, 90, 320, 200, false},
        {50, 60, 700, 500, 2, 50, 60, 700, 500, false},
    };
    for (const auto& c : cases) {
        display.setLeft(c.left);
        display.setTop(c.top);
        display.setWidth(c.width);
        display.setHeight(c.height);
        display.setFullScreen(c.fullScreen);
        SimulationWindow& window = openWindow();
        // The short wait lets the window system apply the geometry before it is read.
        QTest::qWait(20);
        EXPECT_EQ(window.Left(), c.expectedLeft);
        EXPECT_EQ(window.Top(), c.expectedTop);
        EXPECT_EQ(window.Width(), c.expectedWidth);
        EXPECT_EQ(window.Height(), c.expectedHeight);
        EXPECT_EQ(window.isFullScreen(), c.expectedFullScreen);
        // What the window shows is written back.
        EXPECT_EQ(display.getWidth(), c.expectedWidth);
        EXPECT_EQ(display.getFullScreen(), 1);
        // Settings closes this simulation window, so the next case opens a new one.
        Menu::run("SimulationSettingsMenu", &window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Code 0 opens full screen, and the stored 0 is kept.
    display.setFullScreen(0);
    SimulationWindow& full = openWindow();
    QTest::qWait(50);
    EXPECT_TRUE(full.isFullScreen());
    EXPECT_EQ(display.getFullScreen(), 0);

    // Back in a normal window, moving and resizing are written back to the display settings, and
    // full screen is then stored as 1.
    full.showNormal();
    QTest::qWait(20);
    full.setLeft(210);
    full.setTop(220);
    full.setContentSize(600, 400);
    QTest::qWait(50);
    EXPECT_EQ(display.getLeft(), 210);
    EXPECT_EQ(display.getTop(), 220);
    EXPECT_EQ(display.getWidth(), 600);
    EXPECT_EQ(display.getHeight(), 400);
    EXPECT_EQ(display.getFullScreen(), 1);
}

TEST_F(Frame, SettingsStopsClosesAndGoesBackToTheSettingsWindow) {
    SimulationWindow& window = openWindow();
    SettingsWindow* settings = nullptr;
    EXPECT_TRUE(Menu::isReachable("SimulationSettingsMenu", nullptr));
    // Settings stops the timer (mode 0), closes the simulation window and shows the settings
    // window.
    EXPECT_FALSE(Menu::run("SimulationSettingsMenu", &window));
    EXPECT_EQ(app.getSimulationTimer()->mode(), 0);
    EXPECT_TRUE(window.isClosed());
    settings = SingleWindow<SettingsWindow>::existing();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the simulation window closed, Restart and Settings... do nothing.
    EXPECT_EQ(SimulationWindow::existing(), nullptr);
    // Once the simulation window is destroyed, Restart cannot be reached from the settings window
    // and running it changes nothing.
    EXPECT_FALSE(Menu::isReachable("SimulationRestartMenu", settings));
    EXPECT_FALSE(Menu::run("SimulationRestartMenu", settings));
    EXPECT_EQ(app.getSimulationTimer()->mode(), 0);
}

TEST(MenuBar, MenusItemsCaptionsAndShortcuts) {
    const std::vector<std::vector<std::string>> expected = {
        {"Edit", "Cut", "Ctrl+X"},
        {"Edit", "Copy", "Ctrl+C"},
        {"Edit", "Paste", "Ctrl+V"},
        {"Edit", "Clear", ""},
        {"Edit", "Quit", ""},
        {"Simulation", "Restart", "Ctrl+R"},
        {"Simulation", "Settings...", "Ctrl+S"},
        {"Help", "Quillbrook website...", ""},
        {"Help", "Email addresses...", ""},
        {"Help", "Frequently asked questions...", ""},
        {"Help", "Forum of discussions (unofficial)...", ""},
        {"Help", "About...", ""},
    };
    Window window;
    window.setMenuBarVisible(true);
    // Builds the real menus into a plain window, then flattens them to (menu, item, shortcut)
    // rows; an item without a shortcut gives an empty string.
    Menu::build(*window.menuBar(), window);
    std::vector<std::vector<std::string>> shown;
    for (QAction* menuAction : window.menuBar()->actions()) {
        for (QAction* item : menuAction->menu()->actions()) {
            shown.push_back({menuAction->text().toStdString(), item->text().toStdString(),
                             item->shortcut().toString().toStdString()});
        }
    }
    EXPECT_EQ(shown, expected);
}
