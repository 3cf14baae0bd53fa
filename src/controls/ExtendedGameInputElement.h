#pragma once
// One input of the simulated transmitter: a key, a button or a stick axis of a game-input device, or
// nothing. Its value is the device's live reading cut to 16 bits, scaled by the hardware resolution,
// corrected by the hardware offset, looked up in a 256-point response curve (indices -128..127),
// multiplied by the gain and shifted by the trim. The element also keeps what the transmitter block
// stores about it, with defaults chosen from the bound element's name.
//
// An element is bound once, by its constructor: by stored device and element names, by waiting for
// the user to press or move an input, or not at all. Assigning another input means making a new
// element.

#include <array>
#include <cstdint>
#include <string>

#include "platform/GameInputElement.h"
#include "platform/GameInputManager.h"
#include "platform/Ref.h"

class ExtendedGameInputElement {
  public:
    static constexpr int32_t kLowestIndex = -128;
    static constexpr int32_t kHighestIndex = 127;
    static constexpr int32_t kCurveSize = kHighestIndex - kLowestIndex + 1;

    // Binds the element named elementName of the device whose name, less its outer blanks, is
    // deviceName (both compared ignoring letter case); the last match of the scan wins. Not found: a
    // warning that names the transmitter function the element serves.
    ExtendedGameInputElement(const std::string& deviceName, const std::string& elementName,
                             const Ref<GameInputManager>& manager, const std::string& functionName);
    // Binds what the user presses or moves within 10 seconds, showing a prompt meanwhile.
    explicit ExtendedGameInputElement(const Ref<GameInputManager>& manager);
    // Unbound, with the defaults.
    ExtendedGameInputElement();
    virtual ~ExtendedGameInputElement() = default;

    // The bound element's device name and name as the device reports them, "None" when unbound.
    std::string getDeviceName() const;
    std::string getElementName() const;
    void setGain(double gain) { gain_ = gain; }
    double getGain() const { return gain_; }
    // Gain times the curve value at the offset-corrected hardware value, plus the trim.
    double getValue() const;
    // The index is brought into -128..127; the value is stored as given.
    void setResponseCurveValueAtIndex(int32_t value, int32_t index);
    int32_t getResponseCurveValueAtIndex(int32_t index) const;
    void setDefaultValues();
    double getTrim() const { return trim_; }
    void setTrim(double trim) { trim_ = trim; }
    bool isValid() const { return static_cast<bool>(gameInputElement_); }
    // The live reading cut to a signed 16-bit number: unchanged at resolution 0, divided by 256 at
    // resolution 1, 0 at any other resolution or when unbound.
    int32_t getHardwareValue() const;
    // getHardwareValue minus the offset, saturated at the 32-bit limits.
    int32_t getHardwareValueWithOffsetCorrection() const;
    void setHardwareOffset(int32_t offset) { hardwareOffset_ = offset; }
    int32_t getHardwareOffset() const { return hardwareOffset_; }
    void setType(int32_t type) { type_ = type; }
    int32_t getType() const { return type_; }
    std::string getTypeAsString() const;
    void setHardwareResolution(int32_t resolution) { hardwareResolution_ = resolution; }
    int32_t getHardwareResolution() const { return hardwareResolution_; }

  protected:
    // Binds the given element, then applies the defaults: for tests that feed readings that no device
    // can produce.
    explicit ExtendedGameInputElement(Ref<GameInputElement> element);

  private:
    static std::size_t position(int32_t index);

    Ref<GameInputElement> gameInputElement_;
    double gain_ = 0.0;
    std::array<int32_t, kCurveSize> responseCurve_{};
    int32_t hardwareOffset_ = 0;
    double trim_ = 0.0;
    int32_t type_ = 0;
    int32_t hardwareResolution_ = 0;
};
