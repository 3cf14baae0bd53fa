/*
 * Binds one transmitter input to a game-input element, found either by stored device and element
 * names or by waiting for the user, and turns its raw reading into a command value.
 * setDefaultValues runs after the binding in each constructor that reaches it, because the type
 * and curve it picks depend on whether an element is bound and on its name. A reading flows
 * through getHardwareValue, then the offset correction, then a clamped lookup in the 256-entry
 * curve, then gain and trim in getValue.
 */
#include "controls/ExtendedGameInputElement.h"

#include <algorithm>

#include "app/App.h"
#include "app/MessageWindow.h"
#include "platform/GameInputDevice.h"
#include "platform/Number.h"
#include "platform/Text.h"

namespace {

const char* const kNoManagerMessage = "The Game Input Manager does not exist.";
const char* const kPrompt =
    "Press the keyboard key, the gamepad button or move the gamepad stick of your choice...";
const char* const kNothingMessage = "You did not press nor move anything.";
const double kWaitSeconds = 10.0;

// Words of an element name that make it an analog stick axis.
const char* const kAxisWords[] = {"X-Axis",     "Y-Axis",     "Z-Axis", "X-Rotation",
                                  "Y-Rotation", "Z-Rotation", "Slider", "Dial"};

// The words are matched anywhere in the name and in any letter case; for example, "Left Stick
// x-axis" counts as an axis.
bool namesAnAxis(const std::string& elementName) {
    return std::any_of(std::begin(kAxisWords), std::end(kAxisWords),
                       [&](const char* word) { return platform::containsIgnoringCase(elementName, word); });
}

}  // namespace

ExtendedGameInputElement::ExtendedGameInputElement(const std::string& deviceName,
                                                   const std::string& elementName,
                                                   const Ref<GameInputManager>& manager,
                                                   const std::string& functionName) {
    // The constructor stops before setDefaultValues, so the object keeps its member initializers:
    // a zero curve, type 0 and a gain of 0 rather than 1.
    if (!manager) {
        App::instance().displayMessage(kNoManagerMessage);
        return;
    }
    // No early stop: when several elements match, the last one in scan order stays bound.
    const int deviceCount = manager->DeviceCount();
    for (int i = 0; i < deviceCount; ++i) {
        const Ref<GameInputDevice> device = manager->Device(i);
        const int elementCount = device->ElementCount();
        const bool deviceMatches =
            platform::equalsIgnoringCase(platform::trimBlanks(device->Name()), deviceName);
        // Only elements of devices whose trimmed name matches are scanned; the element name itself
        // is compared untrimmed.
        for (int j = 0; deviceMatches && j < elementCount; ++j) {
            Ref<GameInputElement> element = device->Element(j);
            if (platform::equalsIgnoringCase(element->Name(), elementName)) {
                gameInputElement_ = std::move(element);
            }
        }
    }
    setDefaultValues();
    if (!isValid()) {
        App::instance().traceMessage(
            "The game input element \"" + elementName + "\" of the game input device \"" + deviceName +
            "\" (configured for the function \"" + functionName + "\") could not be found.");
    }
}

ExtendedGameInputElement::ExtendedGameInputElement(const Ref<GameInputManager>& manager) {
    if (!manager) {
        App::instance().displayMessage(kNoManagerMessage);
        return;
    }
    MessageWindow& prompt = MessageWindow::instance();
    prompt.setText(kPrompt);
    prompt.ShowNow();
    // The prompt goes up before the wait and is closed after it, whatever WaitForElement returns.
    gameInputElement_ = manager->WaitForElement(kWaitSeconds);
    MessageWindow::instance().Close();
    setDefaultValues();
    if (!isValid()) {
        App::instance().displayMessage(kNothingMessage);
    }
}

ExtendedGameInputElement::ExtendedGameInputElement() {
    setDefaultValues();
}

ExtendedGameInputElement::ExtendedGameInputElement(Ref<GameInputElement> element)
    : gameInputElement_(std::move(element)) {
    setDefaultValues();
}

std::string ExtendedGameInputElement::getDeviceName() const {
    return isValid() ? gameInputElement_->Device()->Name() : "None";
}

std::string ExtendedGameInputElement::getElementName() const {
    return isValid() ? gameInputElement_->Name() : "None";
}

double ExtendedGameInputElement::getValue() const {
    // The corrected hardware value is the curve index itself. At resolution 0, any reading above
    // 127 therefore reads the last entry. With the axis defaults and gain 1, a reading of 127
    // gives 61 plus the trim.
    const double curveValue = getResponseCurveValueAtIndex(getHardwareValueWithOffsetCorrection());
    return getGain() * curveValue + getTrim();
}

std::size_t ExtendedGameInputElement::position(int32_t index) {
    // Out-of-range indices are clamped rather than rejected: index 200 uses entry 255 (index 127),
    // and -300 uses entry 0 (index -128).
    return static_cast<std::size_t>(std::clamp(index, kLowestIndex, kHighestIndex) - kLowestIndex);
}

void ExtendedGameInputElement::setResponseCurveValueAtIndex(int32_t value, int32_t index) {
    responseCurve_[position(index)] = value;
}

int32_t ExtendedGameInputElement::getResponseCurveValueAtIndex(int32_t index) const {
    return responseCurve_[position(index)];
}

void ExtendedGameInputElement::setDefaultValues() {
    gain_ = 1.0;
    trim_ = 0.0;
    hardwareResolution_ = 0;
    hardwareOffset_ = 0;
    responseCurve_.fill(0);
    if (!isValid()) {
        type_ = 0;
    } else if (namesAnAxis(getElementName())) {
        // A dead band of eleven indices around 0, then a slope of one half.
        type_ = 2;
        for (int32_t i = kLowestIndex; i <= kHighestIndex; ++i) {
            // Indices -5..5 read 0; beyond them the value grows by one half per index: index 7
            // gives 1, 127 gives 61 and -127 gives -61.
            const double value = i <= -6 ? (i + 5) / 2.0 : i >= 6 ? (i - 5) / 2.0 : 0.0;
            setResponseCurveValueAtIndex(platform::doubleToInt32(value), i);
        }
    } else {
        // A pressed key or button (hardware value 1) reads 32, as a key of the default keyboard does.
        type_ = 1;
        setResponseCurveValueAtIndex(32, 1);
    }
}

int32_t ExtendedGameInputElement::getHardwareValue() const {
    if (!isValid()) {
        return 0;
    }
    // Only the low 16 bits of the device value count, read as signed: a device value of 0x1FFFF
    // gives -1.
    const auto reading = static_cast<int16_t>(static_cast<uint16_t>(gameInputElement_->Value() & 0xFFFF));
    switch (hardwareResolution_) {
        case 0:
            return reading;
        case 1:
            // Integer division truncates toward zero, so resolution 1 maps -32768..32767 onto
            // -128..127, the curve's own index range; a reading of -1 gives 0.
            return reading / 256;
        default:
            return 0;
    }
}

int32_t ExtendedGameInputElement::getHardwareValueWithOffsetCorrection() const {
    // In 64 bits, so that no offset a file brings can overflow.
    const int64_t corrected = int64_t{getHardwareValue()} - int64_t{hardwareOffset_};
    return platform::doubleToInt32(static_cast<double>(corrected));
}

std::string ExtendedGameInputElement::getTypeAsString() const {
    switch (type_) {
        case 0:
            return "Undefined";
        case 1:
            return "Digital button or keyboard key";
        case 2:
            return "Analog stick";
        default:
            return "Unknown";
    }
}
