/*
 * Checks the about panel through its instance: Show centres a 250 by 120 window and starts it
 * invisible, a repeating 50 tick fade-in lowers the transparency by 5 per tick until opaque, a
 * one-shot 3000 hold follows, then a repeating fade-out raises it back and closes the panel. The
 * timers are fired by hand, so each step is checked without waiting. A closed panel is deleted
 * through deferred deletion, after which instance builds a new one. A recording desktop captures
 * the web address a click opens.
 */
#include "platform/QtApplication.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "RecordingDesktop.h"
#include "app/WebAddresses.h"
#include "ui/settings/AboutWindow.h"

namespace {

// The transparency level the panel shows: 0 opaque .. 255 invisible.
int level(const AboutWindow& panel) {
    // Opacity 1 gives 0, opacity 0 gives 255, and 0.5 gives 255 - lround(127.5) = 127.
    return 255 - static_cast<int>(std::lround(panel.windowOpacity() * 255));
}

// Closed panels are destroyed by deferred-delete events; flushing them lets the next instance call
// find no existing panel.
void destroyClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(AboutWindow, FadesInHoldsFadesOutAndClosesItself) {
    AboutWindow& panel = AboutWindow::instance();
    panel.Show();
    EXPECT_EQ(panel.NameStaticText->text(), "Vantorra 1.0");
    EXPECT_EQ(panel.URLStaticText->text(), WebAddresses::kHome);
    EXPECT_EQ(panel.Width(), 250);
    EXPECT_EQ(panel.Height(), 120);
    const QSize screen = Window::mainScreenSize();
    EXPECT_EQ(panel.Left(), (screen.width() - 250) / 2);
    EXPECT_EQ(panel.Top(), (screen.height() - 120) / 2);
    EXPECT_EQ(level(panel), 255);
    EXPECT_EQ(panel.FadeInTimer.mode(), Timer::kMultiple);
    EXPECT_EQ(panel.FadeInTimer.period(), 50);
    EXPECT_EQ(panel.AboutTimer.mode(), Timer::kOff);
    EXPECT_EQ(panel.AboutTimer.period(), 3000);
    EXPECT_EQ(panel.FadeOutTimer.mode(), Timer::kOff);
    EXPECT_EQ(panel.FadeOutTimer.period(), 50);

    // Fade-in: tick k applies 255 - 5 (k - 1); the 52nd makes it opaque, the 53rd starts the hold.
    for (int tick = 1; tick <= 52; ++tick) {
        panel.FadeInTimer.fire();
        ASSERT_EQ(level(panel), 255 - 5 * (tick - 1)) << "fade-in tick " << tick;
    }
    EXPECT_EQ(panel.AboutTimer.mode(), Timer::kOff);
    // The 53rd tick, with the panel already opaque, stops the fade-in and starts the one-shot hold
    // instead of changing the level.
    panel.FadeInTimer.fire();
    EXPECT_EQ(panel.FadeInTimer.mode(), Timer::kOff);
    EXPECT_EQ(panel.AboutTimer.mode(), Timer::kOnce);
    EXPECT_EQ(panel.timerCounter_, 0);
    EXPECT_EQ(level(panel), 0);

    // Asking for the panel again changes nothing of the sequence.
    EXPECT_EQ(&AboutWindow::instance(), &panel);
    EXPECT_EQ(panel.timerCounter_, 0);

    // The end of the hold hands over to the repeating fade-out.
    panel.AboutTimer.fire();
    EXPECT_EQ(panel.AboutTimer.mode(), Timer::kOff);
    EXPECT_EQ(panel.FadeOutTimer.mode(), Timer::kMultiple);
    for (int tick = 1; tick <= 52; ++tick) {
        panel.FadeOutTimer.fire();
        // The mirror of the fade-in: tick 1 leaves it opaque, tick 52 reaches 255, and only the
        // 53rd closes the panel.
        ASSERT_EQ(level(panel), 5 * (tick - 1)) << "fade-out tick " << tick;
    }
    EXPECT_FALSE(panel.isClosed());
    panel.FadeOutTimer.fire();
    EXPECT_TRUE(panel.isClosed());
    EXPECT_EQ(panel.FadeOutTimer.mode(), Timer::kOff);
    destroyClosedWindows();

    // The next request builds a fresh panel that starts invisible again.
    AboutWindow& next = AboutWindow::instance();
    // The fresh panel starts at 255 with its fade-in already running.
    EXPECT_EQ(next.timerCounter_, 255);
    EXPECT_EQ(next.FadeInTimer.mode(), Timer::kMultiple);
    next.Close();
    destroyClosedWindows();
}

TEST(AboutWindow, AClickOpensTheWebAddressAndTheFadeGoesOn) {
    RecordingDesktop desktop;
    AboutWindow& panel = AboutWindow::instance();
    panel.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The live timers may tick while the window is exposed and clicked, so the counter is only
    // checked never to rise.
    const int counter = panel.timerCounter_;
    QTest::mouseClick(panel.DevelopedStaticText, Qt::LeftButton);
    EXPECT_EQ((std::vector<std::string>{WebAddresses::kHome}), desktop.urls);
    EXPECT_LE(panel.timerCounter_, counter);  // the fade went on
    EXPECT_EQ(panel.FadeInTimer.mode(), Timer::kMultiple);

    // It opens whatever the link shows at that moment.
    panel.URLStaticText->setText("https://www.example.com/other/");
    // A click at (5, 5) on the panel itself also opens the link, reading the label's text at that
    // moment.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(desktop.urls.back(), "https://www.example.com/other/");
    panel.Close();
    destroyClosedWindows();
}
