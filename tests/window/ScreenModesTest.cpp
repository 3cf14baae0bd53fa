// Display modes against real X servers: Xvfb (under xvfb-run, the one the windows are on), which has a
// single mode without a rate, and Xorg with the dummy driver, which has many modes and really switches.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "DummyXServer.h"
#include "platform/ScreenModes.h"
#include "platform/XRandRScreenModes.h"

// After the other headers: Xlib's macros would clash with them.
#include <X11/Xlib.h>

namespace {

// The screen's size as a new client sees it.
std::pair<int, int> screenSize(const std::string& displayName) {
    // Opens a new connection rather than reusing one, so the size read is what the server reports
    // after any switch. An unreachable display yields {0, 0}, which matches no mode, so the
    // comparing test fails instead of crashing.
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        return {0, 0};
    }
    std::pair<int, int> size{DisplayWidth(display, DefaultScreen(display)),
                             DisplayHeight(display, DefaultScreen(display))};
    XCloseDisplay(display);
    return size;
}

}  // namespace

// Runs on the Xvfb display the Qt windows use, so ScreenModes::current() must be the XRandR
// implementation. Xvfb reports one mode with no rate, so the expected mode is built from Qt's
// primary screen with Hz and ResolutionNum both 0.
TEST(ScreenModesOnXvfb, TheScreenIsTheOnlyModeAndHasNoRate) {
    ScreenModes& modes = ScreenModes::current();
    ASSERT_NE(dynamic_cast<XRandRScreenModes*>(&modes), nullptr) << "the windows are on X11: XRandR is used";
    QScreen* screen = QGuiApplication::primaryScreen();
    const ScreenMode expected{screen->size().width(), screen->size().height(), screen->depth(), 0, 0};

    const std::vector<ScreenMode> list = modes.list();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], expected);
    EXPECT_EQ(modes.currentMode(), expected);

    // Index 0 is the mode already in use, so switching to it succeeds. Both 1 and -1 lie outside a
    // one-entry list and must leave the mode unchanged.
    EXPECT_TRUE(modes.switchTo(0)) << "the mode it is in";
    EXPECT_FALSE(modes.switchTo(1));
    EXPECT_FALSE(modes.switchTo(-1));
    EXPECT_EQ(modes.currentMode(), expected);
}

class ScreenModesOnDummyXorg : public ::testing::Test {
  protected:
    // One dummy server serves the whole suite; each test opens its own XRandR connection to it in
    // SetUp.
    static void SetUpTestSuite() { server_ = std::make_unique<DummyXServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        // When the server could not be started, every test is skipped with the server's reason
        // instead of failing.
        if (!server_->running()) {
            GTEST_SKIP() << "Skipped: no X server with several modes. " << server_->whyNotRunning();
        }
        modes_ = XRandRScreenModes::open(server_->displayName());
        ASSERT_NE(modes_, nullptr) << "cannot connect to " << server_->displayName();
    }
    // The connection goes before the server does.
    void TearDown() override { modes_.reset(); }

    // Returns the ResolutionNum of the first listed mode of this size, or -1 if there is none. A
    // negative hz matches any rate, so indexOf(800, 600, -1) finds 800x600 at whichever rate is
    // listed first.
    int32_t indexOf(int32_t width, int32_t height, int32_t hz) const {
        for (const ScreenMode& mode : modes_->list()) {
            if (mode.Width == width && mode.Height == height && (hz < 0 || mode.Hz == hz)) {
                return mode.ResolutionNum;
            }
        }
        return -1;
    }

    static inline std::unique_ptr<DummyXServer> server_;
    std::unique_ptr<XRandRScreenModes> modes_;
};

TEST_F(ScreenModesOnDummyXorg, ListsEachModeOnceWithItsDepthAndRate) {
    const std::vector<ScreenMode> list = modes_->list();
    ASSERT_GE(list.size(), 3u);
    std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
    // Each entry's ResolutionNum must equal its position, since switchTo takes that index. The set
    // of (width, height, rate) triples catches a mode that is listed twice.
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].ResolutionNum, static_cast<int32_t>(i));
        EXPECT_EQ(list[i].Depth, 24);
        EXPECT_GT(list[i].Hz, 0) << list[i].Width << "x" << list[i].Height;
        EXPECT_TRUE(seen.insert({list[i].Width, list[i].Height, list[i].Hz}).second)
            << list[i].Width << "x" << list[i].Height << " " << list[i].Hz << " Hz listed twice";
    }
    // Rates computed from the standard timings: 75.03 Hz, 60.32 Hz and 59.94 Hz.
    EXPECT_NE(indexOf(1024, 768, 75), -1);
    EXPECT_NE(indexOf(800, 600, 60), -1);
    EXPECT_NE(indexOf(640, 480, 60), -1);

    // The current mode must equal the entry at its own index, and a separate client must see the
    // same screen size.
    const ScreenMode current = modes_->currentMode();
    ASSERT_GE(current.ResolutionNum, 0);
    EXPECT_EQ(current, list[current.ResolutionNum]);
    EXPECT_EQ(screenSize(server_->displayName()), std::make_pair(current.Width, current.Height));
}

TEST_F(ScreenModesOnDummyXorg, SwitchesToAnotherModeAndBack) {
    const ScreenMode original = modes_->currentMode();
    ASSERT_GE(original.ResolutionNum, 0);
    // A smaller screen, then the same size at another rate.
    const int32_t smaller = indexOf(800, 600, -1);
    int32_t otherRate = -1;
    // Scans the whole list, so the last mode with the original size and a different rate wins; any
    // such mode serves.
    for (const ScreenMode& mode : modes_->list()) {
        if (mode.Width == original.Width && mode.Height == original.Height && mode.Hz != original.Hz) {
            otherRate = mode.ResolutionNum;
        }
    }
    ASSERT_NE(smaller, -1);
    ASSERT_NE(otherRate, -1);

    // Each target is switched to and then back, so the second target also starts from the original
    // mode. After every switch, both the library's current mode and a new client's screen size are
    // checked.
    for (int32_t target : {smaller, otherRate}) {
        const ScreenMode wanted = modes_->list()[target];
        ASSERT_TRUE(modes_->switchTo(target)) << "to " << wanted.Width << "x" << wanted.Height;
        EXPECT_EQ(modes_->currentMode(), wanted);
        EXPECT_EQ(screenSize(server_->displayName()), std::make_pair(wanted.Width, wanted.Height));

        ASSERT_TRUE(modes_->switchTo(original.ResolutionNum)) << "back";
        EXPECT_EQ(modes_->currentMode(), original);
        EXPECT_EQ(screenSize(server_->displayName()), std::make_pair(original.Width, original.Height));
    }
}

TEST_F(ScreenModesOnDummyXorg, AnIndexOutsideTheListSwitchesNothing) {
    const ScreenMode original = modes_->currentMode();
    const int32_t count = static_cast<int32_t>(modes_->list().size());
    // -1, the count itself and far past it all lie outside the valid range 0..count-1.
    for (int32_t index : {-1, count, count + 100}) {
        EXPECT_FALSE(modes_->switchTo(index)) << index;
    }
    EXPECT_TRUE(modes_->switchTo(original.ResolutionNum)) << "the mode it is in";
    EXPECT_EQ(modes_->currentMode(), original);
}
