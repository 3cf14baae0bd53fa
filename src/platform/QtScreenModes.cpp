/*
 * Builds a single-mode list from the primary screen as Qt reports it, and treats switching to
 * index 0 as success without changing anything.
 */
#include "platform/QtScreenModes.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/Number.h"

std::vector<ScreenMode> QtScreenModes::list() {
    // qGuiApp is null until a QGuiApplication exists; in that case the list is empty.
    QScreen* screen = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr) {
        return {};
    }
    // A mode is counted in device pixels, not in the scaled units of the desktop.
    const double ratio = screen->devicePixelRatio();
    ScreenMode mode;
    // Example: a screen of 1280 x 800 at ratio 2 gives a mode of 2560 x 1600.
    mode.Width = platform::doubleToInt32(std::round(screen->size().width() * ratio));
    mode.Height = platform::doubleToInt32(std::round(screen->size().height() * ratio));
    mode.Depth = screen->depth();
    mode.Hz = ScreenMode::roundedHz(screen->refreshRate());
    mode.ResolutionNum = 0;
    return {mode};
}

ScreenMode QtScreenModes::currentMode() {
    std::vector<ScreenMode> modes = list();
    return modes.empty() ? ScreenMode{} : modes.front();
}

bool QtScreenModes::switchTo(int32_t index) {
    // Only index 0 exists, and it fails too when there is no screen.
    return index == 0 && !list().empty();
}
