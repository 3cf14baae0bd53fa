#include "app/SimulationTimer.h"

#include "app/App.h"
#include "app/SimulationWindow.h"
#include "platform/Clock.h"
#include "platform/Zeph3DSpace.h"

SimulationTimer::SimulationTimer() {
    setMode(kOff);
    setPeriod(40);
}

void SimulationTimer::start() {
    setMode(kMultiple);
    microseconds_ = Clock::current().microseconds();
}

void SimulationTimer::stop() {
    setMode(kOff);
}

void SimulationTimer::Event_Action() {
    // A modal message shown from inside a frame runs a local event loop that keeps firing this timer:
    // no frame may start then. The time the message was up enters the next frame whole.
    if (inFrame_) {
        return;
    }
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame_);

    App& app = App::instance();
    Clock& clock = Clock::current();
    app.numberOfSecondsPerFrame_ = (clock.microseconds() - microseconds_) / 1000000.0;
    microseconds_ = clock.microseconds();
    app.applyControls();
    app.applyForces();
    app.applyAnimations();
    app.checkCollisions();
    app.adjustCamera();
    app.adjustSound();
    SimulationWindow::instance().MainZeph3DSpace().Update();
}
