// On a real X server: a window shown just before WaitForElement is painted during the wait, painted
// again when a window that covered it goes away, and repainted when it asks to be, though the wait
// never returns to the event loop.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/GameInputManager.h"

namespace {

// Real time; at every delay (one polling step) it runs the test's action with the step's number.
class SteppingClock : public Clock {
  public:
    explicit SteppingClock(Clock& real) : real_(real) {}
    std::function<void(int step)> onStep;

    double microseconds() override { return real_.microseconds(); }
    void delay(double seconds) override {
        real_.delay(seconds);
        if (onStep) {
            onStep(++steps_);
        }
    }

  private:
    Clock& real_;
    int steps_ = 0;
};

class PlainWindow : public QWidget {
  public:
    PlainWindow(QColor colour, QRect geometry) : colour(colour) {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(geometry);
    }
    QColor colour;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
};

std::string colourOnScreenAt(QPoint point) {
    const QImage pixel =
        QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage();
    return pixel.pixelColor(0, 0).name().toStdString();
}

TEST(WaitForElementWindow, KeepsAPromptShownJustBeforeTheWaitPainted) {
    const QRect place(100, 100, 240, 120);
    const QPoint centre = place.center();
    PlainWindow prompt(Qt::red, place);
    PlainWindow cover(Qt::blue, place);
    prompt.show();  // no event is processed before the wait

    SteppingClock clock(Clock::current());
    Clock::setCurrent(&clock);
    int paintsBeforeCover = 0;
    std::string shown, covered, uncovered, updated;
    clock.onStep = [&](int step) {
        if (step == 25) {
            paintsBeforeCover = prompt.paints;
            shown = colourOnScreenAt(centre);
            cover.show();
        } else if (step == 50) {
            covered = colourOnScreenAt(centre);
            cover.hide();
        } else if (step == 75) {
            uncovered = colourOnScreenAt(centre);
            prompt.colour = Qt::green;
            prompt.update();
        } else if (step == 95) {
            updated = colourOnScreenAt(centre);
        }
    };
    GameInputManager manager;
    EXPECT_EQ(manager.WaitForElement(1.2), nullptr);
    Clock::setCurrent(nullptr);

    EXPECT_GT(paintsBeforeCover, 0);
    EXPECT_EQ(shown, "#ff0000");
    EXPECT_EQ(covered, "#0000ff");
    EXPECT_EQ(uncovered, "#ff0000");
    EXPECT_EQ(updated, "#00ff00");
}

}  // namespace
