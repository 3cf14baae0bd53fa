/*
 * Wraps a QTimer whose timeout calls fire(), which runs Event_Action through EventGuard; setMode
 * and setPeriod keep the QTimer in step through restart().
 */
#include "platform/Timer.h"

#include <QTimer>

#include "platform/EventGuard.h"

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::setMode(int mode) {
    // Any value other than kOnce or kMultiple turns the timer off.
    mode_ = (mode == kOnce || mode == kMultiple) ? mode : kOff;
    restart();
}

void Timer::setPeriod(int milliseconds) {
    period_ = milliseconds > 0 ? milliseconds : 1;
    if (mode_ != kOff) {
        restart();
    }
}

void Timer::fire() {
    // A one-shot timer turns itself off before its action runs, so the action can start it again
    // with setMode.
    if (mode_ == kOnce) {
        mode_ = kOff;
        timer_->stop();
    }
    EventGuard::run([this] { Event_Action(); });
}

void Timer::Event_Action() {
    if (action_) {
        action_();
    }
}

void Timer::restart() {
    timer_->stop();
    if (mode_ == kOff) {
        return;
    }
    timer_->setSingleShot(mode_ == kOnce);
    timer_->start(period_);
}
