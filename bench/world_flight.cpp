// The flight step of the helicopter: one frame's forces, velocity, position, weathervane turn,
// turbulence and shadow, airborne in wind and turbulence (the most work a step does).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/Gyroscope.h"
#include "platform/FolderItem.h"
#include "platform/GuardedApplication.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"
#include "world/Weather.h"

namespace {

// Writes the text as one file in a fixed-named folder under the system temporary directory and
// returns that folder; the folder is created if absent and the file is overwritten on every call,
// so a run sees only the text given here and nothing left from earlier runs.
std::filesystem::path writeFolder(const std::string& name, const std::string& file, const std::string& text) {
    const auto folder = std::filesystem::temp_directory_path() / ("vantorra-bench-" + name);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / file) << text;
    return folder;
}

// Builds its own small scenery and helicopter from written configuration files rather than the
// sample data, adds weather with wind and full turbulence and a gyroscope in mode 1, then times
// one call of computeAccelerationVelocityAndPosition per iteration.
void BM_FlightStep(benchmark::State& state) {
    App app;
    // Every key present, so that loading warns about nothing.
    const auto sceneryFolder = makeRef<FolderItem>(
        writeFolder("scenery", "Scenery configuration.txt",
                    "SCENERY_NAME = Bench\nSCENERY_VERSION = 1\nAMBIENT_SOUND_FILE_NAME = a.wav\n"
                    "AMBIENT_LIGHT_COLOR = 255, 255, 255\nAMBIENT_LIGHT_INTENSITY = 50\nFOG = "
                    "True\nFOG_START_DISTANCE = 50\n"
                    "FOG_COLOR = 200, 200, 200\nRENDERING_DISTANCE = 500\nGRAVITY = 9.81\n"
                    "HELICOPTER_POSITION_ON_X_AXIS_AT_START = 0\nHELICOPTER_POSITION_ON_Z_AXIS_AT_START = 5\n"
                    "HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START = 3.14\n"));
    // Every key the helicopter reads is present, so loading warns about nothing.
    const auto helicopterFolder = makeRef<FolderItem>(writeFolder(
        "helicopter", "Helicopter configuration.txt",
        "HELICOPTER_NAME = Bench\nHELICOPTER_VERSION = 1\nENGINE_SOUND_FILE_NAME = e.wav\n"
        "CENTER_OF_GRAVITY_HEIGHT = 0.2\nMASS = 3\nMAIN_ROTOR_UNITARY_ABSOLUTE_LIFT = 15\n"
        "MAIN_ROTOR_AIRSPEED_LIFT = 1\nBODY_UNITARY_TILT_SPEED = 1.5\nTAIL_UNITARY_ROTATION_SPEED = 2\n"
        "BODY_TRANSLATION_FRICTION_COEFFICIENT = 0.2\nTAIL_ROTATION_FRICTION_COEFFICIENT = 0.05\n"
        "BACK_FACES_RENDERING = False\n"));
    // computeWindVelocity runs after both wind setters so that it works from the speed 4 and
    // direction 0.7 set here.
    app.createWeather();
    app.createGyroscope();
    app.getGyroscope()->setMode(1);
    app.getWeather()->setWindSpeed(4.0);
    app.getWeather()->setWindDirection(0.7);
    app.getWeather()->computeWindVelocity();
    app.getWeather()->setTurbulencesIntensity(1.0);
    // The scenery and helicopter are attached to app, which App::instance() now returns, before
    // their files are loaded.
    auto scenery = makeRef<Scenery>();
    app.setScenery(scenery);
    scenery->loadConfigurationFile(sceneryFolder);
    scenery->loadLandscapeFile(sceneryFolder);
    auto helicopter = makeRef<Helicopter>();
    app.setHelicopter(helicopter);
    helicopter->loadConfigurationFile(helicopterFolder);
    helicopter->loadBodyFile(helicopterFolder);
    helicopter->loadShadow();
    helicopter->initialize();
    app.numberOfSecondsPerFrame_ = 0.04;
    // Mass times gravity length, the same hover collective App::createTransmitter sets; it stands
    // in for the transmitter's position at every step.
    const double hover = helicopter->getMass() * scenery->getGravityLength();

    int64_t steps = 0;
    for (auto _ : state) {
        // The mask tests the count before the increment, so the reset happens on the first
        // iteration and then every 1024 (0, 1024, 2048, ...); it sits inside the timed loop, so
        // its cost is spread over the steps.
        if ((steps++ & 1023) == 0) {  // back up in the air now and then, as a crash restart would
            helicopter->initialize();
            helicopter->setYPosition(20.0);
        }
        helicopter->computeAccelerationVelocityAndPosition(hover);
    }
    // Uses the final position so that the compiler keeps the steps that produce it.
    benchmark::DoNotOptimize(helicopter->getPosition());
}
BENCHMARK(BM_FlightStep);

}  // namespace

// The Qt application object is made before anything else, and the shared preference table is
// dropped, so preference lookups in this process return 0 or an empty string.
int main(int argc, char** argv) {
    GuardedApplication application(argc, argv);
    CommonPreferencesModule::resetForTesting();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
