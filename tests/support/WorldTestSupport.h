#pragma once
// Small helicopter and scenery folders for the world's tests: configuration texts built from a table of
// keys (every key present unless removed or replaced), a recorder of the warnings window's new rows,
// and an application holding a loaded scenery, weather and gyroscope.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordingDesktop.h"
#include "TemporaryFolder.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/Gyroscope.h"
#include "app/TracesWindow.h"
#include "platform/FolderItem.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"
#include "world/Weather.h"

namespace world_test {

// Keys in file order; a value of std::nullopt leaves the key out.
using Keys = std::vector<std::pair<std::string, std::optional<std::string>>>;

inline Keys helicopterKeys() {
    return {{"HELICOPTER_NAME", "Test copter"},
            {"HELICOPTER_VERSION", "1.0"},
            {"ENGINE_SOUND_FILE_NAME", "Engine.wav"},
            {"CENTER_OF_GRAVITY_HEIGHT", "0.2"},
            {"MASS", "2"},
            {"MAIN_ROTOR_UNITARY_ABSOLUTE_LIFT", "10"},
            {"MAIN_ROTOR_AIRSPEED_LIFT", "0"},
            {"BODY_UNITARY_TILT_SPEED", "1"},
            {"TAIL_UNITARY_ROTATION_SPEED", "2"},
            {"BODY_TRANSLATION_FRICTION_COEFFICIENT", "0"},
            {"TAIL_ROTATION_FRICTION_COEFFICIENT", "0"},
            {"BACK_FACES_RENDERING", "False"}};
}

inline Keys sceneryKeys() {
    return {{"SCENERY_NAME", "Test field"},
            {"SCENERY_VERSION", "2.1"},
            {"AMBIENT_SOUND_FILE_NAME", "Ambience.wav"},
            {"AMBIENT_LIGHT_COLOR", "128, 64, 255"},
            {"AMBIENT_LIGHT_INTENSITY", "60.9"},
            {"FOG", "True"},
            {"FOG_START_DISTANCE", "150"},
            {"FOG_COLOR", "180, 200, 230"},
            {"RENDERING_DISTANCE", "800"},
            {"GRAVITY", "9.81"},
            {"HELICOPTER_POSITION_ON_X_AXIS_AT_START", "1.5"},
            {"HELICOPTER_POSITION_ON_Z_AXIS_AT_START", "-4"},
            {"HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START", "0.5"}};
}

// Replaces (or, with std::nullopt, removes) a key's value; appends keys that are not there.
inline Keys with(Keys keys, const std::string& key, std::optional<std::string> value) {
    for (auto& entry : keys) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return keys;
        }
    }
    keys.emplace_back(key, std::move(value));
    return keys;
}

inline std::string text(const Keys& keys, const std::string& extraLines = "") {
    std::string out;
    for (const auto& [key, value] : keys) {
        if (value) {
            out += key + " = " + *value + "\n";
        }
    }
    return out + extraLines;
}

// A small OBJ model: one triangle.
inline const char* const kTriangleModel = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

// The rows that the warnings window gets from now on.
class TraceRows {
  public:
    TraceRows() : start_(TracesWindow::instance().rowCount()) {}
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        const TracesWindow& window = TracesWindow::instance();
        for (int i = start_; i < window.rowCount(); ++i) {
            out.push_back(window.row(i));
        }
        return out;
    }

  private:
    int start_;
};

inline std::string missingKeyWarning(const std::string& key, const std::string& folderKind) {
    return "The \"" + key + "\" variable is not defined.\nMake sure that you are loading " + folderKind +
           " compatible with this version of Vantorra.";
}

// An application with a scenery, a weather and a gyroscope, and helicopters loaded from folders.
class WorldApp {
  public:
    WorldApp() {
        CommonPreferencesModule::resetForTesting();
        app.createWeather();
        app.createGyroscope();
        app.getGyroscope()->setMode(0);
    }
    ~WorldApp() { CommonPreferencesModule::resetForTesting(); }

    Ref<FolderItem> folder(const std::string& name) const {
        return makeRef<FolderItem>(folders.path() / name);
    }

    Ref<Scenery> loadScenery(const Keys& keys, const std::string& name = "Scenery") {
        folders.write(name + "/Scenery configuration.txt", text(keys));
        auto scenery = makeRef<Scenery>();
        app.setScenery(scenery);
        scenery->loadConfigurationFile(folder(name));
        scenery->loadLandscapeFile(folder(name));
        scenery->initialize();
        return scenery;
    }

    Ref<Helicopter> loadHelicopter(const Keys& keys, const std::string& name = "Helicopter") {
        folders.write(name + "/Helicopter configuration.txt", text(keys));
        auto helicopter = makeRef<Helicopter>();
        app.setHelicopter(helicopter);
        helicopter->loadConfigurationFile(folder(name));
        helicopter->loadBodyFile(folder(name));
        helicopter->loadShadow();
        helicopter->initialize();
        return helicopter;
    }

    void setWind(double direction, double speed, double turbulence = 0.0) {
        app.getWeather()->setWindDirection(direction);
        app.getWeather()->setWindSpeed(speed);
        app.getWeather()->computeWindVelocity();
        app.getWeather()->setTurbulencesIntensity(turbulence);
    }

    TemporaryFolder folders;
    RecordingDesktop desktop;
    App app;
};

}  // namespace world_test
