#pragma once
// The microsecond clock and the blocking delay. Tests put a FakeClock in place of the real one.

class Clock {
  public:
    virtual ~Clock() = default;
    // A monotonic reading in microseconds.
    virtual double microseconds() = 0;
    // Blocks the calling thread (the whole program) for that many seconds; 0 or less returns at once.
    virtual void delay(double seconds) = 0;

    // The clock in use: the steady clock unless a test has put another in its place.
    static Clock& current();
    // nullptr restores the steady clock. The caller keeps ownership.
    static void setCurrent(Clock* clock);
};

// A clock that moves only when told to; delay() advances it instead of sleeping.
class FakeClock : public Clock {
  public:
    double microseconds() override { return now_; }
    void delay(double seconds) override {
        delays_ += seconds;
        advance(seconds);
    }
    void advance(double seconds) { now_ += seconds * 1000000.0; }
    double totalDelay() const { return delays_; }

  private:
    double now_ = 1000000.0;
    double delays_ = 0.0;
};
