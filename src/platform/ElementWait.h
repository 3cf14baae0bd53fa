#pragma once
// One wait of GameInputManager::WaitForElement. It blocks its caller, polling every 10 ms, yet keeps
// the windows painted and sees the user's keys and clicks. What runs meanwhile:
//   - window-system and paint events (expose, paint, update, layout, show, resize, activation...):
//     delivered, so a prompt shown just before the wait appears and stays painted;
//   - input events (keys, mouse, wheel, touch, drag and drop, close requests...): handed to the
//     keyboard state, then swallowed by an event filter installed on the application for the time
//     of the wait (installed last, so asked first): no widget, shortcut or menu acts on them;
//   - timers and socket notifiers: not run at all (the event loop is asked to exclude them); they are
//     still due and fire once the wait is over;
//   - queued calls, deferred deletes and the program's own posted events: held back. They cannot be
//     set aside and posted again, so the filter goes on waiting inside their delivery and lets them
//     through only when the wait is over, just before WaitForElement returns.
// Time comes from Clock::current(), so a test with a fake clock waits without sleeping.

#include <QObject>
#include <deque>
#include <vector>

#include "platform/GameInputElement.h"
#include "platform/Ref.h"

class ElementWait : public QObject {
  public:
    struct Inputs {
        std::vector<Ref<GameInputElement>> keys;  // by code: the lowest one down wins
        Ref<GameInputElement> mouseButton;        // may be nil
        std::vector<Ref<GameInputElement>> joystickElements;
    };

    explicit ElementWait(Inputs inputs);
    ~ElementWait() override;

    // The element found, or nil when timeOut seconds (0.1 at least) ran out.
    Ref<GameInputElement> run(double timeOut);

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    struct Sample {
        double time;
        int32_t value;
    };
    struct Track {
        Ref<GameInputElement> element;
        std::deque<Sample> samples;  // the last 0.1 s
    };

    void pollUntilFinished();
    void step();
    Ref<GameInputElement> look(double now);
    static bool moved(Track& track, double now);

    Inputs inputs_;
    std::vector<Track> tracks_;
    Ref<GameInputElement> found_;
    double deadline_ = 0;
    double nextPoll_ = 0;
    bool running_ = false;
    bool finished_ = false;
};
