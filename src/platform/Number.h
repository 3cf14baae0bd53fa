#pragma once
// Number <-> text conversions, independent of the C library's locale (Qt sets it, and "9,81" must
// never appear in a file). Files are read and written only through these.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Skips leading blanks and reads the longest leading decimal number (sign, digits, point, exponent):
// "12abc" reads 12, text without a leading number reads 0, "nan" and "inf" are not numbers.
// A number too large for a double reads as the largest finite double of its sign.
double textToDouble(std::string_view text);

// The one conversion of a double to a 32-bit integer: truncation toward zero, saturating at the
// int32 limits, NaN gives 0.
int32_t doubleToInt32(double value);

// The shortest decimal text that reads back as the same double ("1.75", "640", "-0.5", "1e+300").
std::string doubleToText(double value);

// Decimal text of an integer, "-" first when negative.
std::string int32ToText(int32_t value);

}  // namespace platform
