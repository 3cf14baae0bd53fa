/*
 * Covers three reporting paths with a recording desktop that captures messages, beeps and
 * bring-to-front requests. The warnings window gathers traced messages as rows and is hidden, not
 * closed, by its button or a close request; the message box is placed relative to the response
 * window and comes back fresh after closing; unhandled exceptions become one text report with a
 * beep each, also when the failure happens inside an event guarded by EventGuard.
 */
#include "platform/QtApplication.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "RecordingDesktop.h"
#include "app/App.h"
#include "app/MessageWindow.h"
#include "app/TracesWindow.h"
#include "platform/EventGuard.h"
#include "platform/NilObjectException.h"
#include "ui/transmitter/ResponseWindow.h"

TEST(TracesWindow, CountsRowsAndHidesOnClose) {
    RecordingDesktop desktop;
    App app;
    TracesWindow& window = TracesWindow::instance();
    // The counter reads "0 line" at zero and "N lines" from one row on, as the checks below show.
    EXPECT_EQ(window.counterText(), "0 line");
    EXPECT_EQ(window.windowTitle(), "Warnings");

    // Each traced message shows the window and asks for it to come to the front, one request per
    // message.
    app.traceMessage("The \"FOG\" variable is not defined.");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.counterText(), "1 lines");
    app.traceMessage("two\nlines");
    EXPECT_EQ(window.rowCount(), 2);
    EXPECT_EQ(window.row(1), "two\nlines");  // one row, kept as it came
    EXPECT_EQ(window.counterText(), "2 lines");
    EXPECT_EQ(desktop.frontRequests, 2);
    EXPECT_EQ(desktop.beeps, 0);

    // The Close button and the window manager's close request only hide it.
    QTest::mouseClick(window.findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // A window-manager close only hides it, so the same instance keeps its rows.
    window.close();
    EXPECT_FALSE(window.isClosed());
    // An empty message still adds a row and shows the window again.
    app.traceMessage("");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(&TracesWindow::instance(), &window);
    EXPECT_EQ(window.rowCount(), 3);
    EXPECT_EQ(window.counterText(), "3 lines");

    // The list grows with the window.
    window.setContentSize(500, 400);
    // The list's new width appears only after the event loop handles the resize.
    QTest::qWait(50);
    EXPECT_GT(window.findChild<QListWidget*>()->width(), 300);
    window.Hide();
}

TEST(MessageWindow, CentresOverTheResponseWindowAndShowsItsPrompt) {
    ResponseWindow& response = ResponseWindow::instance();
    response.setLeft(100);
    response.setTop(40);
    EXPECT_EQ(response.Width(), 470);
    EXPECT_EQ(response.Height(), 670);

    MessageWindow& box = MessageWindow::instance();
    EXPECT_EQ(box.text(), "Message");
    // The response window's centre is (335, 375); the box lands with its top-left at (170, 350).
    EXPECT_EQ(box.Left(), 170);
    EXPECT_EQ(box.Top(), 350);
    box.setText("Press the keyboard key, the gamepad button or move the gamepad stick of your choice...");
    box.ShowNow();
    EXPECT_TRUE(box.isVisible());
    box.Close();

    MessageWindow& second = MessageWindow::instance();
    // After Close, instance builds a new box, which starts with the default text again.
    EXPECT_EQ(second.text(), "Message");  // a fresh box
    second.Close();
    response.Close();
}

// The report keeps the number, a message only when non-empty, and at most four stack lines, the
// first after "Stack: " and the rest after "- "; a null exception gives the header alone. Each of
// the four calls beeps once.
TEST(UnhandledException, ReportsNumberMessageAndAtMostFourStackLines) {
    RecordingDesktop desktop;
    App app;
    struct Case {
        RuntimeException error;
        std::string expected;
    } cases[] = {
        {RuntimeException(7, "", {"a", "b", "c", "d", "e", "f"}),
         "Unhandled exception\nNumber: 7\nStack: a\n- b\n- c\n- d"},
        {RuntimeException(-2, "Broken", {}), "Unhandled exception\nNumber: -2\nMessage: Broken"},
        {RuntimeException(0, "", {"only"}), "Unhandled exception\nNumber: 0\nStack: only"},
    };
    for (const auto& c : cases) {
        // The handler returns true for every case, null included.
        EXPECT_TRUE(app.Event_UnhandledException(&c.error));
        EXPECT_EQ(desktop.messages.back(), c.expected);
    }
    EXPECT_TRUE(app.Event_UnhandledException(nullptr));
    EXPECT_EQ(desktop.messages.back(), "Unhandled exception");
    EXPECT_EQ(desktop.beeps, 4);
}

TEST(UnhandledException, AnErrorInAHandlerIsReportedAndTheProgramRunsOn) {
    RecordingDesktop desktop;
    App app;
    EventGuard::setUnhandledExceptionHandler(
        [&](const RuntimeException* e) { app.Event_UnhandledException(e); });
    Ref<App> nothing;
    // Calling through an empty Ref raises an error that EventGuard::run catches and passes to the
    // handler, reported with number 1, a message and a stack, while the test goes on.
    EventGuard::run([&] { nothing->quitApplication(); });
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].rfind("Unhandled exception\nNumber: 1\nMessage: ", 0), 0u);
    EXPECT_NE(desktop.messages[0].find("Stack: "), std::string::npos);
    // The handler captures the local application by reference, so it is cleared before that goes
    // out of scope.
    EventGuard::setUnhandledExceptionHandler(nullptr);
}
