#pragma once
// The display modes of the main display: the list of its modes, the mode it is in, and switching it to
// another. Over XRandR when the program's windows are on an X11 display (XRandRScreenModes); elsewhere
// (Wayland, Qt's offscreen platform) the current mode alone, as Qt reports it (QtScreenModes).
// Nothing here restores a mode: a switch lasts until something switches again.
// Tests put a FakeScreenModes in place.

#include <cstdint>
#include <vector>

#include "platform/ScreenMode.h"

class ScreenModes {
  public:
    virtual ~ScreenModes() = default;

    // The main display's modes in the platform's order, each once; each mode's ResolutionNum is its index.
    virtual std::vector<ScreenMode> list() = 0;
    // The mode the main display is in, numbered by its index in list(); ResolutionNum is -1 when that mode
    // is not in the list (no display at all).
    virtual ScreenMode currentMode() = 0;
    // Puts the main display into mode `index` of list() and tells whether that worked. An index outside
    // the list switches nothing and gives false; the mode the display already is in gives true.
    virtual bool switchTo(int32_t index) = 0;

    // The modes in use: the real ones (chosen at the first call) unless a test has put others in place.
    static ScreenModes& current();
    // nullptr restores the real ones. The caller keeps ownership.
    static void setCurrent(ScreenModes* modes);
};
