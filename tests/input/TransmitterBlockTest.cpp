// The transmitter block: building a transmitter from the shared settings dictionary, writing its block,
// reading a transmitter file back, and the settings of a device that is not connected. SDL virtual
// joysticks stand for the devices.

#include <gtest/gtest.h>

#include "platform/QtApplication.h"
// after the wrapper
#include <QTest>

#include <functional>
#include <limits>
#include <sstream>

#include "InputTest.h"
#include "RecordingDesktop.h"
#include "TemporaryFolder.h"
#include "TransmitterInputs.h"
#include "VirtualJoystick.h"
#include "WorldTestSupport.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "controls/Transmitter.h"
#include "platform/TextOutputStream.h"

namespace {

using transmitter_test::Field;
using transmitter_test::kAnalogFields;
using transmitter_test::kDigitalFields;

// Lists every element field as a pointer to a Transmitter member, the digital fields first and
// then the analog ones, in table order.
std::vector<Field> allFields() {
    std::vector<Field> fields;
    for (const auto* list : {&kDigitalFields, &kAnalogFields}) {
        for (const auto& entry : *list) {
            fields.push_back(entry.second);
        }
    }
    return fields;
}

// One element block as the program writes it.
struct Block {
    // These defaults are what an unbound element writes: "None" names, gain 1, and offset,
    // resolution, trim, type and every curve point 0.
    std::string device = "None";
    std::string element = "None";
    std::string gain = "1";
    std::string offset = "0";
    std::string resolution = "0";
    std::string trim = "0";
    std::string type = "0";
    // Maps a curve index from -128 to 127 to the text written for it.
    std::function<std::string(int)> curve = [](int) { return "0"; };

    // Writes the keys in the program's order: seven value lines, then 256 curve lines, 263 lines
    // per block.
    std::string text(const std::string& p) const {
        std::string out = p + "_DEVICE_NAME = " + device + "\n" + p + "_ELEMENT_NAME = " + element + "\n" +
                          p + "_GAIN = " + gain + "\n" + p + "_HARDWARE_OFFSET = " + offset + "\n" + p +
                          "_HARDWARE_RESOLUTION = " + resolution + "\n" + p + "_TRIM = " + trim + "\n" + p +
                          "_TYPE = " + type + "\n";
        for (int i = -128; i <= 127; ++i) {
            out += p + "_RESPONSE_CURVE_AT_INDEX_" + std::to_string(i) + " = " + curve(i) + "\n";
        }
        return out;
    }
};

// Splits text on newlines, dropping the newline characters.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

class TransmitterBlock : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The settings dictionary is shared, so it is reset here and again in TearDown to keep
        // stored keys from leaking between tests.
        CommonPreferencesModule::resetForTesting();
    }
    void TearDown() override {
        CommonPreferencesModule::resetForTesting();
        InputTest::TearDown();
        // Let the warnings window finish the work it queued, which would hold up a later wait.
        QTest::qWait(20);
    }

    // Merges text into the shared settings dictionary, as a loaded file does.
    void merge(const std::string& text) {
        // Each merge overwrites merged.txt and loads it, adding its keys on top of those already
        // in the dictionary.
        CommonPreferencesModule::loadFile(makeRef<FolderItem>(folder.write("merged.txt", text)));
    }
    // The save must close without error; the round-trip test later loads this same saved.txt as a
    // transmitter file.
    std::string saved(const Transmitter& transmitter) {
        auto stream = TextOutputStream::create(FolderItem(folder.path() / "saved.txt"));
        transmitter.saveParameters(*stream);
        EXPECT_TRUE(stream->close());
        return folder.read("saved.txt");
    }

    TemporaryFolder folder;
    RecordingDesktop desktop;
    App app;
    world_test::TraceRows warnings;
};

}  // namespace

// With an empty dictionary the type is 0 and every field exists but is unbound; a type 0
// transmitter writes only its type line, with no element blocks.
TEST_F(TransmitterBlock, WithNothingStoredTheDefaultKeyboard) {
    Transmitter transmitter;
    EXPECT_EQ(transmitter.getType(), 0);
    EXPECT_TRUE(transmitter.gameInputManager_);
    for (Field field : allFields()) {
        ASSERT_TRUE(transmitter.*field);
        EXPECT_FALSE((transmitter.*field)->isValid());
    }
    EXPECT_EQ(saved(transmitter), "TRANSMITTER_TYPE = 0\n");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(warnings.rows().empty());
}

// The eight digital fields are bound to buttons 1 to 8 of Pad.
TEST_F(TransmitterBlock, DigitalDeviceBlock) {
    VirtualJoystick pad("Pad", 2, 8);
    std::string stored = "TRANSMITTER_TYPE = 1\n";
    for (std::size_t k = 0; k < kDigitalFields.size(); ++k) {
        const std::string& p = kDigitalFields[k].first;
        stored += p + "_DEVICE_NAME = Pad\n" + p + "_ELEMENT_NAME = Button #" + std::to_string(k + 1) + "\n";
    }
    // One element with every value stored; the others bound with their values absent.
    stored +=
        Block{"Pad", "Button #1", "-1.5", "3", "1", "0.25", "1", [](int i) { return std::to_string(i * 2); }}.text(
            "LEFT_DIRECTION_OF_LEFT_CONTROLS");
    // Axis keys of the other type are not read.
    stored +=
        "VERTICAL_DIRECTION_OF_LEFT_CONTROLS_DEVICE_NAME = Pad\n"
        "VERTICAL_DIRECTION_OF_LEFT_CONTROLS_ELEMENT_NAME = X-Axis\n";
    merge(stored);

    Transmitter transmitter;
    ASSERT_EQ(transmitter.getType(), 1);
    // The analog fields stay unbound: a type 1 transmitter ignores the VERTICAL axis keys stored
    // above.
    for (const auto& [prefix, field] : kDigitalFields) {
        EXPECT_TRUE((transmitter.*field)->isValid()) << prefix;
    }
    for (const auto& [prefix, field] : kAnalogFields) {
        EXPECT_FALSE((transmitter.*field)->isValid()) << prefix;
    }
    const ExtendedGameInputElement& left = *transmitter.leftDirectionOfLeftControls_;
    EXPECT_EQ(left.getGain(), -1.5);
    // The curve stored as i * 2 gives -256 at index -128.
    EXPECT_EQ(left.getResponseCurveValueAtIndex(-128), -256);
    // Absent keys read 0, not the defaults: such an element never moves anything.
    const ExtendedGameInputElement& right = *transmitter.rightDirectionOfLeftControls_;
    EXPECT_EQ(right.getGain(), 0.0);
    EXPECT_EQ(right.getType(), 0);
    EXPECT_EQ(right.getResponseCurveValueAtIndex(1), 0);
    pad.setButton(1, true);
    EXPECT_EQ(right.getValue(), 0.0);

    std::string expected = "TRANSMITTER_TYPE = 1\n";
    for (std::size_t k = 0; k < kDigitalFields.size(); ++k) {
        // Bound elements are written with their names and 0 for every absent value, gain included;
        // only block 0 keeps its stored values.
        Block block{"Pad", "Button #" + std::to_string(k + 1), "0"};
        if (k == 0) {
            block = {"Pad", "Button #1", "-1.5", "3",
                     "1",   "0.25",      "1",    [](int i) { return std::to_string(i * 2); }};
        }
        expected += block.text(kDigitalFields[k].first);
    }
    const std::string text = saved(transmitter);
    EXPECT_EQ(text, expected);
    const auto all = lines(text);
    // The count is 1 type line plus 8 blocks of 263 lines, which is 2105.
    ASSERT_EQ(all.size(), 2105u);
    EXPECT_EQ(all[1].rfind("LEFT_DIRECTION_OF_LEFT_CONTROLS_DEVICE_NAME = ", 0), 0u);
    EXPECT_EQ(all[1 + 7], "LEFT_DIRECTION_OF_LEFT_CONTROLS_RESPONSE_CURVE_AT_INDEX_-128 = -256");
    EXPECT_EQ(all[1 + 135], "LEFT_DIRECTION_OF_LEFT_CONTROLS_RESPONSE_CURVE_AT_INDEX_0 = 0");
    EXPECT_EQ(all[1 + 262], "LEFT_DIRECTION_OF_LEFT_CONTROLS_RESPONSE_CURVE_AT_INDEX_127 = 254");
    // The file ends with the last digital block; no analog block is written for type 1.
    EXPECT_EQ(all.back(), "DOWN_DIRECTION_OF_RIGHT_CONTROLS_RESPONSE_CURVE_AT_INDEX_127 = 0");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(warnings.rows().empty());
}

TEST_F(TransmitterBlock, DualAnalogRoundTripThroughATransmitterFile) {
    VirtualJoystick sticks("Sticks", 4, 0);
    merge(
        "TRANSMITTER_TYPE = 2\n"
        "HORIZONTAL_DIRECTION_OF_LEFT_CONTROLS_DEVICE_NAME = Sticks\n"
        "HORIZONTAL_DIRECTION_OF_LEFT_CONTROLS_ELEMENT_NAME = X-Axis\n"
        "VERTICAL_DIRECTION_OF_LEFT_CONTROLS_DEVICE_NAME = Sticks\n"
        "VERTICAL_DIRECTION_OF_LEFT_CONTROLS_ELEMENT_NAME = Y-Axis\n"
        "HORIZONTAL_DIRECTION_OF_RIGHT_CONTROLS_DEVICE_NAME = Sticks\n"
        "HORIZONTAL_DIRECTION_OF_RIGHT_CONTROLS_ELEMENT_NAME = Z-Axis\n"
        "VERTICAL_DIRECTION_OF_RIGHT_CONTROLS_DEVICE_NAME = Sticks\n"
        "VERTICAL_DIRECTION_OF_RIGHT_CONTROLS_ELEMENT_NAME = X-Rotation\n");
    // The four analog fields are bound to the four axes of Sticks.
    auto first = makeRef<Transmitter>();
    // Settings the user makes in the response window, with values that text could round.
    struct Settings {
        double gain, trim;
        int32_t offset, resolution, type, lowest, middle;
    };
    std::vector<Settings> made;
    for (const auto& [prefix, field] : kAnalogFields) {
        ExtendedGameInputElement& element = *(first.get()->*field);
        ASSERT_TRUE(element.isValid()) << prefix;
        const int32_t n = static_cast<int32_t>(made.size()) + 1;
        // For n = 1 to 4 the values are gain 0.1n, trim -n/3, offset -n, resolution alternating 1
        // and 0, type n, INT32_MIN + n at index -128 and 1000n at index 0. Inexact doubles and
        // extreme integers show whether the text keeps every digit.
        made.push_back({0.1 * n, -n / 3.0, -n, n % 2, n, std::numeric_limits<int32_t>::min() + n, n * 1000});
        const Settings& s = made.back();
        element.setGain(s.gain);
        element.setTrim(s.trim);
        element.setHardwareOffset(s.offset);
        element.setHardwareResolution(s.resolution);
        element.setType(s.type);
        element.setResponseCurveValueAtIndex(s.lowest, -128);
        element.setResponseCurveValueAtIndex(s.middle, 0);
    }
    const std::string text = saved(*first);
    const auto all = lines(text);
    // The count is 1 type line plus 4 blocks of 263 lines, which is 1053; a type 2 file carries no
    // digital block.
    ASSERT_EQ(all.size(), 1053u);
    EXPECT_EQ(all.back().rfind("VERTICAL_DIRECTION_OF_RIGHT_CONTROLS_RESPONSE_CURVE_AT_INDEX_127 = ", 0), 0u);
    EXPECT_EQ(text.find("LEFT_DIRECTION_OF_LEFT"), std::string::npos);

    // Another file changes the dictionary in between; loading the saved file brings it all back.
    merge("TRANSMITTER_TYPE = 1\nVERTICAL_DIRECTION_OF_LEFT_CONTROLS_GAIN = 9\n");
    // Loading merges the file into the dictionary on top of the conflicting merge, but leaves this
    // transmitter unchanged; only a transmitter built afterwards reads the result.
    first->loadParameters(makeRef<FolderItem>(folder.path() / "saved.txt"));
    EXPECT_EQ(first->getType(), 2);  // loading alone changes nothing
    // Only the first manager alive lists devices, so without this the second transmitter's manager
    // would see no Sticks and could bind nothing.
    first = nullptr;                 // its manager goes before the next one is made
    Transmitter second;
    ASSERT_EQ(second.getType(), 2);
    for (std::size_t k = 0; k < kAnalogFields.size(); ++k) {
        SCOPED_TRACE(kAnalogFields[k].first);
        const ExtendedGameInputElement& element = *(second.*kAnalogFields[k].second);
        const Settings& s = made[k];
        ASSERT_TRUE(element.isValid());
        EXPECT_EQ(element.getGain(), s.gain);
        EXPECT_EQ(element.getTrim(), s.trim);
        EXPECT_EQ(element.getHardwareOffset(), s.offset);
        EXPECT_EQ(element.getHardwareResolution(), s.resolution);
        EXPECT_EQ(element.getType(), s.type);
        // Every curve index is checked, so the untouched points must come back as exactly 0.
        for (int32_t i = -128; i <= 127; ++i) {
            EXPECT_EQ(element.getResponseCurveValueAtIndex(i), i == -128 ? s.lowest
                                                               : i == 0  ? s.middle
                                                                         : 0)
                << i;
        }
    }
    // A second save must match the first byte for byte.
    EXPECT_EQ(saved(second), text);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TransmitterBlock, UnknownTypes) {
    // "1e300" does not fit an int and is reported as 2147483647, the largest int.
    for (const char* stored : {"3", "-1", "1e300"}) {
        SCOPED_TRACE(stored);
        CommonPreferencesModule::resetForTesting();
        desktop.messages.clear();
        merge(std::string("TRANSMITTER_TYPE = ") + stored + "\n");
        Transmitter transmitter;
        const std::string number = std::string(stored) == "1e300" ? "2147483647" : stored;
        const std::string message = "The transmitter type " + number + " is unknown.";
        // Construction reports once. The save and each applyControls then report again, four
        // messages in all, while every field stays null and nothing is written, not even the type
        // line.
        EXPECT_EQ(desktop.messages, std::vector<std::string>{message});
        for (Field field : allFields()) {
            EXPECT_FALSE(transmitter.*field);
        }
        EXPECT_EQ(saved(transmitter), "");
        transmitter.applyControls();
        transmitter.applyControls();
        EXPECT_EQ(desktop.messages, std::vector<std::string>(4, message));

        // Choosing a known type later writes its blocks whole, the empty fields as unbound elements.
        transmitter.setType(2);
        // Once the type is known, the null analog fields are written as default unbound blocks.
        std::string expected = "TRANSMITTER_TYPE = 2\n";
        for (const auto& entry : kAnalogFields) {
            expected += Block{}.text(entry.first);
        }
        EXPECT_EQ(saved(transmitter), expected);
    }
}

// Pad is never connected. Each stored block has its own gain and a curve point at index 1; block 5
// stores "None" names with gain 7, and nothing at all is stored for block 7.
TEST_F(TransmitterBlock, ADeviceThatIsNotConnectedKeepsItsSettings) {
    std::string stored = "TRANSMITTER_TYPE = 1\n";
    std::vector<Block> blocks;
    for (std::size_t k = 0; k < kDigitalFields.size(); ++k) {
        const std::string gain = std::to_string(k + 2);
        blocks.push_back({"Gone pad", "Button #" + std::to_string(k + 1), gain, "-4", "1", "0.5", "1",
                          [k](int i) { return i == 1 ? std::to_string(30 + k) : "0"; }});
    }
    blocks[5] = {};  // stored "None" names, as an unbound element is written
    blocks[5].gain = "7";
    for (std::size_t k = 0; k < kDigitalFields.size(); ++k) {
        if (k != 7) {  // nothing stored at all for the last direction
            stored += blocks[k].text(kDigitalFields[k].first);
        }
    }
    merge(stored);

    Transmitter transmitter;
    ASSERT_EQ(transmitter.getType(), 1);
    // Warned about in the order the elements are built, and left unbound with their defaults.
    const std::vector<std::string> rows = warnings.rows();
    // One warning row per digital field, in build order. The "None" names are searched for too,
    // and with nothing stored the names read as empty strings.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(
        rows[0],
        "The game input element \"Button #1\" of the game input device \"Gone pad\" (configured for the "
        "function \"Tail rotor pitch (increase)\") could not be found.");
    EXPECT_EQ(
        rows[2],
        "The game input element \"Button #3\" of the game input device \"Gone pad\" (configured for the "
        "function \"Main rotor throttle and pitch (increase)\") could not be found.");
    EXPECT_EQ(rows[7],
              "The game input element \"\" of the game input device \"\" (configured for the function \"Main "
              "rotor longitudinal tilt (backward)\") could not be found.");
    // Elements whose device was not found take the unbound defaults (gain 1), unlike bound
    // elements with absent keys, which read 0.
    for (const auto& [prefix, field] : kDigitalFields) {
        EXPECT_FALSE((transmitter.*field)->isValid()) << prefix;
        EXPECT_EQ((transmitter.*field)->getGain(), 1.0) << prefix;
    }

    // Written back as stored, but for the field the user has since given another element, and for
    // the direction of which nothing was stored.
    transmitter.upDirectionOfLeftControls_ = makeRef<ExtendedGameInputElement>();
    transmitter.upDirectionOfLeftControls_->setTrim(2.5);
    std::string expected = "TRANSMITTER_TYPE = 1\n";
    // Fields that were not found write back what was stored, so block 5 keeps gain 7. The replaced
    // field 2 (up of left) writes its new element's default block with trim 2.5, and field 7
    // writes a default block.
    for (std::size_t k = 0; k < kDigitalFields.size(); ++k) {
        Block block = blocks[k];
        if (k == 2) {
            block = {};
            block.trim = "2.5";
        }
        if (k == 7) {
            block = {};
        }
        expected += block.text(kDigitalFields[k].first);
    }
    EXPECT_EQ(saved(transmitter), expected);
    EXPECT_TRUE(desktop.messages.empty());
}
