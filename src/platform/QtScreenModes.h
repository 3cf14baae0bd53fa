#pragma once
// Display modes where there is no X11 display to switch (Wayland, Qt's offscreen platform): the list is
// the primary screen's current mode alone, as Qt reports it, and switching to it changes nothing.
// With no screen at all the list is empty.

#include "platform/ScreenModes.h"

class QtScreenModes : public ScreenModes {
  public:
    std::vector<ScreenMode> list() override;
    ScreenMode currentMode() override;
    bool switchTo(int32_t index) override;
};
