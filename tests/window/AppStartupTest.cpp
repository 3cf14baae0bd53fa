// Start-up against temporary application folders: the folder checks, the fallbacks, the order of the
// messages, and a start-up that ends early with the program still able to quit and save.

#include "platform/QtApplication.h"

#include <gtest/gtest.h>

#include "RecordingDesktop.h"
#include "TestApplicationFolder.h"
#include "app/App.h"
#include "app/PreferencesModule.h"
#include "app/SimulationTimer.h"
#include "controls/Transmitter.h"
#include "platform/EventGuard.h"
#include "ui/settings/SettingsWindow.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"

namespace {

// Each test gets its own folders, recording desktop and application; members are destroyed in
// reverse order, so the application goes before the desktop and the folders.
class Startup : public ::testing::Test {
  protected:
    // Start-up shows the settings window: the next test must get a fresh one.
    void TearDown() override {
        if (SettingsWindow* settings = SingleWindow<SettingsWindow>::existing()) {
            settings->Close();
        }
        // Flushing deferred deletions makes the closed settings window really gone before the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the application as the event loop would: errors that escape reach its report.
    void open() {
        // The handler captures this fixture, so it is set only for the duration of the open event
        // and cleared right after.
        EventGuard::setUnhandledExceptionHandler(
            [this](const RuntimeException* e) { app.Event_UnhandledException(e); });
        EventGuard::run([this] { app.Event_Open(); });
        EventGuard::setUnhandledExceptionHandler(nullptr);
    }
    // For "Sceneries" and "sceneries" it gives: Vantorra uses the "Sceneries" folder to store
    // sceneries, then on a new line The "Sceneries" folder could not be found.
    std::string missingFolder(const std::string& name, const std::string& holds) const {
        return "Vantorra uses the \"" + name + "\" folder to store " + holds + ".\nThe \"" + name +
               "\" folder could not be found.";
    }

    TestApplicationFolder folders;
    RecordingDesktop desktop;
    App app;
};

}  // namespace

// The text streamed after the check is evaluated only on failure, when the list is not empty.
TEST_F(Startup, EverythingPresentBuildsEveryObject) {
    folders.addSampleNames();
    open();
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
    EXPECT_FALSE(app.isQuitting());
    EXPECT_TRUE(app.getSimulationTimer() && app.getScenery() && app.getHelicopter() && app.getTransmitter() &&
                app.getGyroscope() && app.getWeather() && app.getPilot() && app.getDisplay());
    // The collective starts at the hover value: mass times gravity.
    EXPECT_DOUBLE_EQ(app.getTransmitter()->getMainRotorThrottleAndPitchPosition(),
                     app.getHelicopter()->getMass() * app.getScenery()->getGravityLength());
}

// A plain file where the Sceneries folder should be counts as missing; the report order is
// Sceneries before Transmitters whatever order they were removed in.
TEST_F(Startup, EachMissingDataFolderIsReportedWithAQuitRequest) {
    std::filesystem::remove_all(folders.folder().path() / "Transmitters");
    std::filesystem::remove_all(folders.folder().path() / "Sceneries");
    folders.folder().write("Sceneries", "a file, not a folder");
    folders.addHelicopter("Robinson R22");
    open();
    // ASSERT_GE stops the test before the indexing below could read past the list.
    ASSERT_GE(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0], missingFolder("Sceneries", "sceneries"));
    EXPECT_EQ(desktop.messages[1], missingFolder("Transmitters", "transmitters"));
    EXPECT_TRUE(app.isQuitting());
}

TEST_F(Startup, AllFoldersMissingEndsTheOpenEventButTheProgramCanQuitAndSave) {
    for (const char* name : {"Helicopters", "Sceneries", "Transmitters"}) {
        std::filesystem::remove_all(folders.folder().path() / name);
    }
    open();
    // Seven reports: three missing folders, the preferred and default scenery, the default
    // helicopter, and the unhandled exception.
    ASSERT_GE(desktop.messages.size(), 7u);
    EXPECT_EQ(desktop.messages[0], missingFolder("Helicopters", "helicopters"));
    EXPECT_EQ(desktop.messages[1], missingFolder("Sceneries", "sceneries"));
    EXPECT_EQ(desktop.messages[2], missingFolder("Transmitters", "transmitters"));
    EXPECT_EQ(desktop.messages[3],
              "The \"Mount Pleasant field\" scenery folder does not exist in the \"Sceneries\" folder.");
    EXPECT_EQ(desktop.messages[4],
              "The default \"Country field with cloudy blue sky\" scenery folder does not "
              "exist in the \"Sceneries\" folder.");
    EXPECT_EQ(desktop.messages[5],
              "The default \"Hughes\" helicopter folder does not exist in the \"Helicopters\" folder.");
    // The hover value needs the scenery and the helicopter: the open event ends there.
    EXPECT_EQ(desktop.messages[6].rfind("Unhandled exception\nNumber: 1", 0), 0u) << desktop.messages[6];
    EXPECT_EQ(desktop.messages.size(), 7u);
    EXPECT_FALSE(app.getGyroscope() || app.getWeather() || app.getPilot() || app.getDisplay());
    EXPECT_TRUE(app.isQuitting());

    app.quitApplication();  // nothing to stop: no failure
    // Closing still saves the preferences, holding the default scenery name even though its folder
    // is missing.
    app.Event_Close();
    EXPECT_EQ(desktop.messages.size(), 7u);
    EXPECT_NE(folders.preferences()
                  .read("Vantorra")
                  .find("SCENERYFOLDERITEMNAME = Country field with cloudy blue sky"),
              std::string::npos);
}

// The preferred scenery "Gone" is replaced by the default and reported; the helicopter "../Gone"
// is replaced by "Hughes" with no report; both replacements are what gets saved on close.
TEST_F(Startup, AMissingSceneryIsReplacedAndTold_AMissingHelicopterSilently) {
    folders.addScenery("Country field with cloudy blue sky");
    folders.addHelicopter("Hughes");
    folders.preferences().write("Vantorra",
                                "SCENERYFOLDERITEMNAME = Gone\nHELICOPTERFOLDERITEMNAME = ../Gone\n");
    open();
    EXPECT_EQ(
        desktop.messages,
        std::vector<std::string>{"The \"Gone\" scenery folder does not exist in the \"Sceneries\" folder."});
    EXPECT_TRUE(app.getScenery() && app.getHelicopter());
    app.Event_Close();
    const std::string saved = folders.preferences().read("Vantorra");
    EXPECT_NE(saved.find("SCENERYFOLDERITEMNAME = Country field with cloudy blue sky\n"), std::string::npos);
    EXPECT_NE(saved.find("HELICOPTERFOLDERITEMNAME = Hughes\n"), std::string::npos);
}

// Removing the weather after start-up makes start refuse with a message and leaves the simulation
// timer in mode 0.
TEST_F(Startup, StartRefusesWhileAnObjectIsMissing) {
    folders.addSampleNames();
    open();
    app.setWeather(nullptr);
    app.startSimulation();
    EXPECT_EQ(desktop.messages.back(), "The simulation can't be started because an object is missing");
    EXPECT_EQ(app.getSimulationTimer()->mode(), 0);
}

// Both events return false; only the "quit" event sets the quitting state.
TEST_F(Startup, QuitRequestFromTheDesktop) {
    EXPECT_FALSE(app.Event_HandleAppleEvent("aevt", "oapp"));
    EXPECT_FALSE(app.isQuitting());
    EXPECT_FALSE(app.Event_HandleAppleEvent("aevt", "quit"));
    EXPECT_TRUE(app.isQuitting());
}
