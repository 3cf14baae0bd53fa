/*
 * Maps the transmitter block of the shared settings dictionary onto twelve input elements, and
 * each frame turns their values, or the keyboard, into helicopter commands. kFields ties each
 * element field to its key prefix, function text and type. Its index is also the index into
 * keptBlocks_, so buildElements and saveParameters must walk it in the same order. storedSettings
 * reads a block, applySettings puts it onto a bound element, currentSettings takes it back, and
 * writeSettings writes it, all in the key order of elementBlockKeys. Elements whose device is
 * missing keep their stored block, so saving does not replace it with defaults.
 */
#include "controls/Transmitter.h"

#include <exception>

#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "platform/JoystickSubsystem.h"
#include "platform/Keyboard.h"
#include "platform/Number.h"
#include "platform/TextOutputStream.h"
#include "world/Helicopter.h"

namespace {

using ElementField = Ref<ExtendedGameInputElement> Transmitter::*;
using ElementSettings = Transmitter::ElementSettings;

const char* const kTypeKey = "TRANSMITTER_TYPE";

// The twelve element fields in the order they are built; each type's element blocks are written in
// this order too.
struct FieldDescription {
    // A pointer to member, used as this->*field, so that one loop can read and write all twelve
    // fields.
    ElementField field;
    const char* keyPrefix;
    const char* functionText;
    // Type 1 marks the eight one-direction fields of a digital device and type 2 the four
    // two-direction axes. No field has type 0, so a keyboard transmitter writes only its type
    // line.
    int32_t type;  // the transmitter type that uses it
};

const FieldDescription kFields[] = {
    {&Transmitter::leftDirectionOfLeftControls_, "LEFT_DIRECTION_OF_LEFT_CONTROLS",
     "Tail rotor pitch (increase)", 1},
    {&Transmitter::rightDirectionOfLeftControls_, "RIGHT_DIRECTION_OF_LEFT_CONTROLS",
     "Tail rotor pitch (decrease)", 1},
    {&Transmitter::horizontalDirectionOfLeftControls_, "HORIZONTAL_DIRECTION_OF_LEFT_CONTROLS",
     "Tail rotor pitch (increase/decrease)", 2},
    {&Transmitter::upDirectionOfLeftControls_, "UP_DIRECTION_OF_LEFT_CONTROLS",
     "Main rotor throttle and pitch (increase)", 1},
    {&Transmitter::downDirectionOfLeftControls_, "DOWN_DIRECTION_OF_LEFT_CONTROLS",
     "Main rotor throttle and pitch (decrease)", 1},
    {&Transmitter::verticalDirectionOfLeftControls_, "VERTICAL_DIRECTION_OF_LEFT_CONTROLS",
     "Main rotor throttle and pitch (increase/decrease)", 2},
    {&Transmitter::leftDirectionOfRightControls_, "LEFT_DIRECTION_OF_RIGHT_CONTROLS",
     "Main rotor lateral tilt (left)", 1},
    {&Transmitter::rightDirectionOfRightControls_, "RIGHT_DIRECTION_OF_RIGHT_CONTROLS",
     "Main rotor lateral tilt (right)", 1},
    {&Transmitter::horizontalDirectionOfRightControls_, "HORIZONTAL_DIRECTION_OF_RIGHT_CONTROLS",
     "Main rotor lateral tilt (left/right)", 2},
    {&Transmitter::upDirectionOfRightControls_, "UP_DIRECTION_OF_RIGHT_CONTROLS",
     "Main rotor longitudinal tilt (forward)", 1},
    {&Transmitter::downDirectionOfRightControls_, "DOWN_DIRECTION_OF_RIGHT_CONTROLS",
     "Main rotor longitudinal tilt (backward)", 1},
    {&Transmitter::verticalDirectionOfRightControls_, "VERTICAL_DIRECTION_OF_RIGHT_CONTROLS",
     "Main rotor longitudinal tilt (forward/backward)", 2},
};

bool isKnownType(int32_t type) {
    return type >= Transmitter::kDefaultKeyboard && type <= Transmitter::kDualAnalogDevice;
}

std::string unknownTypeMessage(int32_t type) {
    return "The transmitter type " + platform::int32ToText(type) + " is unknown.";
}

// The suffixes of an element block's keys, in the order they are written.
const char* const kDeviceName = "_DEVICE_NAME";
const char* const kElementName = "_ELEMENT_NAME";
const char* const kGain = "_GAIN";
const char* const kHardwareOffset = "_HARDWARE_OFFSET";
const char* const kHardwareResolution = "_HARDWARE_RESOLUTION";
const char* const kTrim = "_TRIM";
const char* const kType = "_TYPE";

// One key per curve index, so a block has 256 curve keys after its seven named keys: 263 keys in
// all.
std::string curveKey(const std::string& prefix, int32_t index) {
    return prefix + "_RESPONSE_CURVE_AT_INDEX_" + platform::int32ToText(index);
}

// Lists a block's keys in the same order that writeSettings writes them.
std::vector<std::string> elementBlockKeys(const std::string& prefix) {
    std::vector<std::string> keys;
    for (const char* suffix :
         {kDeviceName, kElementName, kGain, kHardwareOffset, kHardwareResolution, kTrim, kType}) {
        keys.push_back(prefix + suffix);
    }
    for (int32_t i = ExtendedGameInputElement::kLowestIndex; i <= ExtendedGameInputElement::kHighestIndex;
         ++i) {
        keys.push_back(curveKey(prefix, i));
    }
    return keys;
}

// An absent key reads as 0 (numbers) or "" (names): the block is taken as the dictionary holds it.
int32_t storedInteger(const std::string& key) {
    return platform::doubleToInt32(CommonPreferencesModule::getDoubleOfVariable(key));
}

std::size_t curvePosition(int32_t index) {
    // No clamping here: callers pass only indices from the -128..127 loops, which map to 0..255.
    return static_cast<std::size_t>(index - ExtendedGameInputElement::kLowestIndex);
}

ElementSettings storedSettings(const std::string& prefix) {
    ElementSettings s;
    s.deviceName = CommonPreferencesModule::getStringOfVariable(prefix + kDeviceName);
    s.elementName = CommonPreferencesModule::getStringOfVariable(prefix + kElementName);
    s.gain = CommonPreferencesModule::getDoubleOfVariable(prefix + kGain);
    s.hardwareOffset = storedInteger(prefix + kHardwareOffset);
    s.hardwareResolution = storedInteger(prefix + kHardwareResolution);
    s.trim = CommonPreferencesModule::getDoubleOfVariable(prefix + kTrim);
    s.type = storedInteger(prefix + kType);
    for (int32_t i = ExtendedGameInputElement::kLowestIndex; i <= ExtendedGameInputElement::kHighestIndex;
         ++i) {
        s.responseCurve[curvePosition(i)] = storedInteger(curveKey(prefix, i));
    }
    return s;
}

// The device and element names are not applied, because they were already used to bind the
// element.
void applySettings(ExtendedGameInputElement& element, const ElementSettings& s) {
    element.setGain(s.gain);
    element.setHardwareOffset(s.hardwareOffset);
    element.setHardwareResolution(s.hardwareResolution);
    element.setTrim(s.trim);
    element.setType(s.type);
    for (int32_t i = ExtendedGameInputElement::kLowestIndex; i <= ExtendedGameInputElement::kHighestIndex;
         ++i) {
        element.setResponseCurveValueAtIndex(s.responseCurve[curvePosition(i)], i);
    }
}

ElementSettings currentSettings(const ExtendedGameInputElement& element) {
    ElementSettings s;
    s.deviceName = element.getDeviceName();
    s.elementName = element.getElementName();
    s.gain = element.getGain();
    s.hardwareOffset = element.getHardwareOffset();
    s.hardwareResolution = element.getHardwareResolution();
    s.trim = element.getTrim();
    s.type = element.getType();
    for (int32_t i = ExtendedGameInputElement::kLowestIndex; i <= ExtendedGameInputElement::kHighestIndex;
         ++i) {
        s.responseCurve[curvePosition(i)] = element.getResponseCurveValueAtIndex(i);
    }
    return s;
}

void writeSettings(TextOutputStream& stream, const std::string& prefix, const ElementSettings& s) {
    stream.writeLine(prefix + kDeviceName + " = " + s.deviceName);
    stream.writeLine(prefix + kElementName + " = " + s.elementName);
    stream.writeLine(prefix + kGain + " = " + platform::doubleToText(s.gain));
    stream.writeLine(prefix + kHardwareOffset + " = " + platform::int32ToText(s.hardwareOffset));
    stream.writeLine(prefix + kHardwareResolution + " = " + platform::int32ToText(s.hardwareResolution));
    stream.writeLine(prefix + kTrim + " = " + platform::doubleToText(s.trim));
    stream.writeLine(prefix + kType + " = " + platform::int32ToText(s.type));
    for (int32_t i = ExtendedGameInputElement::kLowestIndex; i <= ExtendedGameInputElement::kHighestIndex;
         ++i) {
        stream.writeLine(curveKey(prefix, i) + " = " +
                         platform::int32ToText(s.responseCurve[curvePosition(i)]));
    }
}

// The element a field holds, or nil: a field is empty after an unknown type was read.
double valueOf(const Ref<ExtendedGameInputElement>& element) {
    // An empty field reads 0, so the apply methods move nothing for it.
    return element ? element->getValue() : 0.0;
}

}  // namespace

Transmitter::Transmitter() {
    initialize();
}

void Transmitter::applyControls() {
    switch (type_) {
        case kDefaultKeyboard:
            applyDefaultKeyboardControls();
            break;
        case kDigitalDevice:
            applyDigitalDeviceControls();
            break;
        case kDualAnalogDevice:
            applyAnalogDeviceControls();
            break;
        default:
            App::instance().displayMessage(unknownTypeMessage(type_));
            break;
    }
}

void Transmitter::move(Command command, double value) {
    App& app = App::instance();
    // Every step is scaled by the frame time; for example, value 32 with a unit rate r and a 0.02
    // s frame turns the helicopter by 0.64 r in that frame.
    const double dt = app.numberOfSecondsPerFrame_;
    switch (command) {
        case Command::kYaw:
            app.getHelicopter()->yaw(value * app.getHelicopter()->getTailUnitaryRotationSpeed() * dt);
            break;
        case Command::kCollective:
            // The collective accumulates with no limit, so a held input keeps adding until the
            // opposite input takes it back.
            mainRotorThrottleAndPitchPosition_ +=
                value * app.getHelicopter()->getMainRotorUnitaryAbsoluteLift() * dt;
            break;
        case Command::kRoll:
            app.getHelicopter()->roll(value * app.getHelicopter()->getBodyUnitaryTiltSpeed() * dt);
            break;
        case Command::kPitch:
            app.getHelicopter()->pitch(value * app.getHelicopter()->getBodyUnitaryTiltSpeed() * dt);
            break;
    }
}

void Transmitter::applyDigitalDeviceControls() {
    // The elements are read at one moment: the devices' state is brought up to date once a frame.
    const JoystickSubsystem::SameMoment oneReading;
    // Every step runs in every frame, so opposite inputs held together cancel.
    move(Command::kYaw, valueOf(leftDirectionOfLeftControls_));
    move(Command::kYaw, -valueOf(rightDirectionOfLeftControls_));
    move(Command::kCollective, valueOf(upDirectionOfLeftControls_));
    move(Command::kCollective, -valueOf(downDirectionOfLeftControls_));
    // For roll and pitch, left and down give negative commands and right and up give positive
    // ones, the same signs as the keyboard table.
    move(Command::kRoll, -valueOf(leftDirectionOfRightControls_));
    move(Command::kRoll, valueOf(rightDirectionOfRightControls_));
    move(Command::kPitch, valueOf(upDirectionOfRightControls_));
    move(Command::kPitch, -valueOf(downDirectionOfRightControls_));
}

void Transmitter::applyAnalogDeviceControls() {
    const JoystickSubsystem::SameMoment oneReading;
    move(Command::kYaw, valueOf(horizontalDirectionOfLeftControls_));
    // The collective follows the stick's position: set absolutely, without the frame time.
    mainRotorThrottleAndPitchPosition_ = valueOf(verticalDirectionOfLeftControls_) *
                                         App::instance().getHelicopter()->getMainRotorUnitaryAbsoluteLift();
    // Tilt and yaw stay rate commands: with the default axis curve, a stick within indices -5..5
    // reads 0 and stops the motion.
    move(Command::kRoll, valueOf(horizontalDirectionOfRightControls_));
    move(Command::kPitch, valueOf(verticalDirectionOfRightControls_));
}

void Transmitter::applyDefaultKeyboardControls() {
    // Keys by Mac virtual key code, so by position whatever the layout (QWERTY / AZERTY labels).
    struct Key {
        int code;
        Command command;
        double value;
    };
    // Collective keys carry 64, twice the 32 of the other keys, so each collective key moves the
    // collective twice as fast.
    static constexpr Key kKeys[] = {
        {0x00, Command::kYaw, 32.0},          // A / Q
        {0x02, Command::kYaw, -32.0},         // D / D
        {0x0D, Command::kCollective, 64.0},   // W / Z
        {0x07, Command::kCollective, -64.0},  // X / X
        {0x28, Command::kRoll, -32.0},        // K / K
        {0x29, Command::kRoll, 32.0},         // ; / M
        {0x1F, Command::kPitch, 32.0},        // O / O
        {0x2B, Command::kPitch, -32.0},       // , / ;
    };
    for (const Key& key : kKeys) {
        // Each key is polled on its own, so two opposite keys held together cancel, as in the
        // digital mapping.
        if (Keyboard::AsyncKeyDown(key.code)) {
            move(key.command, key.value);
        }
    }
}

void Transmitter::saveParameters(TextOutputStream& stream) const {
    // Nothing at all is written for an unknown type, not even the type line.
    if (!isKnownType(type_)) {
        App::instance().displayMessage(unknownTypeMessage(type_));
        return;
    }
    stream.writeLine(std::string(kTypeKey) + " = " + platform::int32ToText(type_));
    for (std::size_t f = 0; f < std::size(kFields); ++f) {
        if (kFields[f].type != type_) {
            continue;
        }
        const Ref<ExtendedGameInputElement>& element = this->*kFields[f].field;
        const std::optional<KeptBlock>& kept = keptBlocks_[f];
        // The kept block is used only while the field holds the very element built without its
        // device. Once the transmitter window puts another element there, that element's own
        // settings are written instead.
        if (kept && kept->element == element) {
            writeSettings(stream, kFields[f].keyPrefix, kept->settings);
        } else if (element) {
            writeSettings(stream, kFields[f].keyPrefix, currentSettings(*element));
        } else {
            // An empty field (the type was set after an unknown type was read): an unbound element.
            writeSettings(stream, kFields[f].keyPrefix, currentSettings(ExtendedGameInputElement()));
        }
    }
}

void Transmitter::loadParameters(const Ref<FolderItem>& file) {
    // Only the dictionary changes; initialize, or a new Transmitter, must run afterwards for the
    // file's type and elements to apply.
    CommonPreferencesModule::loadFile(file);
}

void Transmitter::initialize() {
    // The manager is made before the type is read, so it exists even when the type is unknown and
    // no element is built.
    makeGameInputManager();
    // An absent key reads 0, so a dictionary without a transmitter block gives the default
    // keyboard type.
    type_ = storedInteger(kTypeKey);
    if (!isKnownType(type_)) {
        App::instance().displayMessage(unknownTypeMessage(type_));
        // Returning here leaves the element fields and keptBlocks_ untouched: in a new transmitter
        // the fields stay empty.
        return;
    }
    buildElements();
}

void Transmitter::makeGameInputManager() {
    try {
        gameInputManager_ = makeRef<GameInputManager>();
    } catch (const std::exception&) {
        gameInputManager_ = nullptr;
    }
    if (!gameInputManager_) {
        App::instance().displayMessage("The GameInputManager could not be created.");
        App::instance().quitApplication();
    }
}

void Transmitter::buildElements() {
    for (std::size_t f = 0; f < std::size(kFields); ++f) {
        const FieldDescription& d = kFields[f];
        Ref<ExtendedGameInputElement>& field = this->*d.field;
        // Blocks kept by an earlier build are dropped first, so a rebuild never pairs an old block
        // with a new element.
        keptBlocks_[f].reset();
        if (d.type != type_) {
            // Fields that the type does not use get an unbound element with the defaults, never a
            // stored block.
            field = makeRef<ExtendedGameInputElement>();
            continue;
        }
        const ElementSettings stored = storedSettings(d.keyPrefix);
        field = makeRef<ExtendedGameInputElement>(stored.deviceName, stored.elementName, gameInputManager_,
                                                  d.functionText);
        // A missing element whose device-name key was never stored is not kept, so the next save
        // writes an unbound element's defaults for it.
        if (field->isValid()) {
            // The stored settings replace the defaults that the constructor chose from the
            // element's name.
            applySettings(*field, stored);
        } else if (CommonPreferencesModule::isValueOfVariableDefined(d.keyPrefix +
                                                                     std::string(kDeviceName))) {
            // Its device is not connected: keep what was stored, so this run does not erase it.
            keptBlocks_[f] = KeptBlock{field, stored};
        }
    }
}

std::vector<std::string> Transmitter::storedParameterKeys() {
    std::vector<std::string> keys{kTypeKey};
    // The stored type decides the keys, not any transmitter's current type. Type 1 gives the type
    // key plus 8 blocks of 263, 2105 keys in all; type 2 gives 1053; type 0 gives the type key
    // alone.
    const int32_t type = storedInteger(kTypeKey);
    for (const FieldDescription& d : kFields) {
        if (d.type == type) {
            const std::vector<std::string> block = elementBlockKeys(d.keyPrefix);
            keys.insert(keys.end(), block.begin(), block.end());
        }
    }
    return keys;
}
