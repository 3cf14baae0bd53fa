#pragma once
// An RGB colour of three 8-bit components, as the program stores colours.

#include <cstdint>

struct Color {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

// RGB(r, g, b): components outside 0..255 are clamped.
inline Color RGB(int32_t red, int32_t green, int32_t blue) {
    auto clamp = [](int32_t v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return Color{clamp(red), clamp(green), clamp(blue)};
}
