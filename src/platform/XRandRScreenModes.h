#pragma once
// Display modes over XRandR on an X11 display. The main display is the primary output, else the first
// connected output that drives a CRTC; its modes are listed in the order the server gives them, a mode
// that repeats the size and rate of an earlier one left out; the depth is the screen's default depth.
// Switching sets that CRTC to the mode and resizes the screen to hold every lit CRTC. Without RandR 1.2
// or without such an output, the list is the screen as it is, alone.
// Holds its own connection to the server, apart from Qt's.

#include <memory>
#include <string>

#include "platform/ScreenModes.h"

struct _XDisplay;

class XRandRScreenModes : public ScreenModes {
  public:
    // Connects to the named display ("" for $DISPLAY); nullptr when it cannot be opened.
    static std::unique_ptr<XRandRScreenModes> open(const std::string& displayName);
    // Connects anew to the display that another connection (Qt's) is on; nullptr when it cannot.
    static std::unique_ptr<XRandRScreenModes> openDisplayOf(_XDisplay* other);
    ~XRandRScreenModes() override;
    XRandRScreenModes(const XRandRScreenModes&) = delete;
    XRandRScreenModes& operator=(const XRandRScreenModes&) = delete;

    std::vector<ScreenMode> list() override;
    ScreenMode currentMode() override;
    bool switchTo(int32_t index) override;

  private:
    struct Listing;

    explicit XRandRScreenModes(_XDisplay* display);
    Listing read();
    // The screen's size and depth as its one mode, without a rate.
    Listing screenAsItIs();
    void takeScreenChanges();

    _XDisplay* display_;
    bool hasOutputs_ = false;  // RandR 1.2: outputs, CRTCs and their modes
    bool hasPrimary_ = false;  // RandR 1.3: the primary output
};
