// The main of every test program: one Qt application for the whole run (the platform is chosen by
// QT_QPA_PLATFORM: offscreen for headless tests, xcb under xvfb-run for window tests).
// After each test every window of the program that is still open is closed, so that the next test
// builds its windows afresh.

#include "platform/QtApplication.h"

#include <gtest/gtest.h>

#include "platform/GuardedApplication.h"
#include "platform/Window.h"

namespace {

class CloseWindowsAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<Window*>(top); window != nullptr && !window->isClosed()) {
                window->Close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    GuardedApplication application(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CloseWindowsAfterEachTest);
    return RUN_ALL_TESTS();
}
