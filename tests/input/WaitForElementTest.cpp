// WaitForElement: what it returns, when it gives up, and what it lets run while it blocks. A fake
// clock that calls back at every poll lets a test press or move things in the middle of a wait.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>

#include "InputTest.h"
#include "VirtualJoystick.h"
#include "platform/Clock.h"
#include "platform/GameInputManager.h"
#include "platform/Keyboard.h"

namespace {

// Fake time; at every delay (one polling step) it runs the test's action with the step's number.
class SteppingClock : public FakeClock {
  public:
    // The action a test wants at each poll. When empty, the clock only advances fake time. Step
    // numbers start at 1, so a test can schedule a change for an exact poll.
    std::function<void(int step)> onStep;
    // Delays counted since construction or since a test reset it. Tests read it to know how many
    // polls a wait took: 0 means the element was found before the first delay.
    int steps = 0;

    // The base clock advances first, so an action run from onStep already sees this step's time in
    // the clock's reading.
    void delay(double seconds) override {
        FakeClock::delay(seconds);
        ++steps;
        if (onStep) {
            onStep(steps);
        }
    }
};

// Queued rather than sent, so the key reaches the receiver only when the event loop runs, which
// here happens inside WaitForElement's polling.
void postKey(QObject* receiver, QEvent::Type type, int qtKey, const QString& text = {}) {
    QCoreApplication::postEvent(receiver, new QKeyEvent(type, qtKey, Qt::NoModifier, text));
}

// Queues a press and then a release at (5, 5). The press carries the left button in its button
// state and the release carries none, as a real click does.
void postClick(QWidget* receiver) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const auto buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(receiver, new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5),
                                                              Qt::LeftButton, buttons, Qt::NoModifier));
    }
}

// Gives "device / element", or "nil" for an empty Ref, so a failed EXPECT_EQ shows which element
// came back.
std::string describe(const Ref<GameInputElement>& element) {
    return element ? element->Device()->Name() + " / " + element->Name() : "nil";
}

class WaitForElementTest : public InputTest {
  protected:
    // The stepping clock becomes current after the base setup, so every delay of a wait goes to
    // the fake clock and no real time passes.
    void SetUp() override {
        InputTest::SetUp();
        Clock::setCurrent(&clock);
    }
    // The member clock stops being current before anything else is torn down. processEvents then
    // delivers whatever the tests left queued.
    void TearDown() override {
        Clock::setCurrent(nullptr);
        InputTest::TearDown();
        QCoreApplication::processEvents();
    }

    SteppingClock clock;
    QObject receiver;
};

// At step 2 a joystick button and the key A arrive in the same poll. The expected A shows that a
// key wins over the joystick.
TEST_F(WaitForElementTest, GivesTheLowestKeyDownBeforeTheMouseButtonAndJoysticks) {
    VirtualJoystick pad("Pad", 1, 1);
    GameInputManager manager;
    postKey(&receiver, QEvent::KeyPress, Qt::Key_W);
    clock.onStep = [&](int step) {
        if (step == 2) {
            pad.setButton(0, true);
            postKey(&receiver, QEvent::KeyPress, Qt::Key_A);  // seen together with the button
        }
    };
    // Already down when the wait starts: found at once.
    EXPECT_EQ(describe(manager.WaitForElement(5)), "Keyboard / W [key 0D]");
    // W was posted before the wait, so it was found without a single delay.
    EXPECT_EQ(clock.steps, 0);
    // Released so the second wait cannot return W again.
    postKey(&receiver, QEvent::KeyRelease, Qt::Key_W);
    EXPECT_EQ(describe(manager.WaitForElement(5)), "Keyboard / A [key 00]");
    // The count runs across both waits. The first used none, so the second found A right after its
    // second poll.
    EXPECT_EQ(clock.steps, 2);
}

TEST_F(WaitForElementTest, GivesTheMouseButtonWhenNoKeyIsDown) {
    GameInputManager manager;
    QWidget target;
    clock.onStep = [&](int step) {
        if (step == 3) {
            QCoreApplication::postEvent(
                &target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        }
    };
    EXPECT_EQ(describe(manager.WaitForElement(5)), "Mouse / Button");
    // Found in the same poll in which the press was posted.
    EXPECT_EQ(clock.steps, 3);
}

// At 10 ms per poll, 10 steps make 0.1 s. The creeping axis changes by at most 2000 in that time,
// well under 6554, so it counts as no move. The far-end case moves from -32768 to -26214, which is
// 6554. A release is not reported; only presses and moves are.
TEST_F(WaitForElementTest, GivesAJoystickElementThatMovedByMoreThanATenthWithinATenthOfASecond) {
    struct Case {
        const char* what;
        std::function<void(VirtualJoystick&, int step)> act;
        const char* found;
    } cases[] = {
        {"axis jumps by 6554", [](VirtualJoystick& pad, int step) { pad.setAxis(1, step >= 3 ? 6554 : 0); },
         "Pad / Y-Axis"},
        {"axis jumps by 6553, a tenth exactly",
         [](VirtualJoystick& pad, int step) { pad.setAxis(1, step >= 3 ? 6553 : 0); }, "nil"},
        {"axis moves from the far end",
         [](VirtualJoystick& pad, int step) { pad.setAxis(0, step >= 3 ? -26214 : -32768); }, "Pad / X-Axis"},
        {"axis creeps 1000 every 50 ms",
         [](VirtualJoystick& pad, int step) { pad.setAxis(1, (step / 5) * 1000); }, "nil"},
        {"button pressed", [](VirtualJoystick& pad, int step) { pad.setButton(1, step >= 4); },
         "Pad / Button #2"},
        {"hat pushed down", [](VirtualJoystick& pad, int step) { pad.setHat(0, step >= 4 ? 4 : 0); },
         "Pad / Hat #1 Down"},
        {"button let go", [](VirtualJoystick& pad, int step) { pad.setButton(0, step < 4); }, "nil"},
    };
    for (const auto& c : cases) {
        // The cases use axes 0 and 1, buttons 0 and 1, and hat 0.
        VirtualJoystick pad("Pad", 2, 2, 1);
        // Step 0's state is set before the manager exists, so it is the starting state and not a
        // movement.
        c.act(pad, 0);
        GameInputManager manager;
        // Reset for each case because the step numbers decide when each change happens.
        clock.steps = 0;
        clock.onStep = [&](int step) { c.act(pad, step); };
        // A one-second limit. The "nil" cases poll until the time is up.
        EXPECT_EQ(describe(manager.WaitForElement(1)), c.found) << c.what;
    }
}

TEST_F(WaitForElementTest, GivesNilWhenTimeRunsOutAndWaitsATenthOfASecondAtLeast) {
    struct Case {
        double timeOut;
        double waited;
    } cases[] = {
        {0.5, 0.5}, {10.0, 10.0}, {0.09, 0.1}, {0.0, 0.1}, {-3.0, 0.1}, {std::nan(""), 0.1},
    };
    // Timeouts under 0.1 s, including 0, negative values and NaN, still wait 0.1 s. Longer
    // timeouts wait exactly their time.
    GameInputManager manager;
    for (const auto& c : cases) {
        // A clock per case, so totalDelay and steps measure this wait alone.
        SteppingClock fresh;
        Clock::setCurrent(&fresh);
        EXPECT_EQ(manager.WaitForElement(c.timeOut), nullptr) << c.timeOut;
        EXPECT_NEAR(fresh.totalDelay(), c.waited, 1e-9) << c.timeOut;
        // Polled every 10 ms.
        EXPECT_NEAR(fresh.steps, c.waited / 0.01, 1.0) << c.timeOut;
    }
}

TEST_F(WaitForElementTest, AManagerThatListsNothingFindsNothing) {
    GameInputManager first;
    GameInputManager second;
    postKey(&receiver, QEvent::KeyPress, Qt::Key_W);
    // Only the second manager waits. The W press posted while both exist must not come back from
    // it.
    EXPECT_EQ(second.WaitForElement(0.2), nullptr);
}

TEST_F(WaitForElementTest, RunsNoOtherHandlerWhileItWaits) {
    GameInputManager manager;
    // A timer already due, a zero-time single shot and a queued call: none may run before the time is up.
    const double start = clock.microseconds();
    int early = 0;
    int ran = 0;
    auto handler = [&] {
        ++ran;
        // 300000 µs is the 0.3 s the wait is given. A handler that runs inside the wait counts as
        // early.
        early += clock.microseconds() - start < 300000.0 ? 1 : 0;
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, handler);
    // An interval of zero makes the timer due at once and again on every pass of the event loop.
    timer.start(0);
    QTimer::singleShot(0, handler);
    QMetaObject::invokeMethod(&receiver, handler, Qt::QueuedConnection);
    // Input meant for widgets: taken by the wait, never delivered.
    QLineEdit edit;
    QPushButton button("Quit");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    postKey(&edit, QEvent::KeyPress, Qt::Key_X, "x");
    postKey(&edit, QEvent::KeyRelease, Qt::Key_X, "x");
    postClick(&button);

    // The key and the click are consumed by the wait, so the field stays empty and the button
    // never fires.
    EXPECT_EQ(manager.WaitForElement(0.3), nullptr);
    EXPECT_EQ(early, 0);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(clicks, 0);

    // Only now may the handlers run. At least three runs are expected because the timer repeats.
    QCoreApplication::processEvents();
    EXPECT_GE(ran, 3);
}

}  // namespace
