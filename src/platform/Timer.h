#pragma once
// A timer of the event loop: a mode (off, once, repeating), a period in milliseconds and an action.
// Precise timing (40 ms frames must come at 40 ms). The action runs under the event guard.
// A once-timer falls back to off when it has fired.

#include <functional>
#include <memory>

class QTimer;

class Timer {
  public:
    enum Mode { kOff = 0, kOnce = 1, kMultiple = 2 };

    Timer();
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int mode() const { return mode_; }
    // Setting a mode other than off (re)starts the period from now.
    void setMode(int mode);
    int period() const { return period_; }
    void setPeriod(int milliseconds);

    // Used when the subclass does not override Event_Action.
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // Fires the action now, as the event loop would (tests drive timers through this).
    void fire();

  protected:
    virtual void Event_Action();

  private:
    void restart();

    std::unique_ptr<QTimer> timer_;
    std::function<void()> action_;
    int mode_ = kOff;
    int period_ = 1000;
};
