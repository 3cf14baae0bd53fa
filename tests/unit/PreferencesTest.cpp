/*
 * Tests how PreferencesModule loads and saves the application's preferences file, looked up under
 * XDG_CONFIG_HOME, which the fixture points at a temporary folder. Each test loads the file, then
 * creates the gyroscope, weather, pilot and display, which start from stored values or defaults.
 * It may change some of them, then saves and compares the saved text exactly. A three-mode fake
 * screen records display-mode switches, and a recording desktop collects the messages and beeps
 * shown to the user. Other cases cover empty values, out-of-range mode numbers, objects never
 * created, a missing preferences folder and a failing write.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "RecordingDesktop.h"
#include "TemporaryFolder.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/Display.h"
#include "app/Gyroscope.h"
#include "app/Pilot.h"
#include "app/PreferencesModule.h"
#include "platform/FakeScreenModes.h"
#include "world/Weather.h"

namespace {

// A main display with three modes, the second current, that records switches.
struct ThreeModes : FakeScreenModes {
    // The fifth field is each mode's ResolutionNum 0..2, and the argument 1 makes 1024x768
    // current; installing it here and clearing it in the destructor limits the fake to this
    // object's life.
    ThreeModes() : FakeScreenModes({{640, 480, 24, 60, 0}, {1024, 768, 24, 60, 1}, {1280, 1024, 24, 75, 2}}, 1) {
        ScreenModes::setCurrent(this);
    }
    ~ThreeModes() override { ScreenModes::setCurrent(nullptr); }
};

class Preferences : public ::testing::Test {
  protected:
    // The preferences table is process-wide, so it is cleared before and after each test; the
    // final 1 makes setenv overwrite any existing value.
    void SetUp() override {
        CommonPreferencesModule::resetForTesting();
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
    void TearDown() override {
        CommonPreferencesModule::resetForTesting();
        unsetenv("XDG_CONFIG_HOME");
    }
    // The tests call loadPreferences before this, so each object starts from the stored values.
    void build() {
        app.createGyroscope();
        app.createWeather();
        app.createPilot();
        app.createDisplay();
    }
    // The saved file carries the application's name and sits directly in the config folder.
    std::string saved() const { return config.read("Vantorra"); }

    TemporaryFolder config;
    RecordingDesktop desktop;
    ThreeModes screen;
    App app;
};

}  // namespace

TEST_F(Preferences, FirstRunTakesTheDefaults) {
    PreferencesModule::loadPreferences();
    build();
    EXPECT_EQ(PreferencesModule::sceneryFolderItemName, "Mount Pleasant field");
    EXPECT_EQ(PreferencesModule::helicopterFolderItemName, "Robinson R22");
    EXPECT_EQ(app.getGyroscope()->getMode(), 0);
    EXPECT_EQ(app.getPilot()->getHeight(), 1.75);
    EXPECT_EQ(app.getPilot()->getSight(), 0);
    const Display& d = *app.getDisplay();
    EXPECT_EQ(d.getResolutionNumber(), 1);  // the current mode
    // The mode number follows the current screen mode, but the window keeps its own defaults of
    // 100,100 and 640x480.
    EXPECT_EQ(d.getLeft(), 100);
    EXPECT_EQ(d.getTop(), 100);
    EXPECT_EQ(d.getWidth(), 640);
    EXPECT_EQ(d.getHeight(), 480);
    EXPECT_EQ(d.getFullScreen(), 1);
    EXPECT_EQ(d.getSound(), 0);
    EXPECT_TRUE(screen.switches().empty());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Preferences, WritesEveryLineInItsOrder) {
    PreferencesModule::loadPreferences();
    build();
    // A value holding " = " is written unchanged; the preferences reader keeps the rest of the
    // line, so it reads back whole.
    PreferencesModule::sceneryFolderItemName = "Hills = high";
    app.getGyroscope()->setMode(1);
    app.getPilot()->setSight(1);
    app.getWeather()->setWindSpeed(3.5);
    app.getDisplay()->setLeft(-1);
    app.getDisplay()->setWidth(800);
    PreferencesModule::savePreferences();
    // Keys come in a fixed order as "KEY = value", with the name and version first and numbers in
    // shortest form such as 3.5 and 1.75.
    EXPECT_EQ(saved(),
              "APPLICATIONNAME = Vantorra\n"
              "APPLICATIONVERSION = 1.0\n"
              "SCENERYFOLDERITEMNAME = Hills = high\n"
              "HELICOPTERFOLDERITEMNAME = Robinson R22\n"
              "GYROSCOPEMODE = 1\n"
              "WEATHERWINDDIRECTION = 0\n"
              "WEATHERWINDSPEED = 3.5\n"
              "WEATHERTURBULENCESINTENSITY = 0\n"
              "PILOTHEIGHT = 1.75\n"
              "PILOTSIGHT = 1\n"
              "RESOLUTIONNUMBER = 1\n"
              "LEFT = -1\n"
              "TOP = 100\n"
              "WIDTH = 800\n"
              "HEIGHT = 480\n"
              "FULLSCREEN = 1\n"
              "SOUND = 0\n");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Preferences, StoredValuesReadBackAndEmptyValuesTakeDefaults) {
    // The stored application name is replaced on save, empty values fall back to defaults, and an
    // unknown key is dropped.
    config.write("Vantorra",
                 "APPLICATIONNAME = Other\nSCENERYFOLDERITEMNAME = Hills = high\nHELICOPTERFOLDERITEMNAME =\n"
                 "GYROSCOPEMODE = 1\nPILOTHEIGHT = 2.5\nPILOTSIGHT = 7\nSOUND =\nFULLSCREEN = 0\n"
                 "WIDTH = 1.9e3\nHEIGHT = -3.7\nUNKNOWNKEY = 5\n");
    PreferencesModule::loadPreferences();
    build();
    EXPECT_EQ(PreferencesModule::sceneryFolderItemName, "Hills = high");
    EXPECT_EQ(PreferencesModule::helicopterFolderItemName, "Robinson R22");
    EXPECT_EQ(app.getGyroscope()->getMode(), 1);
    EXPECT_EQ(app.getPilot()->getHeight(), 2.5);
    EXPECT_EQ(app.getPilot()->getSight(), 7);  // stored unchanged
    EXPECT_EQ(app.getDisplay()->getSound(), 0);
    EXPECT_EQ(app.getDisplay()->getFullScreen(), 0);
    // Numbers are read as doubles and truncated toward zero: 1.9e3 gives 1900 and -3.7 gives -3.
    EXPECT_EQ(app.getDisplay()->getWidth(), 1900);
    EXPECT_EQ(app.getDisplay()->getHeight(), -3);

    PreferencesModule::savePreferences();
    const std::string text = saved();
    EXPECT_NE(text.find("APPLICATIONNAME = Vantorra\n"), std::string::npos);
    EXPECT_EQ(text.find("UNKNOWNKEY"), std::string::npos);  // only what the writers write
}

TEST_F(Preferences, DisplayModeSwitchAtStart) {
    // Current mode is 1, so a stored 0 or 2 switches; 3 and -4 fall outside 0..2 and keep 1
    // without a switch; "nan" reads as 0 and switches to mode 0.
    struct Case {
        const char* stored;
        std::vector<int32_t> switches;
        int32_t resulting;
    } cases[] = {
        {"1", {}, 1},                    // the current mode: nothing switches
        {"2", {2}, 2},                   // another mode of the list
        {"0", {0}, 0}, {"3", {}, 1},     // outside the list: nothing switches, the current mode is kept
        {"-4", {}, 1}, {"nan", {0}, 0},  // not a number reads 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CommonPreferencesModule::resetForTesting();
        // A fresh fake for each case, so switches() starts empty.
        ThreeModes screen;
        config.write("Vantorra", std::string("RESOLUTIONNUMBER = ") + c.stored + "\n");
        PreferencesModule::loadPreferences();
        app.createDisplay();
        EXPECT_EQ(screen.switches(), c.switches);
        EXPECT_EQ(app.getDisplay()->getResolutionNumber(), c.resulting);
    }
}

TEST_F(Preferences, MissingObjectsKeepWhatWasStored) {
    config.write("Vantorra",
                 "GYROSCOPEMODE = 1\nWEATHERWINDSPEED = 4\nWEATHERTURBULENCESINTENSITY =\nPILOTHEIGHT = 1.5\n"
                 "WIDTH = 900\nSOUND = 1\n");
    PreferencesModule::loadPreferences();
    app.createPilot();  // start-up stopped before the other objects were made
    app.getPilot()->setSight(1);
    PreferencesModule::savePreferences();
    // With only the pilot created, the other keys are written from what was loaded, and only when
    // present and non-empty: the empty turbulence value is left out, and keys never stored, such
    // as TOP, do not appear.
    EXPECT_EQ(saved(),
              "APPLICATIONNAME = Vantorra\nAPPLICATIONVERSION = 1.0\n"
              "SCENERYFOLDERITEMNAME = Mount Pleasant field\nHELICOPTERFOLDERITEMNAME = Robinson R22\n"
              "GYROSCOPEMODE = 1\nWEATHERWINDSPEED = 4\nPILOTHEIGHT = 1.5\nPILOTSIGHT = 1\nWIDTH = 900\n"
              "SOUND = 1\n");
}

TEST_F(Preferences, NoPreferencesFolder) {
    // A plain file stands where both the XDG and HOME paths would need a folder, so no preferences
    // folder can exist; HOME is restored once the save is done.
    const auto blocker = config.write("file", "not a folder");
    setenv("XDG_CONFIG_HOME", (blocker / "config").c_str(), 1);
    const char* home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    setenv("HOME", (blocker / "home").c_str(), 1);

    PreferencesModule::loadPreferences();
    build();
    PreferencesModule::savePreferences();
    setenv("HOME", savedHome.c_str(), 1);

    const std::vector<std::string> expected(2, "The \"Preferences\" folder does not exist.");
    // One load and one save produce two messages and two beeps, and the defaults still apply.
    EXPECT_EQ(desktop.messages, expected);
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_EQ(PreferencesModule::sceneryFolderItemName, "Mount Pleasant field");
}

TEST_F(Preferences, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old = "GYROSCOPEMODE = 1\nPILOTHEIGHT = 1.5\n" + std::string(4000, '#') + "\n";
    config.write("Vantorra", old);
    PreferencesModule::loadPreferences();
    build();

    // The file system refuses to grow any file past a few bytes (this holds for root too).
    struct rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = previous;
    // A 16-byte RLIMIT_FSIZE makes any larger write fail; SIGXFSZ is ignored so the failing write
    // returns an error instead of killing the test, and both are restored before checking.
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    PreferencesModule::savePreferences();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(desktop.messages, std::vector<std::string>{"The preferences file could not be created."});
    // The old file must be untouched and nothing else may remain beside it, so no partial file is
    // left behind.
    EXPECT_EQ(saved(), old);
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(config.path())) {
        leftovers += entry.path().filename() != "Vantorra";
    }
    EXPECT_EQ(leftovers, 0u);

    // A folder in the file's place cannot be replaced either.
    std::filesystem::remove(config.path() / "Vantorra");
    // A folder in the file's place makes the save fail and report the same message.
    config.makeFolder("Vantorra");
    PreferencesModule::savePreferences();
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages.back(), "The preferences file could not be created.");
}
