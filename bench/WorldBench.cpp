// The world's costs: the flight step of the helicopter (one frame's forces, velocity, position,
// weathervane turn, turbulence and shadow, airborne in wind and turbulence: the most work a step does);
// loading each sample helicopter and scenery (configuration, models, textures, shadow); and a frame of
// the sample world at 1280x720 offscreen, animations and the image read back included (run it with
// LP_NUM_THREADS=2, as the tests do).

#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "BenchSupport.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/Gyroscope.h"
#include "platform/FolderItem.h"
#include "platform/OffscreenRenderer.h"
#include "platform/Scene3D.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"
#include "world/Weather.h"

// The scene as the simulation view fills it, shared with the render tests.
#include "../tests/support/WorldScene.h"

namespace {

// Makes or reuses a folder named "vantorra-bench-" plus the name under the temporary directory and
// writes the file there, truncating any earlier copy, so repeated runs start from the same text;
// for "scenery" the folder is the temporary directory's vantorra-bench-scenery.
std::filesystem::path writeFolder(const std::string& name, const std::string& file, const std::string& text) {
    const auto folder = std::filesystem::temp_directory_path() / ("vantorra-bench-" + name);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / file) << text;
    return folder;
}

// Sets up one helicopter over a scenery, both loaded from configurations written here, with wind
// and turbulence set, then times one call of computeAccelerationVelocityAndPosition per iteration.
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
    const auto helicopterFolder = makeRef<FolderItem>(writeFolder(
        "helicopter", "Helicopter configuration.txt",
        "HELICOPTER_NAME = Bench\nHELICOPTER_VERSION = 1\nENGINE_SOUND_FILE_NAME = e.wav\n"
        "CENTER_OF_GRAVITY_HEIGHT = 0.2\nMASS = 3\nMAIN_ROTOR_UNITARY_ABSOLUTE_LIFT = 15\n"
        "MAIN_ROTOR_AIRSPEED_LIFT = 1\nBODY_UNITARY_TILT_SPEED = 1.5\nTAIL_UNITARY_ROTATION_SPEED = 2\n"
        "BODY_TRANSLATION_FRICTION_COEFFICIENT = 0.2\nTAIL_ROTATION_FRICTION_COEFFICIENT = 0.05\n"
        "BACK_FACES_RENDERING = False\n"));
    app.createWeather();
    app.createGyroscope();
    app.getGyroscope()->setMode(1);
    app.getWeather()->setWindSpeed(4.0);
    app.getWeather()->setWindDirection(0.7);
    // computeWindVelocity is called only after both the speed and the direction are set.
    app.getWeather()->computeWindVelocity();
    app.getWeather()->setTurbulencesIntensity(1.0);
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
    // Both folders are deleted once loading is done, so no step in the timed loop reads these
    // files, and the next run writes them again.
    std::filesystem::remove_all(sceneryFolder->path());
    std::filesystem::remove_all(helicopterFolder->path());
    // 0.04 seconds per frame is 25 frames a second, the frame length each step works with.
    app.numberOfSecondsPerFrame_ = 0.04;
    // The helicopter's mass times the scenery's gravity length, passed unchanged to every step; if
    // these are the 3 and 9.81 from the configurations above, it is 29.43.
    const double hover = helicopter->getMass() * scenery->getGravityLength();

    int64_t steps = 0;
    for (auto _ : state) {
        // The post-increment makes the first iteration reset too: steps 0, 1024, 2048 and so on
        // reinitialize the helicopter and lift it to a height of 20, so it does not stay on the
        // ground for the rest of the run.
        if ((steps++ & 1023) == 0) {  // back up in the air now and then, as a crash restart would
            helicopter->initialize();
            helicopter->setYPosition(20.0);
        }
        helicopter->computeAccelerationVelocityAndPosition(hover);
    }
    // Reading the position after the loop keeps the steps from being optimized away.
    benchmark::DoNotOptimize(helicopter->getPosition());
}
BENCHMARK(BM_FlightStep);

// Points into the sample data: VANTORRA_DATA_DIR, then the kind folder ("Helicopters" or
// "Sceneries"), then the named folder.
Ref<FolderItem> sample(const char* kind, const char* name) {
    return makeRef<FolderItem>(std::filesystem::path(VANTORRA_DATA_DIR) / kind / name);
}

// The App is built once outside the loop; each iteration loads a new helicopter from the sample
// folder, and the body's count goes to DoNotOptimize so the loading is kept.
void BM_LoadHelicopter(benchmark::State& state, const char* name) {
    App app;
    const Ref<FolderItem> folder = sample("Helicopters", name);
    for (auto _ : state) {
        auto helicopter = makeRef<Helicopter>();
        helicopter->loadConfigurationFile(folder);
        helicopter->loadBodyFile(folder);
        helicopter->loadShadow();
        benchmark::DoNotOptimize(helicopter->getBody()->Count());
    }
}
// The first argument after the function becomes the suffix of the benchmark's name, the second is
// passed as the folder name.
BENCHMARK_CAPTURE(BM_LoadHelicopter, Robinson_R22, "Robinson R22")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadHelicopter, Hughes, "Hughes")->Unit(benchmark::kMillisecond);

// Times the configuration and landscape loading of a sample scenery, with a new Scenery each
// iteration and one App for the whole run.
void BM_LoadScenery(benchmark::State& state, const char* name) {
    App app;
    const Ref<FolderItem> folder = sample("Sceneries", name);
    for (auto _ : state) {
        auto scenery = makeRef<Scenery>();
        scenery->loadConfigurationFile(folder);
        scenery->loadLandscapeFile(folder);
        benchmark::DoNotOptimize(scenery->getLandscape()->Count());
    }
}
BENCHMARK_CAPTURE(BM_LoadScenery, Mount_Pleasant_field, "Mount Pleasant field")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadScenery, Country_field, "Country field with cloudy blue sky")
    ->Unit(benchmark::kMillisecond);

// Loads the Mount Pleasant field scenery and the Robinson R22, fills a scene as the simulation
// view does, and times flight step, animations and offscreen render together.
void BM_RenderSampleWorld(benchmark::State& state) {
    App app;
    app.createWeather();
    app.createGyroscope();
    auto scenery = makeRef<Scenery>();
    app.setScenery(scenery);
    scenery->loadConfigurationFile(sample("Sceneries", "Mount Pleasant field"));
    scenery->loadLandscapeFile(sample("Sceneries", "Mount Pleasant field"));
    auto helicopter = makeRef<Helicopter>();
    app.setHelicopter(helicopter);
    helicopter->loadConfigurationFile(sample("Helicopters", "Robinson R22"));
    helicopter->loadBodyFile(sample("Helicopters", "Robinson R22"));
    helicopter->loadShadow();
    helicopter->initialize();

    Scene3D scene;
    world_test::showWorld(scene, *scenery, *helicopter);
    OffscreenRenderer renderer(scene, 1280, 720);
    // Without a context the benchmark is skipped before any frame is drawn or timed.
    if (!renderer.valid()) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    app.numberOfSecondsPerFrame_ = 0.04;
    const double hover = helicopter->getMass() * scenery->getGravityLength();
    auto frame = [&] {
        helicopter->computeAccelerationVelocityAndPosition(hover);
        scenery->applyAnimation();
        helicopter->applyAnimation();
        benchmark::DoNotOptimize(renderer.render());
    };
    frame();  // textures and buffers uploaded once, before timing
    for (auto _ : state) {
        frame();
    }
}
// Real time is reported because the benchmark's default CPU time counts only its own thread, and
// rendering work may run on others.
BENCHMARK(BM_RenderSampleWorld)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The common preferences are reset before runBenchmarks, so before any benchmark builds its
    // App.
    CommonPreferencesModule::resetForTesting();
    return runBenchmarks(argc, argv, "offscreen");
}
