/*
 * Builds the simulation window around one 3D view. When the view opens, it is filled from the
 * scenery, helicopter and pilot, and the simulation starts. The window also keeps the display
 * settings in step: opening applies the stored position, size and full-screen code, and move,
 * resize and state-change events write them back. Restart and Settings are bound here as this
 * window's menu handlers, so the menu reaches them from other windows while this one is open.
 */
#include "app/SimulationWindow.h"

#include <QEvent>

#include "app/App.h"
#include "app/Display.h"
#include "app/Pilot.h"
#include "platform/ApplicationInfo.h"
#include "platform/EventGuard.h"
#include "platform/Zeph3DSpace.h"
#include "ui/settings/SettingsWindow.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"

SimulationWindow::SimulationWindow() : MainZeph3DSpace_(new Zeph3DSpace) {
    setFrame(Frame::kDocument);
    setMenuBarVisible(true);
    setContentSize(320, 200);
    setMinimumContentSize(320, 200);

    // These starting values hold until MainZeph3DSpace_Open sets lighting, fog, sky and range from
    // the scenery.
    MainZeph3DSpace_->setHither(0);
    MainZeph3DSpace_->setYon(1000);
    MainZeph3DSpace_->setFieldOfView(45);
    MainZeph3DSpace_->setSkyColor(Color{0, 0, 0});
    MainZeph3DSpace_->setAmbientLight(100);
    MainZeph3DSpace_->setAmbientColor(Color{255, 255, 255});
    MainZeph3DSpace_->setFloodLight(0);
    MainZeph3DSpace_->setFloodColor(Color{255, 255, 255});
    MainZeph3DSpace_->setFogVisible(false);
    MainZeph3DSpace_->setFogStart(0);
    place(MainZeph3DSpace_, 0, 0, 320, 200, true, true, true, true);

    AddMenuHandlers();
}

SimulationWindow& SimulationWindow::instance() {
    return SingleWindow<SimulationWindow>::get();
}

SimulationWindow* SimulationWindow::existing() {
    return SingleWindow<SimulationWindow>::existing();
}

void SimulationWindow::AddMenuHandlers() {
    addMenuHandler("SimulationRestartMenu", [this] { return _SimulationRestartMenu_Action(); });
    addMenuHandler("SimulationSettingsMenu", [this] { return _SimulationSettingsMenu_Action(); });
}

void SimulationWindow::Event_Open() {
    setWindowTitle(QString::fromStdString(platform::applicationName()));
    App& app = App::instance();
    // A stored -1 keeps the layout's value; each value is read just before it is applied.
    if (app.getDisplay()->getLeft() != -1) {
        setLeft(app.getDisplay()->getLeft());
    }
    if (app.getDisplay()->getTop() != -1) {
        setTop(app.getDisplay()->getTop());
    }
    // Width and height are applied separately, each keeping the other current dimension, so a
    // stored -1 for one leaves only that one unchanged.
    if (app.getDisplay()->getWidth() != -1) {
        setContentSize(app.getDisplay()->getWidth(), Height());
    }
    if (app.getDisplay()->getHeight() != -1) {
        setContentSize(Width(), app.getDisplay()->getHeight());
    }
    // A full-screen code of 0 means on; any other value leaves the window as laid out.
    if (app.getDisplay()->getFullScreen() == 0) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

void SimulationWindow::MainZeph3DSpace_Open() {
    App& app = App::instance();
    Zeph3DSpace& view = *MainZeph3DSpace_;
    view.Objects().Append(app.getScenery()->getLandscape());
    view.Objects().Append(app.getHelicopter()->getBody());
    view.Objects().Append(app.getHelicopter()->getShadow());
    // The camera's height is the pilot's eye height, in metres.
    view.Camera().Position().Y = app.getPilot()->getHeight();
    view.setFieldOfView(45);
    view.setAmbientColor(app.getScenery()->getAmbientLightColor());
    view.setAmbientLight(app.getScenery()->getAmbientLightIntensity());
    view.setFloodColor(app.getScenery()->getFloodLightColor());
    view.setFloodLight(app.getScenery()->getFloodLightIntensity());
    view.FloodDirection().Copy(*app.getScenery()->getFloodLightDirection());
    view.setFogVisible(app.getScenery()->getFog());
    view.setFogStart(app.getScenery()->getFogStartDistance());
    view.setSkyColor(app.getScenery()->getFogColor());
    view.setYon(app.getScenery()->getRenderingDistance());
    // The simulation is initialised only after the view holds its objects and lights, and then
    // started.
    app.initializeSimulation();
    app.startSimulation();
}

void SimulationWindow::Event_Moved() {
    App::instance().getDisplay()->setLeft(Left());
    App::instance().getDisplay()->setTop(Top());
}

void SimulationWindow::Event_Resized() {
    App::instance().getDisplay()->setWidth(Width());
    App::instance().getDisplay()->setHeight(Height());
    // Stores 0 when the window is full screen and 1 otherwise, matching the code Event_Open reads.
    App::instance().getDisplay()->setFullScreenAsBoolean(isFullScreen());
}

bool SimulationWindow::_SimulationRestartMenu_Action() {
    App& app = App::instance();
    // Restart runs stop, initialize and start in that order, the same as opening apart from the
    // stop.
    app.stopSimulation();
    app.initializeSimulation();
    app.startSimulation();
    // Both handlers return false, and Menu::run passes that on as its result.
    return false;
}

bool SimulationWindow::_SimulationSettingsMenu_Action() {
    App::instance().stopSimulation();
    // The window closes before the settings window shows; from then on, its move and resize events
    // are ignored by the isClosed checks.
    Close();
    SettingsWindow::instance().Show();
    return false;
}

void SimulationWindow::moveEvent(QMoveEvent* event) {
    Window::moveEvent(event);
    // The isClosed check keeps a closed window's geometry changes from overwriting the stored
    // display settings.
    if (!isClosed()) {
        EventGuard::run([this] { Event_Moved(); });
    }
}

void SimulationWindow::resizeEvent(QResizeEvent* event) {
    Window::resizeEvent(event);
    if (!isClosed()) {
        EventGuard::run([this] { Event_Resized(); });
    }
}

void SimulationWindow::changeEvent(QEvent* event) {
    Window::changeEvent(event);
    // Entering or leaving full screen may keep the size (a maximised window): store the state anyway.
    if (event->type() == QEvent::WindowStateChange && !isClosed()) {
        EventGuard::run([this] { Event_Resized(); });
    }
}
