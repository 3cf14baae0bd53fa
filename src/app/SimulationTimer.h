#pragma once
// The frame clock: a repeating 40 ms timer while the simulation runs. Each frame measures the time
// since the previous one (or since start) and runs the per-frame steps of the application object.

#include "platform/Timer.h"

class SimulationTimer : public Timer {
  public:
    SimulationTimer();

    void start();
    void stop();

    // Runs one frame now.
    void Event_Action() override;

    double microseconds() const { return microseconds_; }

  private:
    double microseconds_ = 0.0;
    bool inFrame_ = false;
};
