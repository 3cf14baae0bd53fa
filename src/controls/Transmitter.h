#pragma once
// The simulated radio transmitter: its type (0 default keyboard, 1 digital device, 2 dual analog
// device), twelve input elements, the game-input manager they are bound through, and the collective
// command. Once per frame applyControls turns the keyboard or the elements into helicopter commands.
//
// Its settings live in the transmitter block (preferences file and transmitter files): the type line,
// then the element blocks of the elements that the type uses. A transmitter is built from the shared
// settings dictionary; a loaded file takes effect in the next transmitter built after the merge.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/ExtendedGameInputElement.h"
#include "platform/FolderItem.h"
#include "platform/GameInputManager.h"
#include "platform/Ref.h"

class TextOutputStream;

class Transmitter {
  public:
    static constexpr int32_t kDefaultKeyboard = 0;
    static constexpr int32_t kDigitalDevice = 1;
    static constexpr int32_t kDualAnalogDevice = 2;

    // Runs initialize.
    Transmitter();

    // One frame of control mapping, by type; an unknown type is reported instead.
    void applyControls();
    void applyDigitalDeviceControls();
    void applyAnalogDeviceControls();
    void applyDefaultKeyboardControls();

    // Writes the transmitter block of the current type; an unknown type writes nothing and is reported.
    void saveParameters(TextOutputStream& stream) const;
    // Merges the file into the shared settings dictionary; the transmitter itself does not change.
    void loadParameters(const Ref<FolderItem>& file);
    // Makes the game-input manager, then reads the type and builds the twelve elements from the shared
    // settings dictionary.
    void initialize();

    // The collective: a thrust in newtons along the rotor axis, never limited.
    void setMainRotorThrottleAndPitchPosition(double position) {
        mainRotorThrottleAndPitchPosition_ = position;
    }
    double getMainRotorThrottleAndPitchPosition() const { return mainRotorThrottleAndPitchPosition_; }
    int32_t getType() const { return type_; }
    // Changes the type alone: the elements stay as they are.
    void setType(int32_t type) { type_ = type; }

    // The keys of the transmitter block that the shared settings dictionary holds for its stored type:
    // what a program that has no transmitter at close carries over into the preferences file.
    static std::vector<std::string> storedParameterKeys();

    // The input elements (the transmitter window reads and replaces them directly) and the manager
    // they are bound through (nil only when it could not be made).
    Ref<ExtendedGameInputElement> leftDirectionOfLeftControls_;
    Ref<ExtendedGameInputElement> upDirectionOfLeftControls_;
    Ref<ExtendedGameInputElement> downDirectionOfLeftControls_;
    Ref<ExtendedGameInputElement> rightDirectionOfLeftControls_;
    Ref<ExtendedGameInputElement> leftDirectionOfRightControls_;
    Ref<ExtendedGameInputElement> rightDirectionOfRightControls_;
    Ref<ExtendedGameInputElement> upDirectionOfRightControls_;
    Ref<ExtendedGameInputElement> downDirectionOfRightControls_;
    Ref<GameInputManager> gameInputManager_;
    Ref<ExtendedGameInputElement> horizontalDirectionOfLeftControls_;
    Ref<ExtendedGameInputElement> horizontalDirectionOfRightControls_;
    Ref<ExtendedGameInputElement> verticalDirectionOfLeftControls_;
    Ref<ExtendedGameInputElement> verticalDirectionOfRightControls_;

    // What an element block holds.
    struct ElementSettings {
        std::string deviceName = "None";
        std::string elementName = "None";
        double gain = 0.0;
        int32_t hardwareOffset = 0;
        int32_t hardwareResolution = 0;
        double trim = 0.0;
        int32_t type = 0;
        std::array<int32_t, ExtendedGameInputElement::kCurveSize> responseCurve{};
    };

  private:
    enum class Command { kYaw, kCollective, kRoll, kPitch };

    // The stored block of an element whose device was not connected when it was built: written back
    // as it was, for as long as that very element stays in its field.
    struct KeptBlock {
        Ref<ExtendedGameInputElement> element;
        ElementSettings settings;
    };

    // Turns the helicopter by value x its unit rate x the frame time, or moves the collective by value
    // x its unit lift x the frame time.
    void move(Command command, double value);
    void makeGameInputManager();
    void buildElements();

    double mainRotorThrottleAndPitchPosition_ = 0.0;
    int32_t type_ = 0;
    std::array<std::optional<KeptBlock>, 12> keptBlocks_;
};
