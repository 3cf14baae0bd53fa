#include "platform/ScreenModes.h"

#include <QGuiApplication>
#include <memory>

#include "platform/QtScreenModes.h"
#include "platform/XRandRScreenModes.h"

namespace {

// XRandR on the X11 display that Qt's windows are on; Qt's own report of the screen on any other
// platform (Wayland, offscreen) or when the display cannot be reached a second time.
std::unique_ptr<ScreenModes> makeRealScreenModes() {
    std::unique_ptr<ScreenModes> modes;
    if (qGuiApp == nullptr) {
        modes = XRandRScreenModes::open("");
    } else if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        modes = XRandRScreenModes::openDisplayOf(x11 != nullptr ? x11->display() : nullptr);
    }
    if (modes == nullptr) {
        modes = std::make_unique<QtScreenModes>();
    }
    return modes;
}

std::unique_ptr<ScreenModes> realScreenModes;
ScreenModes* currentScreenModes = nullptr;

}  // namespace

ScreenModes& ScreenModes::current() {
    if (currentScreenModes == nullptr) {
        if (realScreenModes == nullptr) {
            realScreenModes = makeRealScreenModes();
        }
        currentScreenModes = realScreenModes.get();
    }
    return *currentScreenModes;
}

void ScreenModes::setCurrent(ScreenModes* modes) {
    currentScreenModes = modes;
}
