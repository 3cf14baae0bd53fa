/*
 * Drives the settings window against an App built on a temporary application folder and a fake
 * list of screen modes, then reads back what the window shows and what it wrote into the display,
 * gyroscope, pilot and weather objects. The fixture copies the world fixtures into two sceneries
 * and two helicopters, adds a folder and a file the choosers must skip, and registers the folder
 * and fake modes as process-wide state that TearDown clears again. Between uses, windows are
 * closed and their deferred deletions delivered, so the next open() starts from a new window. A
 * separate test loads the sample data and compares screen grabs of both previews with and without
 * their models.
 */
#include "platform/QtApplication.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>

#include "RecordingDesktop.h"
#include "TemporaryFolder.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/Display.h"
#include "app/Gyroscope.h"
#include "app/Pilot.h"
#include "app/PreferencesModule.h"
#include "app/SimulationWindow.h"
#include "app/WebAddresses.h"
#include "platform/FakeScreenModes.h"
#include "platform/FolderItem.h"
#include "platform/Object3D.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButtonArray.h"
#include "platform/Zeph3DSpace.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/transmitter/TransmitterWindow.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"
#include "world/Weather.h"

namespace fs = std::filesystem;

namespace {

// The fixtures come from a compile-time path; copyFixture copies them recursively into the
// temporary folder.
const fs::path kWorldFixtures = fs::path(VANTORRA_FIXTURES_DIR) / "world";

// A quit request made outside the event loop would end every later event loop (modal windows) at
// once: let the application's loop take it and start afresh.
void forgetQuitRequest() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void destroyClosedWindows() {
    // Closed windows are only scheduled for deletion. Delivering the pending DeferredDelete events
    // destroys them now, which the Start test relies on when it expects a new window from the next
    // open().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The objects the settings window works on, built as start-up builds them.
void createSimulationObjects(App& app, const std::string& scenery, const std::string& helicopter) {
    // The chooser names are set before createScenery and createHelicopter run, since those read
    // them. The remaining objects follow in start-up order.
    PreferencesModule::sceneryFolderItemName = scenery;
    PreferencesModule::helicopterFolderItemName = helicopter;
    app.createScenery();
    app.createHelicopter();
    app.createGyroscope();
    app.createWeather();
    app.createPilot();
    app.createDisplay();
}

// Collects every row's text in order, with separators as empty strings, so a whole menu can be
// compared at once.
std::vector<std::string> rows(const PopupMenu& menu) {
    std::vector<std::string> texts;
    for (int i = 0; i < menu.ListCount(); ++i) {
        texts.push_back(menu.List(i));
    }
    return texts;
}

// An application folder with two sceneries and two helicopters (copies of the world's fixtures), a few
// folders that must not be listed, the data folders' siblings, and an application built on them.
class SettingsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Preferences are static, so they are reset first; otherwise one test's choices would
        // carry into the next.
        CommonPreferencesModule::resetForTesting();
        for (const char* name : {"Field A", "Field B"}) {
            copyFixture("Scenery", fs::path("Sceneries") / name);
        }
        for (const char* name : {"Copter A", "Copter B"}) {
            copyFixture("Helicopter", fs::path("Helicopters") / name);
        }
        // Neither the folder without a configuration nor the plain file may be listed. The folder
        // holding an item named Scenery configuration.txt is listed, as Configuration folder, even
        // though that item is itself a folder.
        folder.makeFolder("Sceneries/No configuration");
        folder.write("Sceneries/A file.txt", "not a scenery");
        folder.makeFolder("Sceneries/Configuration folder/Scenery configuration.txt");
        folder.makeFolder("Transmitters");
        FolderItem::setApplicationFolderForTesting(folder.path());
        ScreenModes::setCurrent(&modes);
        createSimulationObjects(app, "Field A", "Copter A");
        desktop.messages.clear();  // the fixtures have no sound files
    }

    void TearDown() override {
        // Either window may still be open when a test ends. Both are closed and destroyed before
        // the fake modes and the application folder are unregistered.
        if (SettingsWindow* window = SingleWindow<SettingsWindow>::existing()) {
            window->Close();
        }
        if (SimulationWindow* simulation = SimulationWindow::existing()) {
            simulation->Close();
        }
        destroyClosedWindows();
        ScreenModes::setCurrent(nullptr);
        FolderItem::setApplicationFolderForTesting(std::nullopt);
    }

    void copyFixture(const char* fixture, const fs::path& to) {
        fs::create_directories(folder.path() / to);
        fs::copy(kWorldFixtures / fixture, folder.path() / to, fs::copy_options::recursive);
    }

    // A fresh window, as the application shows it.
    SettingsWindow& open() {
        SettingsWindow& window = SettingsWindow::instance();
        window.Show();
        return window;
    }

    RecordingDesktop desktop;
    TemporaryFolder folder;
    // Three modes with rates 75, 0 and -1 and three depths, with index 1 current. The 0 and -1
    // rates check how a row is labelled when the rate is missing or negative.
    FakeScreenModes modes{{{1024, 768, 32, 75}, {1280, 1024, 24, 0}, {800, 600, 16, -1}}, 1};
    App app;
};

}  // namespace

// --- The window as a whole ------------------------------------------------------------------------

TEST_F(SettingsWindowTest, OpensCentredWithTheStoredCodesAndValues) {
    // These values are stored before opening, so the window must read them. The text fields show
    // two decimals with no leading zero: 3.456 shows as 3.46 and -0.5 as -.50.
    app.getDisplay()->setFullScreen(1);
    app.getDisplay()->setSound(0);
    app.getGyroscope()->setMode(0);
    app.getPilot()->setSight(1);
    app.getWeather()->setWindDirection(0.0);
    app.getWeather()->setWindSpeed(3.456);
    app.getWeather()->setTurbulencesIntensity(-0.5);

    SettingsWindow& window = open();
    EXPECT_EQ(window.windowTitle(), "Settings");
    EXPECT_EQ(window.Width(), 470);
    EXPECT_EQ(window.Height(), 610);
    const QSize screen = Window::mainScreenSize();
    // Centred by integer division: on a 1024x768 screen, Left is (1024 - 470) / 2 = 277 and Top is
    // (768 - 610) / 2 = 79.
    EXPECT_EQ(window.Left(), (screen.width() - 470) / 2);
    EXPECT_EQ(window.Top(), (screen.height() - 610) / 2);

    EXPECT_EQ(window.FullScreenRadioButton->selected(), 1);
    EXPECT_EQ(window.SoundRadioButton->selected(), 0);
    EXPECT_EQ(window.GyroscopeModeRadioButton->selected(), 0);
    EXPECT_EQ(window.PilotSightRadioButton->selected(), 1);
    EXPECT_TRUE((*window.PilotSightRadioButton)[1]->isChecked());
    EXPECT_FALSE((*window.PilotSightRadioButton)[0]->isChecked());
    EXPECT_EQ(window.WindDirectionEditField->text(), ".00");
    EXPECT_EQ(window.WindSpeedEditField->text(), "3.46");
    EXPECT_EQ(window.TurbulencesIntensityEditField->text(), "-.50");
    // Selecting the stored buttons stored nothing else.
    EXPECT_EQ(app.getDisplay()->getFullScreen(), 1);
    EXPECT_EQ(app.getPilot()->getSight(), 1);

    // No edit field holds the keyboard focus; the Controls button never takes it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // focusWidget may be null or a widget of another kind; only a QLineEdit holding focus fails
    // this check.
    EXPECT_EQ(dynamic_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(window.ControlsBevelButton->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(window.ControlsBevelButton->icon().isNull());
    EXPECT_FALSE(window.FullScreenGroupBox->toolTip().isEmpty());
}

TEST_F(SettingsWindowTest, AStoredCodeWithoutAButtonSelectsNoneAndTheWindowStillOpens) {
    // Gyroscope mode 7 has no button, so the selection is -1, yet the window still opens and shows
    // 5.0 with two decimals.
    app.getGyroscope()->setMode(7);
    app.getWeather()->setWindSpeed(5.0);
    SettingsWindow& window = open();
    EXPECT_EQ(window.GyroscopeModeRadioButton->selected(), -1);
    EXPECT_EQ(window.WindSpeedEditField->text(), "5.00");
}

TEST_F(SettingsWindowTest, EachOptionGroupWritesItsObjectAtOnce) {
    SettingsWindow& window = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        RadioButtonArray* buttons;
        std::function<int32_t()> stored;
    };
    const Case cases[] = {
        {window.FullScreenRadioButton, [&] { return app.getDisplay()->getFullScreen(); }},
        {window.SoundRadioButton, [&] { return app.getDisplay()->getSound(); }},
        {window.GyroscopeModeRadioButton, [&] { return app.getGyroscope()->getMode(); }},
        {window.PilotSightRadioButton, [&] { return app.getPilot()->getSight(); }},
    };
    for (const Case& c : cases) {
        // Clicks 1, then 0, then 0 again. The repeated click hits a button that is already
        // selected, and the stored value must stay 0.
        for (int index : {1, 0, 0}) {
            QTest::mouseClick((*c.buttons)[index], Qt::LeftButton, {}, QPoint(6, 10));  // on the circle
            EXPECT_EQ(c.stored(), index);
            EXPECT_EQ(c.buttons->selected(), index);
        }
    }
}

TEST_F(SettingsWindowTest, StartLimitsTheWindAndTheTurbulenceThenFlies) {
    struct Case {
        const char* direction;
        const char* speed;
        const char* turbulence;
        double expectedDirection, expectedSpeed, expectedTurbulence;
    };
    // These cases show the Start rules. Speed is held to 0..10 and turbulence to 0..1, while
    // direction is not limited (-3.5 stays). Text that is not a number, as well as nan and inf,
    // gives 0. A leading number is kept and the rest dropped, so " 1.5rad" gives 1.5.
    const Case cases[] = {
        {"7", "10", "1", 7.0, 10.0, 1.0},           {"-3.5", "10.5", "1.2", -3.5, 10.0, 1.0},
        {"0", "-2", "-0.3", 0.0, 0.0, 0.0},         {"abc", "nan", "inf", 0.0, 0.0, 0.0},
        {" 1.5rad", "2.25", "0.1", 1.5, 2.25, 0.1},
    };
    for (const Case& c : cases) {
        SettingsWindow& window = open();
        window.WindDirectionEditField->setText(c.direction);
        window.WindSpeedEditField->setText(c.speed);
        window.TurbulencesIntensityEditField->setText(c.turbulence);
        // Start stores the three values, closes this window and opens the simulation window. That
        // window is closed and destroyed before the next case opens a new settings window.
        window.StartPushButton_Action();
        const Ref<Weather> weather = app.getWeather();
        EXPECT_EQ(weather->getWindDirection(), c.expectedDirection) << c.direction;
        EXPECT_EQ(weather->getWindSpeed(), c.expectedSpeed) << c.speed;
        EXPECT_EQ(weather->getTurbulencesIntensity(), c.expectedTurbulence) << c.turbulence;
        EXPECT_TRUE(window.isClosed());
        ASSERT_NE(SimulationWindow::existing(), nullptr);
        SimulationWindow::existing()->Close();
        destroyClosedWindows();
    }

    // The velocity is computed from the limited speed; the next window shows the stored values.
    SettingsWindow& window = open();
    window.WindDirectionEditField->setText("0");
    window.WindSpeedEditField->setText("20");
    window.StartPushButton_Action();
    // Speed 20 is limited to 10 before the velocity is computed, so the velocity's length is 10,
    // not 20.
    EXPECT_DOUBLE_EQ(app.getWeather()->getWindVelocity()->Length(), 10.0);
    destroyClosedWindows();
    SettingsWindow& next = open();
    EXPECT_NE(&next, &window);
    EXPECT_EQ(next.WindSpeedEditField->text(), "10.00");
}

TEST_F(SettingsWindowTest, ReturnStartsAndEscapeQuits) {
    SettingsWindow& window = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.WindSpeedEditField->setFocus();
    window.WindSpeedEditField->setText("4");
    // Return in an edit field acts as Start: the window closes and the typed 4 is stored.
    QTest::keyClick(window.WindSpeedEditField, Qt::Key_Return);
    EXPECT_TRUE(window.isClosed());
    EXPECT_EQ(app.getWeather()->getWindSpeed(), 4.0);
    destroyClosedWindows();

    SettingsWindow& second = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    second.WindSpeedEditField->setText("9");
    // Escape asks the application to quit without storing the typed 9.
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_TRUE(app.isQuitting());
    forgetQuitRequest();
    // Quitting leaves the weather as it was: the fields wait for Start.
    EXPECT_EQ(app.getWeather()->getWindSpeed(), 4.0);
}

TEST_F(SettingsWindowTest, ControlsShowsTheTransmitterWindowWithinThisWindow) {
    SettingsWindow& window = open();
    bool shown = false;
    // Clicking Controls shows the transmitter window modally and does not return until it closes,
    // so the check and the OK click must be queued before the click. The zero-delay timer then
    // runs inside that modal loop.
    QTimer::singleShot(0, [&] {
        TransmitterWindow* transmitter = SingleWindow<TransmitterWindow>::existing();
        ASSERT_NE(transmitter, nullptr);
        shown = transmitter->isVisible() && transmitter->parentWidget() == &window &&
                transmitter->windowModality() == Qt::WindowModal;
        QTest::mouseClick(transmitter->OkBevelButton, Qt::LeftButton);
    });
    QTest::mouseClick(window.ControlsBevelButton, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.isClosed());
}

// --- Choosers -------------------------------------------------------------------------------------

TEST_F(SettingsWindowTest, ChoosersListTheFoldersHoldingTheirConfigurationAndLoadNothingOpening) {
    // The current objects are kept so the test can show that opening the window loads nothing
    // anew.
    const Scenery* scenery = app.getScenery().get();
    const Helicopter* helicopter = app.getHelicopter().get();
    SettingsWindow& window = open();
    // Each chooser lists a title row, an empty separator, the qualifying folders in name order,
    // another separator and a library row.
    EXPECT_EQ((std::vector<std::string>{"Load a scenery...", "", "Configuration folder", "Field A", "Field B",
                                        "", "Other sceneries..."}),
              rows(*window.LoadSceneryPopupMenu));
    EXPECT_EQ((std::vector<std::string>{"Load an helicopter...", "", "Copter A", "Copter B", "",
                                        "Other helicopters..."}),
              rows(*window.LoadHelicopterPopupMenu));
    EXPECT_EQ(window.LoadSceneryPopupMenu->ListIndex(), 0);
    EXPECT_EQ(window.LoadHelicopterPopupMenu->ListIndex(), 0);
    EXPECT_FALSE(window.isOpening);
    EXPECT_EQ(app.getScenery().get(), scenery);
    EXPECT_EQ(app.getHelicopter().get(), helicopter);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
}

TEST_F(SettingsWindowTest, ChoosingAFolderRebuildsTheObjectAndItsPreview) {
    SettingsWindow& window = open();
    const Scenery* scenery = app.getScenery().get();

    // A real pick: the Down key moves to the next row that can be chosen.
    window.LoadSceneryPopupMenu->setFocus();
    // From the title row, Down skips the separator and lands on the first folder row.
    QTest::keyClick(window.LoadSceneryPopupMenu, Qt::Key_Down);
    EXPECT_EQ(window.LoadSceneryPopupMenu->Text(), "Configuration folder");
    // Row 4 is Field B. Picking it stores the name, replaces the scenery and refills the preview
    // with the new landscape's objects.
    window.LoadSceneryPopupMenu->setListIndex(4);
    EXPECT_EQ(PreferencesModule::sceneryFolderItemName, "Field B");
    EXPECT_NE(app.getScenery().get(), scenery);
    EXPECT_EQ(window.SceneryZeph3DSpace->Objects().Count(), app.getScenery()->getLandscape()->Count());

    const Helicopter* helicopter = app.getHelicopter().get();
    window.LoadHelicopterPopupMenu->setListIndex(3);
    EXPECT_EQ(PreferencesModule::helicopterFolderItemName, "Copter B");
    EXPECT_NE(app.getHelicopter().get(), helicopter);

    // Choosing the folder that is loaded builds it anew.
    helicopter = app.getHelicopter().get();
    // Row 0 is the title row, which loads nothing, so the helicopter stays the same object.
    window.LoadHelicopterPopupMenu->setListIndex(0);
    EXPECT_EQ(app.getHelicopter().get(), helicopter);
    window.LoadHelicopterPopupMenu->setListIndex(3);
    EXPECT_NE(app.getHelicopter().get(), helicopter);
}

TEST_F(SettingsWindowTest, TheLastRowOpensTheLibraryAndAVanishedFolderIsReported) {
    SettingsWindow& window = open();
    const Scenery* scenery = app.getScenery().get();
    // The last rows, 6 and 5, ask the desktop to open the two library addresses and load nothing.
    // The scenery menu is left showing its library row.
    window.LoadSceneryPopupMenu->setListIndex(6);
    window.LoadHelicopterPopupMenu->setListIndex(5);
    EXPECT_EQ((std::vector<std::string>{WebAddresses::kSceneryLibrary, WebAddresses::kHelicopterLibrary}),
              desktop.urls);
    EXPECT_EQ(window.LoadSceneryPopupMenu->Text(), "Other sceneries...");

    // Field B vanishes after the menu was filled. Picking its row must then report the message and
    // keep Field A, both as the stored name and as the loaded object.
    fs::remove_all(folder.path() / "Sceneries" / "Field B");
    window.LoadSceneryPopupMenu->setListIndex(4);
    EXPECT_EQ(
        (std::vector<std::string>{"You did not select a folder. Load another scenery folder. Sceneries are "
                                  "located in the \"Sceneries\" folder."}),
        desktop.messages);
    EXPECT_EQ(PreferencesModule::sceneryFolderItemName, "Field A");
    EXPECT_EQ(app.getScenery().get(), scenery);
}

TEST_F(SettingsWindowTest, AMissingDataFolderIsReportedOnceByItsChooser) {
    // With the Helicopters folder gone, the message appears once, and the helicopter menu keeps
    // only its title, two separators and the library row.
    fs::remove_all(folder.path() / "Helicopters");
    SettingsWindow& window = open();
    EXPECT_EQ((std::vector<std::string>{"The \"Helicopters\" folder could not be found."}), desktop.messages);
    EXPECT_EQ((std::vector<std::string>{"Load an helicopter...", "", "", "Other helicopters..."}),
              rows(*window.LoadHelicopterPopupMenu));
    EXPECT_FALSE(window.isOpening);
}

// --- Display modes --------------------------------------------------------------------------------

TEST_F(SettingsWindowTest, DisplayModesAreListedAndTheStoredOneIsChosen) {
    struct Case {
        int32_t stored;
        int32_t current;
        int32_t chosen;                 // the row the window opens on
        std::vector<int32_t> switches;  // what opening asked of the screen
    };
    // stored is the mode number in the preferences and current is the fake screen's mode. With
    // stored 2 and current 1, opening switches the screen to 2. Stored 7 lies outside the three
    // modes, so the window falls back to the current mode and stores that number instead.
    const Case cases[] = {
        {1, 1, 1, {}},   // the display is in the stored mode
        {2, 1, 2, {2}},  // it is not: opening puts it back
        {7, 1, 1, {}},   // a mode of another display: the current one is chosen
        {-1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        FakeScreenModes screen({{1024, 768, 32, 75}, {1280, 1024, 24, 0}, {800, 600, 16, -1}}, c.current);
        ScreenModes::setCurrent(&screen);
        app.getDisplay()->setResolutionNumber(c.stored);
        SettingsWindow& window = SettingsWindow::instance();
        // A row shows the size and depth, followed by the rate in parentheses unless the rate is
        // 0, so -1 still appears as (-1 Hz).
        EXPECT_EQ((std::vector<std::string>{"1024 x 768 32 bits (75 Hz)", "1280 x 1024 24 bits",
                                            "800 x 600 16 bits (-1 Hz)"}),
                  rows(*window.ResolutionPopupMenu));
        EXPECT_EQ(window.ResolutionPopupMenu->ListIndex(), c.chosen) << c.stored;
        EXPECT_EQ(app.getDisplay()->getResolutionNumber(), c.chosen) << c.stored;
        EXPECT_EQ(screen.switches(), c.switches) << c.stored;

        // A pick stores the row and switches at once; the row of the current mode switches nothing.
        window.ResolutionPopupMenu->setListIndex(0);
        // The ternary picks a row other than the current mode, so the second pick must both store
        // the row and switch the screen.
        const int32_t current = screen.currentMode().ResolutionNum;
        window.ResolutionPopupMenu->setListIndex(current == 2 ? 1 : 2);
        EXPECT_EQ(app.getDisplay()->getResolutionNumber(), current == 2 ? 1 : 2);
        EXPECT_EQ(screen.currentMode().ResolutionNum, current == 2 ? 1 : 2);
        window.Close();
        destroyClosedWindows();
        // Each case installs its own local fake screen; the fixture's fake is put back after the
        // window is destroyed and before the local one goes out of scope.
        ScreenModes::setCurrent(&modes);
    }
}

TEST_F(SettingsWindowTest, AScreenWithoutModesLeavesTheListEmpty) {
    // A default FakeScreenModes has no modes: the menu stays empty and opening switches nothing.
    FakeScreenModes none;
    ScreenModes::setCurrent(&none);
    SettingsWindow& window = open();
    EXPECT_EQ(window.ResolutionPopupMenu->ListCount(), 0);
    EXPECT_TRUE(none.switches().empty());
}

TEST_F(SettingsWindowTest, TheRealScreenListsItsModes) {
    // Clearing the fake makes ScreenModes::current() the real implementation, and the display is
    // then created again with it in place.
    ScreenModes::setCurrent(nullptr);
    app.createDisplay();
    SettingsWindow& window = open();
    const std::vector<ScreenMode> list = ScreenModes::current().list();
    ASSERT_FALSE(list.empty());
    ASSERT_EQ(window.ResolutionPopupMenu->ListCount(), static_cast<int>(list.size()));
    const QSize screen = Window::mainScreenSize();
    // The first row must begin with the main screen's size, for example "1024 x 768 " on a
    // 1024x768 screen.
    EXPECT_EQ(window.ResolutionPopupMenu->List(0).rfind(
                  std::to_string(screen.width()) + " x " + std::to_string(screen.height()) + " ", 0),
              0u);
    EXPECT_EQ(window.ResolutionPopupMenu->ListIndex(), ScreenModes::current().currentMode().ResolutionNum);
}

// --- Previews -------------------------------------------------------------------------------------

TEST_F(SettingsWindowTest, TheHelicopterPreviewTurnsItsPartsInFrontOfTheBoard) {
    SettingsWindow& window = open();
    Group3D& objects = window.HelicopterZeph3DSpace->Objects();
    // The preview holds one clone per body part plus the board as its last object, so turning the
    // preview leaves the helicopter's own parts untouched.
    const Ref<Group3D> body = app.getHelicopter()->getBody();
    ASSERT_EQ(objects.Count(), body->Count() + 1);
    for (int i = 0; i < body->Count(); ++i) {
        EXPECT_NE(objects.Item(i), body->Item(i)) << "a clone, not the helicopter's own part";
    }
    // Every part is placed at Z = -2 times the largest part radius, for example -3 for a largest
    // radius of 1.5, while the board stays at -5.
    double radius = 0.0;
    for (int i = 0; i < body->Count(); ++i) {
        radius = std::max(radius, objects.Item(i)->ComputeBounds(1).Radius);
    }
    ASSERT_GT(radius, 0.0);
    for (int i = 0; i < body->Count(); ++i) {
        EXPECT_DOUBLE_EQ(objects.Item(i)->Position().Z, -2.0 * radius);
    }
    const Ref<Element3D> board = objects.Item(objects.Count() - 1);
    EXPECT_EQ(board->Position().Z, -5.0);
    EXPECT_EQ(window.HelicopterStaticText->text(), "Fixture copter 1.0");
    EXPECT_EQ(window.HelicopterZeph3DSpace->toolTip(),
              "Name : Fixture copter\nVersion : 1.0\nCenter of gravity height : 15 cm\nMass : 3 kg");

    // One tick turns each part about its own vertical axis, and neither the board nor the model.
    const Quaternion before = objects.Item(0)->Orientation();
    const Quaternion boardBefore = board->Orientation();
    const Quaternion modelBefore = body->Item(0)->Orientation();
    window.RotationTimer_Action();
    // The angle between the first part's Z axis before and after one tick must be 0.01 rad.
    // Clamping keeps acos defined when rounding pushes the dot product slightly past 1.
    const Vector3D nose = objects.Item(0)->Orientation().Transform(Vector3D(0, 0, 1));
    const Vector3D noseBefore = before.Transform(Vector3D(0, 0, 1));
    EXPECT_NEAR(std::acos(std::clamp(nose.Dot(noseBefore), -1.0, 1.0)), 0.01, 1e-9);
    EXPECT_EQ(board->Orientation(), boardBefore);
    EXPECT_EQ(body->Item(0)->Orientation(), modelBefore);
    EXPECT_EQ(window.RotationTimer.mode(), Timer::kMultiple);
    EXPECT_EQ(window.RotationTimer.period(), 50);
}

TEST_F(SettingsWindowTest, TheSceneryPreviewTakesTheScenerysLightAndAirAndTurnsAsAWhole) {
    app.getPilot()->setHeight(1.8);
    SettingsWindow& window = open();
    Zeph3DSpace& view = *window.SceneryZeph3DSpace;
    const Ref<Scenery> scenery = app.getScenery();
    EXPECT_EQ(view.Objects().Count(), scenery->getLandscape()->Count());
    // The preview camera stands at the pilot's height, 1.8 here, and the sky, distance, fog and
    // ambient light come from the scenery.
    EXPECT_EQ(view.Camera().Position().Y, 1.8);
    EXPECT_EQ(view.SkyColor(), scenery->getFogColor());
    EXPECT_EQ(view.Yon(), scenery->getRenderingDistance());
    EXPECT_EQ(view.FogVisible(), scenery->getFog());
    EXPECT_EQ(view.FogStart(), scenery->getFogStartDistance());
    EXPECT_EQ(view.AmbientLight(), scenery->getAmbientLightIntensity());
    EXPECT_EQ(view.FieldOfView(), 45);
    EXPECT_EQ(window.SceneryStaticText->text(), "Fixture field 1.0");
    EXPECT_EQ(view.toolTip(), "Name : Fixture field\nVersion : 1.0\nGravity : 9.81 m/s2");

    // The turn accumulates on the scene group and survives choosing another scenery.
    window.RotationTimer_Action();
    window.RotationTimer_Action();
    // The two ticks turned the scene group as a whole. Loading Field B through row 4 keeps that
    // orientation, which must differ from the identity quaternion.
    const Quaternion turned = view.Objects().Orientation();
    window.LoadSceneryPopupMenu->setListIndex(4);
    EXPECT_EQ(view.Objects().Orientation(), turned);
    EXPECT_NE(turned, Quaternion());
}

// --- With the sample data -------------------------------------------------------------------------

namespace {

// What the screen shows of a view, after it has rendered.
QImage shown(Zeph3DSpace& view) {
    // Update requests a render, and the 100 ms wait lets it reach the screen. The view's
    // rectangle, in global coordinates, is then grabbed from the primary screen.
    view.Update();
    QTest::qWait(100);
    const QPoint at = view.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), view.width(), view.height())
        .toImage();
}

// The share of pixels that differ clearly between two pictures of the same size.
double changedShare(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // A pixel counts as changed when its red, green and blue differences add up to more
            // than 30: (10, 10, 11) counts and (10, 10, 10) does not. a sets the bounds, so b must
            // be the same size.
            changed += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                   std::abs(qBlue(p) - qBlue(q)) >
                               30
                           ? 1
                           : 0;
        }
    }
    return static_cast<double>(changed) / (a.width() * a.height());
}

}  // namespace

TEST(SettingsWindowWithSampleData, BothPreviewsShowTheirModel) {
    RecordingDesktop desktop;
    FolderItem::setApplicationFolderForTesting(fs::path(VANTORRA_DATA_DIR));
    App app;
    createSimulationObjects(app, PreferencesModule::kDefaultSceneryFolderName,
                            PreferencesModule::kDefaultHelicopterFolderName);
    SettingsWindow& window = SettingsWindow::instance();
    // The rotation timer is off so that both grabs of each view show the model in the same pose.
    window.RotationTimer.setMode(Timer::kOff);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.SceneryStaticText->text(), "Mount Pleasant field 1.0");
    EXPECT_EQ(window.HelicopterStaticText->text(), "Robinson R22 1.0");

    // Each view against itself without the model: the scenery's sky alone, the helicopter's board alone.
    const QImage scenery = shown(*window.SceneryZeph3DSpace);
    const QImage helicopter = shown(*window.HelicopterZeph3DSpace);
    Group3D& landscape = window.SceneryZeph3DSpace->Objects();
    // All landscape objects are removed, leaving only the sky. The helicopter view keeps only its
    // last object, the board, so the difference measures the model alone.
    while (landscape.Count() > 0) {
        landscape.Remove(0);
    }
    Group3D& parts = window.HelicopterZeph3DSpace->Objects();
    while (parts.Count() > 1) {
        parts.Remove(0);
    }
    const QImage sky = shown(*window.SceneryZeph3DSpace);
    const QImage board = shown(*window.HelicopterZeph3DSpace);
    EXPECT_GT(changedShare(scenery, sky), 0.3);
    EXPECT_GT(changedShare(helicopter, board), 0.02);  // nose on, it is slender
    EXPECT_LT(changedShare(helicopter, board), 0.8) << "the board shows around the helicopter";

    window.Close();
    destroyClosedWindows();
    FolderItem::setApplicationFolderForTesting(std::nullopt);
}
