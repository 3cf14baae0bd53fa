#pragma once
// Text helpers with the program's one letter-case rule: comparisons and containment tests ignore
// ASCII letter case.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool containsIgnoringCase(std::string_view text, std::string_view part);

// Removes blanks (spaces and tabs) at both ends.
std::string_view trimBlanks(std::string_view text);

// The pieces of text between separators: "a,b" gives {"a", "b"}, "" gives {""}.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

// Field number n (from 1) of splitFields, or "" when there are fewer fields.
std::string_view nthField(std::string_view text, char separator, std::size_t n);

// Two upper-case hexadecimal digits, "0D" for 13.
std::string twoHexDigits(unsigned value);

// The platform's line end for messages of several lines.
inline constexpr std::string_view kEndOfLine = "\n";

}  // namespace platform
