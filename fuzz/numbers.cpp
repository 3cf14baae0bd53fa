// Feeds any bytes to the number and text conversions: they must never fail, and every double they
// print must read back as the same value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Number.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = platform::textToDouble(text);
    if (!std::isfinite(value)) {
        std::abort();  // text never reads as NaN or infinity
    }
    const std::string printed = platform::doubleToText(value);
    if (platform::textToDouble(printed) != value) {
        std::abort();
    }
    const int32_t integer = platform::doubleToInt32(value);
    if (platform::textToDouble(platform::int32ToText(integer)) != integer) {
        std::abort();
    }
    (void)platform::trimBlanks(text);
    (void)platform::nthField(text, ',', 3);
    (void)platform::containsIgnoringCase(text, "keyboard");
    return 0;
}
