#include "platform/XRandRScreenModes.h"

#include <algorithm>
#include <cmath>

// Xlib defines macros (None, Status, Bool, ...) that clash with other headers: it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

struct FreeResources {
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct FreeOutputInfo {
    void operator()(XRROutputInfo* output) const { XRRFreeOutputInfo(output); }
};
struct FreeCrtcInfo {
    void operator()(XRRCrtcInfo* crtc) const { XRRFreeCrtcInfo(crtc); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutputInfo>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtcInfo>;

// Counts the protocol errors of one connection while it lives. Xlib's default handler would end the
// program on an error such as a mode that the server refuses; errors of other connections go on to the
// handler that was there before.
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display) {
        XSync(display, False);
        display_ = display;
        errors_ = 0;
        previous_ = XSetErrorHandler(&ErrorTrap::handle);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
        display_ = nullptr;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool caughtAny() const {
        XSync(display_, False);
        return errors_ > 0;
    }

  private:
    static int handle(Display* display, XErrorEvent* event) {
        if (display == display_) {
            ++errors_;
            return 0;
        }
        return previous_ != nullptr ? previous_(display, event) : 0;
    }

    static inline Display* display_ = nullptr;
    static inline int errors_ = 0;
    static inline XErrorHandler previous_ = nullptr;
};

// Keeps other clients from seeing the screen half-changed (resized but not yet switched).
class ServerGrab {
  public:
    explicit ServerGrab(Display* display) : display_(display) { XGrabServer(display_); }
    ~ServerGrab() {
        XUngrabServer(display_);
        XFlush(display_);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

  private:
    Display* display_;
};

int32_t refreshRate(const XRRModeInfo& mode) {
    double lines = mode.vTotal;
    if ((mode.modeFlags & RR_DoubleScan) != 0) {
        lines *= 2.0;
    }
    if ((mode.modeFlags & RR_Interlace) != 0) {
        lines /= 2.0;
    }
    const double dots = static_cast<double>(mode.hTotal) * lines;
    return dots > 0.0 ? ScreenMode::roundedHz(static_cast<double>(mode.dotClock) / dots) : 0;
}

const XRRModeInfo* findMode(const XRRScreenResources& resources, RRMode id) {
    for (int i = 0; i < resources.nmode; ++i) {
        if (resources.modes[i].id == id) {
            return &resources.modes[i];
        }
    }
    return nullptr;
}

// The primary output when it is connected and lit, else the first connected output with a CRTC.
OutputInfo mainOutput(Display* display, XRRScreenResources* resources, bool hasPrimary) {
    std::vector<RROutput> candidates;
    if (hasPrimary) {
        RROutput primary = XRRGetOutputPrimary(display, DefaultRootWindow(display));
        if (primary != None) {
            candidates.push_back(primary);
        }
    }
    candidates.insert(candidates.end(), resources->outputs, resources->outputs + resources->noutput);
    for (RROutput candidate : candidates) {
        OutputInfo output(XRRGetOutputInfo(display, resources, candidate));
        if (output != nullptr && output->connection == RR_Connected && output->crtc != None) {
            return output;
        }
    }
    return nullptr;
}

int millimetres(int pixels, double millimetresPerPixel) {
    return std::max(1, static_cast<int>(std::lround(pixels * millimetresPerPixel)));
}

}  // namespace

struct XRandRScreenModes::Listing {
    std::vector<ScreenMode> modes;
    std::vector<RRMode> modeIds;  // the XRandR mode of each entry
    int32_t current = -1;
    // Empty when the list is the screen as it is, which cannot be switched.
    Resources resources;
    RRCrtc crtc = None;
    CrtcInfo crtcInfo;
};

std::unique_ptr<XRandRScreenModes> XRandRScreenModes::open(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<XRandRScreenModes>(new XRandRScreenModes(display));
}

std::unique_ptr<XRandRScreenModes> XRandRScreenModes::openDisplayOf(_XDisplay* other) {
    return open(other != nullptr ? DisplayString(other) : "");
}

XRandRScreenModes::XRandRScreenModes(Display* display) : display_(display) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XRRQueryExtension(display_, &eventBase, &errorBase) && XRRQueryVersion(display_, &major, &minor)) {
        hasOutputs_ = major > 1 || (major == 1 && minor >= 2);
        hasPrimary_ = major > 1 || (major == 1 && minor >= 3);
        // Keeps Xlib's idea of the screen size current (see takeScreenChanges).
        XRRSelectInput(display_, DefaultRootWindow(display_), RRScreenChangeNotifyMask);
    }
}

XRandRScreenModes::~XRandRScreenModes() {
    XCloseDisplay(display_);
}

std::vector<ScreenMode> XRandRScreenModes::list() {
    return read().modes;
}

ScreenMode XRandRScreenModes::currentMode() {
    Listing listing = read();
    return listing.current >= 0 ? listing.modes[listing.current] : ScreenMode{};
}

bool XRandRScreenModes::switchTo(int32_t index) {
    Listing listing = read();
    if (index < 0 || index >= static_cast<int32_t>(listing.modes.size())) {
        return false;
    }
    if (index == listing.current) {
        return true;
    }
    if (listing.resources == nullptr) {
        return false;
    }
    XRRScreenResources& resources = *listing.resources;
    const XRRCrtcInfo& crtc = *listing.crtcInfo;
    const XRRModeInfo* mode = findMode(resources, listing.modeIds[index]);
    if (mode == nullptr) {
        return false;
    }
    ServerGrab grab(display_);
    ErrorTrap trap(display_);

    // The screen must hold this CRTC in its new mode and every other lit CRTC where it is.
    const bool sideways = (crtc.rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
    int width = crtc.x + static_cast<int>(sideways ? mode->height : mode->width);
    int height = crtc.y + static_cast<int>(sideways ? mode->width : mode->height);
    for (int i = 0; i < resources.ncrtc; ++i) {
        if (resources.crtcs[i] == listing.crtc) {
            continue;
        }
        CrtcInfo other(XRRGetCrtcInfo(display_, &resources, resources.crtcs[i]));
        if (other != nullptr && other->mode != None) {
            width = std::max(width, other->x + static_cast<int>(other->width));
            height = std::max(height, other->y + static_cast<int>(other->height));
        }
    }
    const Window root = DefaultRootWindow(display_);
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    if (!XRRGetScreenSizeRange(display_, root, &minWidth, &minHeight, &maxWidth, &maxHeight)) {
        return false;
    }
    width = std::max(width, minWidth);
    height = std::max(height, minHeight);
    if (width > maxWidth || height > maxHeight) {
        return false;
    }

    // Grow the screen first when the mode is larger, shrink it afterwards when it is smaller; the
    // physical size keeps the screen's pixel density (96 dpi when the server gives none).
    const int screen = DefaultScreen(display_);
    const int oldWidth = DisplayWidth(display_, screen);
    const int oldHeight = DisplayHeight(display_, screen);
    const int oldWidthMm = DisplayWidthMM(display_, screen);
    const int oldHeightMm = DisplayHeightMM(display_, screen);
    const double mmPerPixelX = oldWidthMm > 0 && oldWidth > 0 ? double(oldWidthMm) / oldWidth : 25.4 / 96.0;
    const double mmPerPixelY =
        oldHeightMm > 0 && oldHeight > 0 ? double(oldHeightMm) / oldHeight : 25.4 / 96.0;
    auto resize = [&](int w, int h) {
        XRRSetScreenSize(display_, root, w, h, millimetres(w, mmPerPixelX), millimetres(h, mmPerPixelY));
    };

    const int grownWidth = std::max(oldWidth, width);
    const int grownHeight = std::max(oldHeight, height);
    if (grownWidth != oldWidth || grownHeight != oldHeight) {
        resize(grownWidth, grownHeight);
    }
    const bool switched =
        XRRSetCrtcConfig(display_, &resources, listing.crtc, CurrentTime, crtc.x, crtc.y, mode->id,
                         crtc.rotation, crtc.outputs, crtc.noutput) == RRSetConfigSuccess;
    const int finalWidth = switched ? width : oldWidth;
    const int finalHeight = switched ? height : oldHeight;
    if (finalWidth != grownWidth || finalHeight != grownHeight) {
        resize(finalWidth, finalHeight);
    }
    return switched && !trap.caughtAny();
}

// Xlib updates its copy of the screen size (DisplayWidth and the like) only from the change
// notifications that reach it, so they are taken before the size is read.
void XRandRScreenModes::takeScreenChanges() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        XRRUpdateConfiguration(&event);
    }
}

XRandRScreenModes::Listing XRandRScreenModes::read() {
    takeScreenChanges();
    if (!hasOutputs_) {
        return screenAsItIs();
    }
    ErrorTrap trap(display_);
    Listing listing;
    listing.resources.reset(XRRGetScreenResources(display_, DefaultRootWindow(display_)));
    if (listing.resources == nullptr) {
        return screenAsItIs();
    }
    XRRScreenResources& resources = *listing.resources;
    OutputInfo output = mainOutput(display_, &resources, hasPrimary_);
    if (output == nullptr) {
        return screenAsItIs();
    }
    listing.crtc = output->crtc;
    listing.crtcInfo.reset(XRRGetCrtcInfo(display_, &resources, output->crtc));
    if (listing.crtcInfo == nullptr) {
        return screenAsItIs();
    }

    const int32_t depth = DefaultDepth(display_, DefaultScreen(display_));
    for (int i = 0; i < output->nmode; ++i) {
        const XRRModeInfo* info = findMode(resources, output->modes[i]);
        if (info == nullptr) {
            continue;
        }
        ScreenMode mode{static_cast<int32_t>(info->width), static_cast<int32_t>(info->height), depth,
                        refreshRate(*info), static_cast<int32_t>(listing.modes.size())};
        // A mode that reads the same as an earlier one (same size and rate) is that row of the list.
        auto same = std::find_if(listing.modes.begin(), listing.modes.end(), [&](const ScreenMode& m) {
            return m.Width == mode.Width && m.Height == mode.Height && m.Hz == mode.Hz;
        });
        if (same == listing.modes.end()) {
            listing.modes.push_back(mode);
            listing.modeIds.push_back(info->id);
        } else {
            mode.ResolutionNum = same->ResolutionNum;
        }
        if (info->id == listing.crtcInfo->mode) {
            listing.current = mode.ResolutionNum;
        }
    }
    if (listing.modes.empty() || trap.caughtAny()) {
        return screenAsItIs();
    }
    return listing;
}

XRandRScreenModes::Listing XRandRScreenModes::screenAsItIs() {
    const int screen = DefaultScreen(display_);
    Listing listing;
    listing.modes.push_back({DisplayWidth(display_, screen), DisplayHeight(display_, screen),
                             DefaultDepth(display_, screen), 0, 0});
    listing.modeIds.push_back(None);
    listing.current = 0;
    return listing;
}
