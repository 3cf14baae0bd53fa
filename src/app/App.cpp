#include "app/App.h"

#include "app/Display.h"
#include "app/Gyroscope.h"
#include "app/Pilot.h"
#include "app/PreferencesModule.h"
#include "app/TracesWindow.h"
#include "platform/Desktop.h"
#include "platform/FolderItem.h"
#include "platform/NilObjectException.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"
#include "world/Weather.h"

namespace {

App* theApp = nullptr;

const char* const kFallbackSceneryFolderName = "Country field with cloudy blue sky";
const char* const kFallbackHelicopterFolderName = "Hughes";

// The folder of that name inside the data folder beside the program, when both exist and are folders;
// looked up afresh at each call.
Ref<FolderItem> dataFolder(const char* dataFolderName, const std::string& name) {
    const Ref<FolderItem> application = FolderItem::applicationFolder();
    const Ref<FolderItem> data = application ? application->child(dataFolderName) : nullptr;
    const Ref<FolderItem> folder = data ? data->child(name) : nullptr;
    return folder && folder->exists() && folder->isFolder() ? folder : nullptr;
}

}  // namespace

App::App() {
    theApp = this;
}

App::~App() {
    if (theApp == this) {
        theApp = nullptr;
    }
}

App& App::instance() {
    if (theApp == nullptr) {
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

void App::quitApplication() {
    stopSimulation();
    quit();
}

void App::stopSimulation() {}

void App::createSimulation() {
    createScenery();
    createHelicopter();
    createGyroscope();
    createWeather();
    createPilot();
    createDisplay();
}

void App::createScenery() {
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
    scenery_ = makeRef<Scenery>();
    scenery_->loadConfigurationFile(folder);
    scenery_->loadLandscapeFile(folder);
    scenery_->loadSoundFile(folder);
    scenery_->initialize();
}

void App::createHelicopter() {
    std::string& name = PreferencesModule::helicopterFolderItemName;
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
    helicopter_ = makeRef<Helicopter>();
    helicopter_->loadConfigurationFile(folder);
    helicopter_->loadBodyFile(folder);
    helicopter_->loadShadow();
    helicopter_->loadSoundFile(folder);
    helicopter_->initialize();
}

void App::createWeather() {
    weather_ = makeRef<Weather>();
}

void App::applyAnimations() {
    scenery_->applyAnimation();
    helicopter_->applyAnimation();
}

void App::createGyroscope() {
    gyroscope_ = makeRef<Gyroscope>();
}
void App::createPilot() {
    pilot_ = makeRef<Pilot>();
}
void App::createDisplay() {
    display_ = makeRef<Display>();
}
