#pragma once
// The engine sound's restart: while the simulation runs, every 5 seconds the current helicopter's
// engine sound plays again from its beginning (when sound is on).

#include "platform/Timer.h"

class SoundTimer : public Timer {
  public:
    // Off, period 5000 ms.
    SoundTimer();
    // Repeating.
    void start();
    void stop();

  protected:
    void Event_Action() override;
};
