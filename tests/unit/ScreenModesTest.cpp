// Display modes where there is no X11 display (Qt's offscreen platform), the choice of the modes in
// use, and the fake that the settings tests drive.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

#include "platform/FakeScreenModes.h"
#include "platform/QtScreenModes.h"
#include "platform/ScreenModes.h"

// Under Qt's offscreen platform, the modes in use are the Qt implementation, offering only the
// screen's own mode as mode 0.
TEST(ScreenModesWithoutX11, TheCurrentModeIsTheOnlyOneAndSwitchingToItChangesNothing) {
    ScreenModes& modes = ScreenModes::current();
    ASSERT_NE(dynamic_cast<QtScreenModes*>(&modes), nullptr);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Qt reports logical size, so width and height are scaled by devicePixelRatio and rounded to
    // device pixels.
    const double ratio = screen->devicePixelRatio();
    const ScreenMode expected{static_cast<int32_t>(std::lround(screen->size().width() * ratio)),
                              static_cast<int32_t>(std::lround(screen->size().height() * ratio)),
                              screen->depth(), ScreenMode::roundedHz(screen->refreshRate()), 0};

    EXPECT_EQ(modes.list(), std::vector<ScreenMode>{expected});
    EXPECT_EQ(modes.currentMode(), expected);
    // Only index 0 exists, so switching to it succeeds, while 1 and -1 fail and leave the mode
    // unchanged.
    EXPECT_TRUE(modes.switchTo(0));
    EXPECT_FALSE(modes.switchTo(1));
    EXPECT_FALSE(modes.switchTo(-1));
    EXPECT_EQ(modes.currentMode(), expected);
}

// setCurrent installs a replacement, and nullptr brings back the object current() returned before.
TEST(ScreenModesInUse, ATestDoubleTakesTheirPlaceUntilNilRestoresThem) {
    ScreenModes& real = ScreenModes::current();
    FakeScreenModes fake({{640, 480, 32, 60}});
    ScreenModes::setCurrent(&fake);
    EXPECT_EQ(&ScreenModes::current(), &fake);
    ScreenModes::setCurrent(nullptr);
    EXPECT_EQ(&ScreenModes::current(), &real);
}

TEST(ScreenModeRate, RoundsToWholeHertzAndKeepsZeroForNoRate) {
    struct Case {
        double rate;
        int32_t hz;
    } cases[] = {
        {0.0, 0},    {-5.0, 0},   {std::nan(""), 0},
        {59.94, 60}, {60.32, 60}, {74.55, 75},
        {59.49, 59}, {0.2, 1},    {1e12, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenMode::roundedHz(c.rate), c.hz) << c.rate;
    }
}

TEST(FakeScreenModes, NumbersItsModesRecordsSwitchesAndFollowsTheSuccessfulOnes) {
    FakeScreenModes modes({{1024, 768, 32, 75}, {800, 600, 32, 0}}, 0);
    // ResolutionNum is assigned from each mode's position, so the second mode carries 1, and its
    // refresh rate of 0 is kept.
    EXPECT_EQ(modes.list()[1], (ScreenMode{800, 600, 32, 0, 1}));

    EXPECT_TRUE(modes.switchTo(1));
    EXPECT_FALSE(modes.switchTo(2));
    EXPECT_EQ(modes.currentMode().ResolutionNum, 1);
    modes.setSwitchesFail(true);
    EXPECT_FALSE(modes.switchTo(0));
    EXPECT_EQ(modes.currentMode().ResolutionNum, 1);
    // Every request is recorded, failed ones too: 1 succeeds, 2 is past the list, and 0 is refused
    // by setSwitchesFail; the current mode follows only the success.
    EXPECT_EQ(modes.switches(), (std::vector<int32_t>{1, 2, 0}));

    modes.setCurrentIndex(-1);
    // An index of -1 makes currentMode a default ScreenMode.
    EXPECT_EQ(modes.currentMode(), ScreenMode{});
}
