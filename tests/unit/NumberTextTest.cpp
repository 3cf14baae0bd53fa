/*
 * Checks the text and number conversions the key-value readers rely on. textToDouble reads the
 * longest leading decimal number and gives 0 when there is none. doubleToInt32 truncates and
 * clamps to the int32 range, and doubleToText gives the shortest text that reads back equal.
 * Case-insensitive comparison, blank trimming and comma fields round out the helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Number.h"
#include "platform/Text.h"

using namespace platform;

TEST(TextToDouble, ReadsTheLongestLeadingDecimalNumber) {
    // Only decimal syntax counts: "nan", "inf" and hex give 0, "1e" stops before the dangling
    // exponent, "1,5" stops at the comma, and the underflow "1e-999" gives 0.
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"12abc", 12.0}, {"  -9.81", -9.81}, {"\t+3", 3.0},   {"1.5e3", 1500.0}, {"1e", 1.0},
        {".5", 0.5},     {"-.25x", -0.25},   {"5.", 5.0},     {"", 0.0},         {"abc", 0.0},
        {"-", 0.0},      {"--1", 0.0},       {"nan", 0.0},    {"inf", 0.0},      {"-infinity", 0.0},
        {"0x10", 0.0},   {"1,5", 1.0},       {"1e-999", 0.0}, {"12 34", 12.0},   {"9,81", 9.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(textToDouble(c.text), c.expected) << '"' << c.text << '"';
    }
    // A negative zero keeps its sign bit.
    EXPECT_TRUE(std::signbit(textToDouble("-0")));
    // Overflow saturates to the largest finite double, never to infinity.
    EXPECT_EQ(textToDouble("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(textToDouble("-1e999"), -std::numeric_limits<double>::max());
    // The 3-byte text holds a NUL after the 7, and reading stops there: 7, not 78.
    EXPECT_EQ(textToDouble(std::string("7\0"
                                       "8",
                                       3)),
              7.0);
}

TEST(DoubleToInt32, TruncatesTowardZeroAndSaturates) {
    // -2147483647 - 1 is the int32 minimum, written this way because 2147483648 does not fit an
    // int literal; NaN maps to 0.
    struct Case {
        double value;
        int32_t expected;
    } cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {0.5, 0},
        {-0.0, 0},
        {2147483647.0, 2147483647},
        {3e9, 2147483647},
        {-3e9, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doubleToInt32(c.value), c.expected) << c.value;
    }
}

TEST(DoubleToText, IsTheShortestTextThatReadsBackEqual) {
    // Every value must read back bit-equal, and the decimal separator is never a comma.
    for (double value : {1.75, 640.0, -1.0, 0.1, 1e300, -2.5e-7, 9.81, 123456789.125}) {
        const std::string text = doubleToText(value);
        EXPECT_EQ(textToDouble(text), value) << text;
        EXPECT_EQ(text.find(','), std::string::npos);
    }
    EXPECT_EQ(doubleToText(1.75), "1.75");
    EXPECT_EQ(doubleToText(640.0), "640");
    EXPECT_EQ(int32ToText(-1), "-1");
}

TEST(Text, LetterCaseRuleAndFields) {
    EXPECT_TRUE(equalsIgnoringCase("True", "tRUE"));
    EXPECT_FALSE(equalsIgnoringCase("True", "True "));
    EXPECT_TRUE(containsIgnoringCase("USB Gaming KEYBOARD", "keyboard"));
    EXPECT_FALSE(containsIgnoringCase("Gamepad", "keyboard"));
    EXPECT_EQ(trimBlanks("  \tMASS \t"), "MASS");
    EXPECT_EQ(trimBlanks("   "), "");
    // Fields count from 1 and keep their blanks, so field 2 is " 64"; a field past the end is
    // empty, and splitFields keeps empty fields, so "a,,b" gives 3.
    EXPECT_EQ(nthField("128, 64,255", ',', 2), " 64");
    EXPECT_EQ(nthField("128,64", ',', 3), "");
    EXPECT_EQ(splitFields("a,,b", ',').size(), 3u);
    // The result is upper case and zero-padded: 13 gives "0D".
    EXPECT_EQ(twoHexDigits(13), "0D");
}
