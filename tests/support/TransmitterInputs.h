#pragma once
// The transmitter's element fields as the tests go through them, and inputs of a device assigned to
// them the way the transmitter window does it: a new element bound by names, with its defaults.

#include <string>
#include <utility>
#include <vector>

#include "controls/Transmitter.h"

namespace transmitter_test {

using Field = Ref<ExtendedGameInputElement> Transmitter::*;

// Element key prefix and field of the elements of each type, in the order of their blocks.
inline const std::vector<std::pair<std::string, Field>> kDigitalFields = {
    {"LEFT_DIRECTION_OF_LEFT_CONTROLS", &Transmitter::leftDirectionOfLeftControls_},
    {"RIGHT_DIRECTION_OF_LEFT_CONTROLS", &Transmitter::rightDirectionOfLeftControls_},
    {"UP_DIRECTION_OF_LEFT_CONTROLS", &Transmitter::upDirectionOfLeftControls_},
    {"DOWN_DIRECTION_OF_LEFT_CONTROLS", &Transmitter::downDirectionOfLeftControls_},
    {"LEFT_DIRECTION_OF_RIGHT_CONTROLS", &Transmitter::leftDirectionOfRightControls_},
    {"RIGHT_DIRECTION_OF_RIGHT_CONTROLS", &Transmitter::rightDirectionOfRightControls_},
    {"UP_DIRECTION_OF_RIGHT_CONTROLS", &Transmitter::upDirectionOfRightControls_},
    {"DOWN_DIRECTION_OF_RIGHT_CONTROLS", &Transmitter::downDirectionOfRightControls_},
};
inline const std::vector<std::pair<std::string, Field>> kAnalogFields = {
    {"HORIZONTAL_DIRECTION_OF_LEFT_CONTROLS", &Transmitter::horizontalDirectionOfLeftControls_},
    {"VERTICAL_DIRECTION_OF_LEFT_CONTROLS", &Transmitter::verticalDirectionOfLeftControls_},
    {"HORIZONTAL_DIRECTION_OF_RIGHT_CONTROLS", &Transmitter::horizontalDirectionOfRightControls_},
    {"VERTICAL_DIRECTION_OF_RIGHT_CONTROLS", &Transmitter::verticalDirectionOfRightControls_},
};

// Gives the device's buttons "Button #1" to "Button #8" to the digital fields, in the order above;
// false when one is not found.
inline bool assignButtons(Transmitter& transmitter, const std::string& device) {
    bool found = true;
    int button = 0;
    for (const auto& entry : kDigitalFields) {
        auto element = makeRef<ExtendedGameInputElement>(device, "Button #" + std::to_string(++button),
                                                         transmitter.gameInputManager_, "");
        found = found && element->isValid();
        transmitter.*entry.second = element;
    }
    return found;
}

// Gives the device's axes 0 to 3 ("X-Axis", "Y-Axis", "Z-Axis", "X-Rotation") to the analog fields, in
// the order above; false when one is not found.
inline bool assignAxes(Transmitter& transmitter, const std::string& device) {
    const char* const names[] = {"X-Axis", "Y-Axis", "Z-Axis", "X-Rotation"};
    bool found = true;
    for (std::size_t k = 0; k < kAnalogFields.size(); ++k) {
        auto element = makeRef<ExtendedGameInputElement>(device, names[k], transmitter.gameInputManager_, "");
        found = found && element->isValid();
        transmitter.*kAnalogFields[k].second = element;
    }
    return found;
}

}  // namespace transmitter_test
