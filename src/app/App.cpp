#include "app/App.h"

#include "app/Display.h"
#include "app/Gyroscope.h"
#include "app/Pilot.h"
#include "app/PreferencesModule.h"
#include "app/TracesWindow.h"
#include "controls/Transmitter.h"
#include "platform/Desktop.h"
#include "platform/NilObjectException.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"

namespace {

App* theApp = nullptr;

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
    createGyroscope();
    createPilot();
    createDisplay();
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

void App::createTransmitter() {
    transmitter_ = makeRef<Transmitter>();
    // The hover value: the collective at which the rotor's thrust equals the helicopter's weight.
    transmitter_->setMainRotorThrottleAndPitchPosition(helicopter_->getMass() * scenery_->getGravityLength());
}

void App::applyControls() {
    transmitter_->applyControls();
}
