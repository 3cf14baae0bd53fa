#pragma once
// Placeholder until the XRandR implementation lands: the main display's modes.

#include <cstdint>
#include <vector>

struct ScreenMode {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Depth = 0;
    double Hz = 0.0;
    int32_t ResolutionNum = 0;
};

class ScreenModes {
  public:
    virtual ~ScreenModes() = default;
    virtual std::vector<ScreenMode> list() = 0;
    virtual ScreenMode currentMode() = 0;
    virtual bool switchTo(int32_t index) = 0;

    static ScreenModes& current();
    static void setCurrent(ScreenModes* modes);
};
