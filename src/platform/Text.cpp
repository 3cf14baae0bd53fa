/*
 * Implements the ASCII case-insensitive comparisons, blank trimming and field splitting over
 * string_views, without copying. trimBlanks, splitFields and nthField return views into the
 * caller's text, so that text must outlive their results.
 */
#include "platform/Text.h"

#include <algorithm>

namespace platform {

namespace {

char lower(char c) {
    // Only A to Z fold; bytes above 127, such as parts of UTF-8 letters, compare as they are.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char x, char y) { return lower(x) == lower(y); });
    // std::search returns begin for an empty part, but begin equals end on an empty text, so the
    // second test makes containsIgnoringCase("", "") true.
    return found != text.end() || part.empty();
}

std::string_view trimBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        // Stepping past the separator means "a,,b" gives {"a", "", "b"}, and "a," gives {"a", ""}.
        start = end + 1;
    }
}

std::string_view nthField(std::string_view text, char separator, std::size_t n) {
    std::size_t start = 0;
    // For "x;y;z" and n 2, the loop runs once, finds ';' at 1 and sets start to 2; the search
    // below finds ';' at 3 and gives "y".
    for (std::size_t field = 1; field < n; ++field) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            return {};
        }
        start = end + 1;
    }
    // Field numbers start at 1, so n 0 has no field; the loop does not run for it.
    if (n == 0) {
        return {};
    }
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string twoHexDigits(unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Only the low eight bits count: 0x1AB gives "AB".
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

}  // namespace platform
