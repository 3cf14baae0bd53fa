/*
 * Drives the engine sound's periodic restart through the platform Timer's mode and period.
 */
#include "world/SoundTimer.h"

#include "app/App.h"
#include "app/Display.h"
#include "world/Helicopter.h"

namespace {

constexpr int kRestartPeriodMilliseconds = 5000;

}  // namespace

SoundTimer::SoundTimer() {
    setMode(kOff);
    setPeriod(kRestartPeriodMilliseconds);
}

void SoundTimer::start() {
    setMode(kMultiple);
}

void SoundTimer::stop() {
    setMode(kOff);
}

void SoundTimer::Event_Action() {
    App& app = App::instance();
    // The sound setting is read at each tick, so a change applies at the next restart without
    // stopping the timer.
    if (app.getDisplay()->getSound() == 0) {
        app.getHelicopter()->rewindSound();
        app.getHelicopter()->playSound();
    }
}
