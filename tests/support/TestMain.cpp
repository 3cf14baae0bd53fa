// The main of every test program: one Qt application for the whole run (the platform is chosen by
// QT_QPA_PLATFORM: offscreen for headless tests, xcb under xvfb-run for window tests).

#include <gtest/gtest.h>

#include "platform/GuardedApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    GuardedApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
