// The input element's value pipeline and its defaults, fed by an element whose reading the test sets
// (a device reading can be wider than the 16 bits that any joystick gives).

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "controls/ExtendedGameInputElement.h"
#include "platform/GameInputDevice.h"

namespace {

// A device of one element that reads the test's number.
struct FedDevice {
    // The reading function captures this, so each read sees the test's current reading; the
    // FedDevice must outlive any element bound to it.
    explicit FedDevice(const std::string& elementName) {
        device->addElement(elementName, GameInputElement::Kind::kAxis, [this] { return reading; });
    }
    std::shared_ptr<GameInputDevice> device = std::make_shared<GameInputDevice>("Test pad");
    int32_t reading = 0;
};

struct FedElement : ExtendedGameInputElement {
    // Binds to the device's only element, at index 0.
    explicit FedElement(FedDevice& fed) : ExtendedGameInputElement(fed.device->Element(0)) {}
};

// The extremes used to show that the offset subtraction saturates.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

}  // namespace

TEST(InputElement, PipelineFromReadingToCurveIndex) {
    // hardwareValue is read before the offset is applied, and index after. For example, 70000
    // keeps its low 16 bits as 4464, which clamps to index 127. With resolution 1, -25536 / 256 =
    // -99.75 truncates to -99. With offset 128, 130 becomes index 2.
    struct Case {
        int32_t reading;
        int32_t resolution;
        int32_t offset;
        int32_t hardwareValue;
        int32_t index;  // the curve index looked up
    } cases[] = {
        {70000, 0, 0, 4464, 127},  // only the low 16 bits count
        {40000, 0, 0, -25536, -128},
        {40000, 1, 0, -99, -99},  // divided by 256, toward zero
        {-1, 1, 0, 0, 0},
        {-32768, 1, 0, -128, -128},
        {32767, 1, 0, 127, 127},
        {12345, 2, 0, 0, 0},  // no such resolution
        {-7, -1, 0, 0, 0},
        {130, 0, 128, 130, 2},
        {428, 0, 128, 428, 127},          // corrected 300
        {-172, 0, 128, -172, -128},       // corrected -300
        {-32768, 0, kMax, -32768, -128},  // the subtraction saturates instead of overflowing
        {1, 0, kMin, 1, 127},
    };
    FedDevice fed("X-Axis");
    FedElement element(fed);
    for (int32_t i = ExtendedGameInputElement::kLowestIndex; i <= ExtendedGameInputElement::kHighestIndex;
         ++i) {
        // The value argument comes first and the index second; the value equals the index, so
        // getValue returns the index that was looked up while gain is 1 and trim is 0.
        element.setResponseCurveValueAtIndex(i, i);  // the value tells which index was looked up
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reading << " res " << c.resolution << " offset " << c.offset);
        fed.reading = c.reading;
        element.setHardwareResolution(c.resolution);
        element.setHardwareOffset(c.offset);
        EXPECT_EQ(element.getHardwareValue(), c.hardwareValue);
        EXPECT_EQ(element.getValue(), c.index);
    }
    fed.reading = -32768;
    element.setHardwareResolution(0);
    element.setHardwareOffset(kMax);
    // -32768 - kMax saturates to kMin, and 1 - kMin saturates to kMax.
    EXPECT_EQ(element.getHardwareValueWithOffsetCorrection(), kMin);
    fed.reading = 1;
    element.setHardwareOffset(kMin);
    EXPECT_EQ(element.getHardwareValueWithOffsetCorrection(), kMax);
}

TEST(InputElement, GainTimesCurveValuePlusTrimWithTheDigitalCurve) {
    FedDevice fed("Button #1");
    FedElement button(fed);
    // A name containing "Button" gives type 1, the digital kind.
    ASSERT_EQ(button.getType(), 1);
    // The digital curve is 32 only at index 1, so a reading of 2 gives 0.
    const std::pair<int32_t, double> readings[] = {{0, 0.0}, {1, 32.0}, {2, 0.0}};
    for (const auto& [reading, value] : readings) {
        fed.reading = reading;
        EXPECT_EQ(button.getValue(), value) << reading;
    }
    fed.reading = 1;
    button.setGain(-1.5);
    button.setTrim(0.25);
    // -1.5 x 32 + 0.25 = -47.75.
    EXPECT_EQ(button.getValue(), -47.75);
    // Neither the value nor the index of the curve is limited beyond -128..127.
    button.setResponseCurveValueAtIndex(kMax, 1);
    button.setGain(1.0);
    button.setTrim(0.0);
    // A reading of 1 looks up index 1, whose value is now kMax; with gain 1 and trim 0, getValue
    // returns kMax.
    EXPECT_EQ(button.getValue(), double{kMax});
}

TEST(InputElement, CurveIndicesAreClamped) {
    ExtendedGameInputElement element;
    // Index 200 clamps to 127, and index kMin clamps to -128.
    element.setResponseCurveValueAtIndex(5, 200);
    element.setResponseCurveValueAtIndex(-9, kMin);
    EXPECT_EQ(element.getResponseCurveValueAtIndex(127), 5);
    EXPECT_EQ(element.getResponseCurveValueAtIndex(kMax), 5);
    EXPECT_EQ(element.getResponseCurveValueAtIndex(-128), -9);
    EXPECT_EQ(element.getResponseCurveValueAtIndex(-129), -9);
    // An unwritten index of an unbound element reads 0.
    EXPECT_EQ(element.getResponseCurveValueAtIndex(126), 0);
}

TEST(InputElement, DefaultsChosenFromTheElementName) {
    struct Case {
        const char* name;
        int32_t type;
    } cases[] = {
        {"Y-Rotation", 2}, {"Z-Axis Button", 2}, {"slider #2", 2}, {"Dial", 2},    {"X-axis", 2},
        {"Button #3", 1},  {"W [key 0D]", 1},    {"Keyboard", 1},  {"Element", 1}, {"Hat #1 Up", 1},
    };
    // Names with rotation, axis, slider or dial in them, in any case, give type 2, even "Z-Axis
    // Button"; every other name gives type 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FedDevice fed(c.name);
        FedElement element(fed);
        EXPECT_EQ(element.getType(), c.type);
        EXPECT_EQ(element.getGain(), 1.0);
        EXPECT_EQ(element.getTrim(), 0.0);
        EXPECT_EQ(element.getHardwareOffset(), 0);
        EXPECT_EQ(element.getHardwareResolution(), 0);
        if (c.type == 1) {
            for (int32_t i = -128; i <= 127; ++i) {
                EXPECT_EQ(element.getResponseCurveValueAtIndex(i), i == 1 ? 32 : 0) << i;
            }
        }
    }

    // The analog curve: a dead band of eleven indices and a slope of one half, halves truncated.
    FedDevice fed("X-Axis");
    FedElement axis(fed);
    // The dead band is indices -5..5. Beyond it the value is (index - 5) / 2 truncated, so 7 gives
    // 1, 9 gives 2 and 127 gives 61; mirrored, -128 gives -61.5, truncated to -61.
    const std::pair<int32_t, int32_t> analog[] = {{-128, -61}, {-127, -61}, {-71, -33}, {-7, -1},
                                                  {-6, 0},     {-5, 0},     {0, 0},     {5, 0},
                                                  {6, 0},      {7, 1},      {9, 2},     {127, 61}};
    for (const auto& [index, value] : analog) {
        EXPECT_EQ(axis.getResponseCurveValueAtIndex(index), value) << index;
    }

    // Every call overwrites all the settings.
    axis.setGain(3.0);
    axis.setTrim(1.0);
    axis.setHardwareOffset(4);
    axis.setHardwareResolution(1);
    axis.setType(7);
    axis.setResponseCurveValueAtIndex(99, 0);
    // This restores the defaults chosen from the element name, so type returns to 2.
    axis.setDefaultValues();
    EXPECT_EQ(axis.getGain(), 1.0);
    EXPECT_EQ(axis.getTrim(), 0.0);
    EXPECT_EQ(axis.getHardwareOffset(), 0);
    EXPECT_EQ(axis.getHardwareResolution(), 0);
    EXPECT_EQ(axis.getType(), 2);
    EXPECT_EQ(axis.getResponseCurveValueAtIndex(0), 0);
}

TEST(InputElement, UnboundElement) {
    ExtendedGameInputElement element;
    // A default-constructed element is bound to no device.
    EXPECT_FALSE(element.isValid());
    EXPECT_EQ(element.getDeviceName(), "None");
    EXPECT_EQ(element.getElementName(), "None");
    EXPECT_EQ(element.getType(), 0);
    EXPECT_EQ(element.getGain(), 1.0);
    EXPECT_EQ(element.getHardwareValue(), 0);
    EXPECT_EQ(element.getValue(), 0.0);
    for (int32_t i = -128; i <= 127; ++i) {
        EXPECT_EQ(element.getResponseCurveValueAtIndex(i), 0);
    }
    // Its hardware value is 0: the value is the curve at index 0, plus the trim.
    element.setResponseCurveValueAtIndex(3, 0);
    element.setTrim(0.5);
    EXPECT_EQ(element.getValue(), 3.5);
}

TEST(InputElement, TypeTexts) {
    const std::pair<int32_t, const char*> types[] = {{0, "Undefined"},
                                                     {1, "Digital button or keyboard key"},
                                                     {2, "Analog stick"},
                                                     {3, "Unknown"},
                                                     {-1, "Unknown"}};
    ExtendedGameInputElement element;
    for (const auto& [type, text] : types) {
        // Types outside 0..2, negative ones included, read as "Unknown".
        element.setType(type);
        EXPECT_EQ(element.getTypeAsString(), text);
    }
}

TEST(InputElement, NamesOfTheBoundElementAsTheDeviceGivesThem) {
    // The spaces are kept in the name as given, and it is still taken as an axis.
    FedDevice fed("  Z-Rotation ");
    FedElement element(fed);
    EXPECT_TRUE(element.isValid());
    EXPECT_EQ(element.getDeviceName(), "Test pad");
    EXPECT_EQ(element.getElementName(), "  Z-Rotation ");
    EXPECT_EQ(element.getType(), 2);
}
