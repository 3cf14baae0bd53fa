/*
 * Runs the application: the single App registers itself in a file-level pointer that
 * App::instance() returns, and binds the menu commands to its own handlers. Event_Open loads
 * preferences, then createSimulation checks the data folders and builds the timer, scenery,
 * helicopter, transmitter, gyroscope, weather, pilot and display in that order, each through
 * makeObject. The transmitter step reads the helicopter's mass and the scenery's gravity, so it
 * must follow those two. Each frame runs applyControls, applyForces, applyAnimations,
 * checkCollisions, adjustCamera and adjustSound on those objects, and a crash found by
 * checkCollisions stops, resets and restarts the whole simulation.
 */
#include "app/App.h"

#include <cmath>
#include <new>

#include "app/Display.h"
#include "app/Gyroscope.h"
#include "app/Menu.h"
#include "app/Pilot.h"
#include "app/PreferencesModule.h"
#include "app/SimulationTimer.h"
#include "app/SimulationWindow.h"
#include "app/TracesWindow.h"
#include "app/WebAddresses.h"
#include "controls/Transmitter.h"
#include "platform/ApplicationInfo.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FolderItem.h"
#include "platform/NilObjectException.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/Zeph3DSpace.h"
#include "ui/settings/AboutWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"
#include "world/Weather.h"

namespace {

// The App constructed last; only the destructor of that same object clears it, so destroying an
// older App leaves a newer one reachable.
App* theApp = nullptr;

// Used in place of the folder names from the preferences when those folders are missing.
const char* const kFallbackSceneryFolderName = "Country field with cloudy blue sky";
const char* const kFallbackHelicopterFolderName = "Hughes";

// The folder of that name inside the data folder beside the program, when both exist and are folders;
// looked up afresh at each call.
Ref<FolderItem> dataFolder(const char* dataFolderName, const std::string& name) {
    // Any missing link in the chain (no application folder, no data folder, no child) gives a null
    // result.
    const Ref<FolderItem> application = FolderItem::applicationFolder();
    const Ref<FolderItem> data = application ? application->child(dataFolderName) : nullptr;
    const Ref<FolderItem> folder = data ? data->child(name) : nullptr;
    return folder && folder->exists() && folder->isFolder() ? folder : nullptr;
}

// Makes a new object for a field; when it cannot be made the field stays as it was and the user is told.
template <class T>
bool makeObject(Ref<T>& field, const char* message) {
    // Only allocation failure is caught; any other exception from T's constructor propagates. The
    // field is assigned only after makeRef returns, so on failure it keeps its earlier value,
    // which is null on first creation.
    try {
        field = makeRef<T>();
        return true;
    } catch (const std::bad_alloc&) {
        App::instance().displayMessage(message);
        return false;
    }
}

}  // namespace

// The handlers capture this, so they must be unbound before the object dies, which the destructor
// does first.
App::App() {
    theApp = this;
    // The menu bar every window shows, and the application's own commands on it.
    Window::setMenuBuilder(&Menu::build);
    Menu::bindApplicationHandler("AppleAboutMenu", [this] { return _AppleAboutMenu_Action(); });
    Menu::bindApplicationHandler("AppleQuitMenu", [this] { return _AppleQuitMenu_Action(); });
    Menu::bindApplicationHandler("HelpWebsiteMenu", [this] { return _HelpWebsiteMenu_Action(); });
    Menu::bindApplicationHandler("HelpForumMenu", [this] { return _HelpForumMenu_Action(); });
    Menu::bindApplicationHandler("HelpEmailMenu", [this] { return _HelpEmailMenu_Action(); });
    Menu::bindApplicationHandler("HelpFrequentlyMenu", [this] { return _HelpFrequentlyMenu_Action(); });
}

App::~App() {
    Menu::clearApplicationHandlers();
    if (theApp == this) {
        theApp = nullptr;
    }
}

App& App::instance() {
    if (theApp == nullptr) {
        // Reached before any App exists or after the last one is destroyed.
        throw NilObjectException("There is no application object.");
    }
    return *theApp;
}

void App::displayMessage(const std::string& text) {
    Desktop& desktop = Desktop::current();
    desktop.bringToFront();
    desktop.beep();
    desktop.messageBox(text);
}

void App::traceMessage(const std::string& text) {
    Desktop::current().bringToFront();
    TracesWindow::instance().add(text);
}

void App::Event_Open() {
    PreferencesModule::loadPreferences();
    createSimulation();
}

void App::Event_Close() {
    PreferencesModule::savePreferences();
}

bool App::Event_HandleAppleEvent(std::string_view eventClass, std::string_view eventID) {
    // Only the quit event is acted on; the result is false for every event, quit included.
    if (eventClass == "aevt" && eventID == "quit") {
        quitApplication();
    }
    return false;
}

bool App::Event_UnhandledException(const RuntimeException* error) {
    if (error == nullptr) {
        displayMessage("Unhandled exception");
        return true;
    }
    // The text holds the error number, the message when there is one, and at most the first four
    // stack entries, the first prefixed "Stack: " and the rest "- "; a six-entry stack shows
    // entries 0 to 3.
    std::string text = "Unhandled exception";
    text += platform::kEndOfLine;
    text += "Number: " + platform::int32ToText(error->errorNumber());
    if (!error->message().empty()) {
        text += platform::kEndOfLine;
        text += "Message: " + error->message();
    }
    const auto& stack = error->stack();
    for (std::size_t i = 0; i < stack.size() && i < 4; ++i) {
        text += platform::kEndOfLine;
        text += (i == 0 ? "Stack: " : "- ") + stack[i];
    }
    displayMessage(text);
    return true;
}

bool App::_AppleAboutMenu_Action() {
    AboutWindow::instance().Show();
    return false;
}

// The only menu handler that reports the command as handled.
bool App::_AppleQuitMenu_Action() {
    quitApplication();
    return true;
}

bool App::_HelpWebsiteMenu_Action() {
    Desktop::current().showURL(WebAddresses::kHome);
    return false;
}

bool App::_HelpForumMenu_Action() {
    Desktop::current().showURL(WebAddresses::kForum);
    return false;
}

bool App::_HelpEmailMenu_Action() {
    Desktop::current().showURL(WebAddresses::kContacts);
    return false;
}

bool App::_HelpFrequentlyMenu_Action() {
    Desktop::current().showURL(WebAddresses::kFrequentlyAskedQuestions);
    return false;
}

void App::quitApplication() {
    stopSimulation();
    quit();
}

void App::stopSimulation() {
    // Each object is checked before use, so stopping also works after a partial or failed
    // start-up.
    if (helicopter_) {
        helicopter_->stopSound();
    }
    if (scenery_) {
        scenery_->stopSound();
    }
    if (simulationTimer_) {
        simulationTimer_->stop();
    }
}

void App::startSimulation() {
    // All seven objects must exist; otherwise the user is told and nothing starts.
    if (!scenery_ || !helicopter_ || !transmitter_ || !pilot_ || !gyroscope_ || !weather_ || !display_) {
        displayMessage("The simulation can't be started because an object is missing");
        return;
    }
    // The engine sound is rewound so that it plays from its beginning at each start.
    if (display_->getSound() == 0) {
        helicopter_->rewindSound();
        helicopter_->playSound();
        scenery_->playSound();
    }
    simulationTimer_->start();
}

// The settings window is shown only after every object has been attempted, whether or not each was
// made.
void App::createSimulation() {
    checkFolders();
    createSimulationTimer();
    createScenery();
    createHelicopter();
    createTransmitter();
    createGyroscope();
    createWeather();
    createPilot();
    createDisplay();
    SettingsWindow::instance().Show();
}

// Each of the three folders is checked on its own; quitApplication returns to the caller, so the
// loop goes on and reports every folder that is missing.
void App::checkFolders() {
    struct DataFolder {
        const char* name;
        const char* holds;
    };
    static const DataFolder kFolders[] = {
        {"Helicopters", "helicopters"}, {"Sceneries", "sceneries"}, {"Transmitters", "transmitters"}};
    const Ref<FolderItem> applicationFolder = FolderItem::applicationFolder();
    for (const DataFolder& folder : kFolders) {
        const Ref<FolderItem> item = applicationFolder ? applicationFolder->child(folder.name) : nullptr;
        if (!(item && item->exists() && item->isFolder())) {
            displayMessage(platform::applicationName() + " uses the \"" + folder.name +
                           "\" folder to store " + folder.holds + "." + std::string(platform::kEndOfLine) +
                           "The \"" + folder.name + "\" folder could not be found.");
            quitApplication();
        }
    }
}

void App::createScenery() {
    // A reference into the preferences, so falling back also replaces the saved choice; a missing
    // chosen folder and a missing fallback give two messages.
    std::string& name = PreferencesModule::sceneryFolderItemName;
    Ref<FolderItem> folder = dataFolder("Sceneries", name);
    if (!folder) {
        displayMessage("The \"" + name + "\" scenery folder does not exist in the \"Sceneries\" folder.");
        name = kFallbackSceneryFolderName;
        folder = dataFolder("Sceneries", name);
    }
    if (!folder) {
        displayMessage("The default \"" + name +
                       "\" scenery folder does not exist in the \"Sceneries\" folder.");
        return;
    }
    // On failure scenery_ keeps its earlier value and no file is loaded.
    if (!makeObject(scenery_, "The \"scenery_\" scenery could not be created.")) {
        return;
    }
    // The three files are loaded before initialize.
    scenery_->loadConfigurationFile(folder);
    scenery_->loadLandscapeFile(folder);
    scenery_->loadSoundFile(folder);
    scenery_->initialize();
}

void App::createHelicopter() {
    std::string& name = PreferencesModule::helicopterFolderItemName;
    // Unlike the scenery, the chosen helicopter folder is replaced without a message; only a
    // missing fallback is reported.
    Ref<FolderItem> folder = dataFolder("Helicopters", name);
    if (!folder) {
        // The chosen helicopter is replaced without a word.
        name = kFallbackHelicopterFolderName;
        folder = dataFolder("Helicopters", name);
    }
    if (!folder) {
        displayMessage("The default \"" + name +
                       "\" helicopter folder does not exist in the \"Helicopters\" folder.");
        return;
    }
    if (!makeObject(helicopter_, "The \"helicopter_\" helicopter could not be created.")) {
        return;
    }
    // The shadow is loaded after the body file and before the sound, and initialize runs last.
    helicopter_->loadConfigurationFile(folder);
    helicopter_->loadBodyFile(folder);
    helicopter_->loadShadow();
    helicopter_->loadSoundFile(folder);
    helicopter_->initialize();
}

void App::createWeather() {
    makeObject(weather_, "The \"weather_\" weather could not be created.");
}

void App::applyForces() {
    // The transmitter's collective position is the input from which the helicopter's forces,
    // velocity and position are computed for this frame.
    helicopter_->computeAccelerationVelocityAndPosition(transmitter_->getMainRotorThrottleAndPitchPosition());
}

void App::applyAnimations() {
    scenery_->applyAnimation();
    helicopter_->applyAnimation();
}

void App::createSimulationTimer() {
    makeObject(simulationTimer_, "The \"simulationTimer_\" timer could not be created.");
}

void App::createTransmitter() {
    // Dereferences helicopter_ and scenery_, so both must exist before this runs.
    if (!makeObject(transmitter_, "The \"transmitter_\" transmitter could not be created.")) {
        return;
    }
    // The hover value: the collective at which the rotor's thrust equals the helicopter's weight.
    transmitter_->setMainRotorThrottleAndPitchPosition(helicopter_->getMass() * scenery_->getGravityLength());
}

void App::applyControls() {
    transmitter_->applyControls();
}

void App::createGyroscope() {
    makeObject(gyroscope_, "The \"gyroscope_\" gyroscope could not be created.");
}
void App::createPilot() {
    makeObject(pilot_, "The \"pilot_\" pilot could not be created.");
}
void App::createDisplay() {
    makeObject(display_, "The \"display_\" display could not be created.");
}

// Returns both objects to their start state and the collective to the hover value, as
// createTransmitter first set it.
void App::initializeSimulation() {
    scenery_->initialize();
    helicopter_->initialize();
    transmitter_->setMainRotorThrottleAndPitchPosition(helicopter_->getMass() * scenery_->getGravityLength());
}

void App::checkCollisions() {
    Helicopter& h = *helicopter_;
    // With a centre of gravity height of 0.2, any height above 0.201 counts as airborne and ends
    // the check.
    if (h.getYPosition() > h.getCenterOfGravityHeight() + 0.001) {
        return;  // airborne
    }
    // A dot product above 0.9 means the rotor axis is within about 25.8 degrees of vertical; a
    // squared speed below 5 means a speed below about 2.24.
    const bool upright = h.getRotorAxis()->Dot(*scenery_->getVertical()) > 0.9;
    const bool gentle = h.getVelocityLengthSquared() < 5.0;
    // A gentle upright touch snaps the helicopter to the ground with no velocity and level X and Z
    // orientation; this repeats every frame while it rests there.
    if (upright && gentle) {
        h.setYPosition(h.getCenterOfGravityHeight());
        h.setVelocity(0, 0, 0);
        h.setXOrientation(0);
        h.setZOrientation(0);
        return;
    }
    // A crash: the whole program pauses, then the flight starts again from the start pose.
    stopSimulation();
    Clock::current().delay(3.0);
    initializeSimulation();
    startSimulation();
}

void App::adjustCamera() {
    // The camera stays where it is and only turns: its orientation is reset, then it yaws and
    // pitches toward the helicopter.
    Element3D& camera = SimulationWindow::instance().MainZeph3DSpace().Camera();
    const Vector3D c = camera.Position();
    const double hx = helicopter_->getXPosition();
    const double hy = helicopter_->getYPosition();
    const double hz = helicopter_->getZPosition();
    Quaternion& orientation = camera.Orientation();
    orientation.W = 0;
    orientation.X = 0;
    orientation.Y = 1;
    orientation.Z = 0;
    // The yaw is the bearing to the helicopter in the X-Z plane shifted by -pi; a helicopter
    // straight ahead on +Z (hx = c.X) gives atan2(0, positive) = 0 and so a yaw of -pi.
    camera.Yaw(std::atan2(hx - c.X, hz - c.Z) + (-3.1415926536));
    // The pitch is the angle of the height difference over the horizontal distance; camera 1 above
    // the helicopter at horizontal distance 1 gives atan2(1, 1), about 0.785.
    camera.Pitch(std::atan2(c.Y - hy, std::sqrt((hx - c.X) * (hx - c.X) + (hz - c.Z) * (hz - c.Z))));
    // With sight 1 the field of view narrows as the helicopter's position length grows: at length
    // 15 it is 30.
    if (pilot_->getSight() == 1) {
        SimulationWindow::instance().MainZeph3DSpace().setFieldOfView(
            platform::doubleToInt32(45.0 - helicopter_->getPositionLength()));
    }
}

void App::adjustSound() {
    const double d = helicopter_->getPositionLength();
    const double d0 = helicopter_->getPreviousPositionLength();
    // The volume falls by 2 per unit of position length: at 20 it is 216.
    helicopter_->setSoundVolume(platform::doubleToInt32(256.0 - 2.0 * d));
    // The rate follows the change in position length per second; a frame of 0.04 with a change of
    // 0.2 gives 5 per second and a rate of 0.975, and a shrinking length gives a rate above 1.
    // numberOfSecondsPerFrame_ must be non-zero here.
    helicopter_->setSoundRate(1.0 - ((d - d0) / numberOfSecondsPerFrame_) / 200.0);
}
