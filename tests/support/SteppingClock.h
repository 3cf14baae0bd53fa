#pragma once
// Fake time for tests of code that waits: at every delay (one polling step of a wait) it runs the
// test's action with the step's number, so a test can press or move things in the middle of a wait.

#include <functional>

#include "platform/Clock.h"

class SteppingClock : public FakeClock {
  public:
    std::function<void(int step)> onStep;
    int steps = 0;

    void delay(double seconds) override {
        FakeClock::delay(seconds);
        ++steps;
        if (onStep) {
            onStep(steps);
        }
    }
};
