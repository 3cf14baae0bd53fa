/*
 * Holds the steady-clock implementation and the process-wide pointer that current() reads;
 * setCurrent replaces it.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

class SteadyClock : public Clock {
  public:
    double microseconds() override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    }
    void delay(double seconds) override {
        // Negative, zero, NaN and infinite delays return at once instead of reaching sleep_for.
        if (seconds > 0 && std::isfinite(seconds)) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        }
    }
};

SteadyClock steadyClock;
Clock* currentClock = &steadyClock;

}  // namespace

Clock& Clock::current() {
    return *currentClock;
}

void Clock::setCurrent(Clock* clock) {
    currentClock = clock != nullptr ? clock : &steadyClock;
}
