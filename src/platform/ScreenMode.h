#pragma once
// One display mode of the main display: its size in pixels, its colour depth in bits, its refresh rate
// in hertz (0 when the mode has none) and its number, which is its index in the main display's list.

#include <cmath>
#include <cstdint>

#include "platform/Number.h"

struct ScreenMode {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Depth = 0;
    int32_t Hz = 0;
    int32_t ResolutionNum = -1;

    bool operator==(const ScreenMode&) const = default;

    // A rate as a whole number of hertz: no rate (0, negative, NaN) is 0; any other rate rounds to the
    // nearest hertz but never down to 0, which would read as "no rate".
    static int32_t roundedHz(double rate) {
        if (!(rate > 0.0)) {
            return 0;
        }
        int32_t hz = platform::doubleToInt32(std::round(rate));
        return hz > 0 ? hz : 1;
    }
};
