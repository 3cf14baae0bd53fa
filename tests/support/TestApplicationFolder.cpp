/*
 * Builds a temporary application folder and a temporary preferences folder and points the program
 * at them. The constructor sets the application folder override and XDG_CONFIG_HOME and then
 * resets the common preferences; the destructor undoes both and resets again. The add methods copy
 * a world fixture into the matching data folder and add the sound file that fixture needs.
 */
#include "TestApplicationFolder.h"

#include <cstdlib>

#include "app/CommonPreferencesModule.h"
#include "platform/FolderItem.h"

namespace fs = std::filesystem;

namespace {

// A tenth of a second of silence, a sound file the players accept.
std::string silentWave() {
    // 2205 mono 16-bit samples at 22050 Hz make a tenth of a second, stored as 4410 zero bytes.
    const uint32_t samples = 2205;
    std::string data(samples * 2, '\0');
    // Little-endian, the byte order in which WAV fields are stored.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The RIFF size counts the 36 header bytes that follow it plus the data; the byte rate of
    // 44100 is 22050 Hz times 2 bytes per frame.
    return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) +
           u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

}  // namespace

TestApplicationFolder::TestApplicationFolder() {
    for (const char* name : {"Helicopters", "Sceneries", "Transmitters"}) {
        application_.makeFolder(name);
    }
    FolderItem::setApplicationFolderForTesting(application_.path());
    setenv("XDG_CONFIG_HOME", preferences_.path().c_str(), 1);
    CommonPreferencesModule::resetForTesting();
}

TestApplicationFolder::~TestApplicationFolder() {
    FolderItem::setApplicationFolderForTesting(std::nullopt);
    unsetenv("XDG_CONFIG_HOME");
    CommonPreferencesModule::resetForTesting();
}

void TestApplicationFolder::addScenery(const std::string& name) {
    fs::copy(fs::path(VANTORRA_FIXTURES_DIR) / "world" / "Scenery", application_.path() / "Sceneries" / name,
             fs::copy_options::recursive);
    application_.write("Sceneries/" + name + "/Ambience.wav", silentWave());
}

void TestApplicationFolder::addHelicopter(const std::string& name) {
    fs::copy(fs::path(VANTORRA_FIXTURES_DIR) / "world" / "Helicopter",
             application_.path() / "Helicopters" / name, fs::copy_options::recursive);
    application_.write("Helicopters/" + name + "/Engine.wav", silentWave());
}

void TestApplicationFolder::addSampleNames() {
    addScenery("Mount Pleasant field");
    addScenery("Country field with cloudy blue sky");
    addHelicopter("Robinson R22");
    addHelicopter("Hughes");
}
