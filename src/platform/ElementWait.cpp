/*
 * Blocks inside run() until a key, the mouse button or a joystick element shows input, or the
 * deadline passes. Each step lets Qt process waiting events except timers and socket notifiers,
 * samples the inputs through look(), then sleeps on the current Clock until the next 10 ms poll.
 * An application-wide filter records and swallows user input. For queued and posted events it
 * keeps polling inside their delivery, so they reach their receivers only after finished_ is set.
 */
#include "platform/ElementWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cstdint>

#include "platform/Clock.h"
#include "platform/Keyboard.h"

namespace {

constexpr double kPollPeriod = 10000.0;       // microseconds
constexpr double kMovementWindow = 100000.0;  // microseconds
constexpr double kShortestWait = 0.1;         // seconds

enum class Treatment { kDeliver, kSwallow, kHoldBack };

Treatment treatment(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::Close:
        case QEvent::ToolTip:
        case QEvent::WhatsThis:
        case QEvent::StatusTip:
            return Treatment::kSwallow;
        case QEvent::MetaCall:
        case QEvent::DeferredDelete:
        case QEvent::Timer:
        case QEvent::SockAct:
        case QEvent::SockClose:
        case QEvent::Quit:
            return Treatment::kHoldBack;
        default:
            // Event types from QEvent::User upward are treated as the program's own posted events
            // and held back.
            return type >= QEvent::User ? Treatment::kHoldBack : Treatment::kDeliver;
    }
}

}  // namespace

ElementWait::ElementWait(Inputs inputs) : inputs_(std::move(inputs)) {
    for (const auto& element : inputs_.joystickElements) {
        tracks_.push_back({element, {}});
    }
}

ElementWait::~ElementWait() {
    if (running_ && qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

Ref<GameInputElement> ElementWait::run(double timeOut) {
    // The negated test also raises a NaN time-out to the minimum.
    if (!(timeOut >= kShortestWait)) {
        timeOut = kShortestWait;
    }
    const double start = Clock::current().microseconds();
    deadline_ = start + timeOut * 1000000.0;
    nextPoll_ = start;
    running_ = true;
    if (qApp != nullptr) {
        qApp->installEventFilter(this);
    }
    pollUntilFinished();
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
    running_ = false;
    return found_;
}

bool ElementWait::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Close && !event->spontaneous()) {
        return false;  // the program closing one of its windows, not the user asking to
    }
    switch (treatment(event->type())) {
        case Treatment::kSwallow:
            Keyboard::record(*event);
            // An accepted override keeps the key from triggering a shortcut or a menu item.
            event->accept();
            return true;
        case Treatment::kHoldBack:
            // Polling inside this delivery delays the event until the wait has finished. Once
            // finished_ is set, later held-back events pass straight through.
            pollUntilFinished();
            return false;
        case Treatment::kDeliver:
            return false;
    }
    return false;
}

void ElementWait::pollUntilFinished() {
    while (!finished_) {
        step();
    }
}

void ElementWait::step() {
    if (qApp != nullptr) {
        // processEvents may re-enter eventFilter, whose held-back branch runs its own polling loop
        // and can set finished_.
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers);
        if (finished_) {
            return;  // a wait nested in a held-back event has ended it
        }
    }
    Clock& clock = Clock::current();
    const double now = clock.microseconds();
    found_ = look(now);
    if (found_ || now >= deadline_) {
        finished_ = true;
        return;
    }
    // If a step runs late, the target becomes now and missed polls are skipped. With nextPoll_ at
    // 20 ms and now at 55 ms, the next target is 55 ms and the delay is 0.
    nextPoll_ = std::max(nextPoll_ + kPollPeriod, now);
    // The sleep never runs past the deadline.
    clock.delay((std::min(nextPoll_, deadline_) - now) / 1000000.0);
}

Ref<GameInputElement> ElementWait::look(double now) {
    // Keys are checked first, then the mouse button, then joystick elements; among keys, the first
    // one in the list that is down wins.
    for (const auto& key : inputs_.keys) {
        if (key->Value() != 0) {
            return key;
        }
    }
    if (inputs_.mouseButton && inputs_.mouseButton->Value() != 0) {
        return inputs_.mouseButton;
    }
    for (auto& track : tracks_) {
        if (moved(track, now)) {
            return track.element;
        }
    }
    return nullptr;
}

bool ElementWait::moved(Track& track, double now) {
    const int32_t value = track.element->Value();
    track.samples.push_back({now, value});
    // Samples older than 100 ms are dropped; the newest one is never dropped, since its age is 0.
    while (now - track.samples.front().time > kMovementWindow) {
        track.samples.pop_front();
    }
    const auto [low, high] =
        std::minmax_element(track.samples.begin(), track.samples.end(),
                            [](const Sample& a, const Sample& b) { return a.value < b.value; });
    // The swing within the window must exceed a tenth of the element's range. With a range of 255,
    // a swing of 26 counts and 25 does not. Widening to 64 bits keeps the product from
    // overflowing.
    const bool movedEnough = (int64_t{high->value} - low->value) * 10 > track.element->range();
    // A button or hat direction counts when it went down, not when it was let go.
    return movedEnough && (track.element->kind() == GameInputElement::Kind::kAxis || value != 0);
}
