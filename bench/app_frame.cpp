// The simulation frame with the sample world:
//   BM_FrameSteps   the six per-frame steps without the render (controls, forces, animations, contact,
//                   camera, sound);
//   BM_FrameTiming  the real 40 ms frame clock running for 20 s in a shown simulation window (run it
//                   under an X server, e.g. xvfb-run): mean, 95th percentile and largest interval.

#include <benchmark/benchmark.h>

#include <QTimer>
#include <algorithm>
#include <numeric>
#include <vector>

#include "BenchSupport.h"
#include "app/App.h"
#include "app/CommonPreferencesModule.h"
#include "app/SimulationTimer.h"
#include "app/SimulationWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "platform/Clock.h"
#include "platform/FolderItem.h"
#include "platform/Zeph3DSpace.h"
#include "world/Helicopter.h"

namespace {

// The application opened on the sample data, its simulation window shown and running.
struct SampleWorld {
    PrintingDesktop desktop;
    App app;
    SampleWorld() {
        FolderItem::setApplicationFolderForTesting(VANTORRA_DATA_DIR);
        setenv("XDG_CONFIG_HOME", (std::filesystem::temp_directory_path() / "vantorra-bench-config").c_str(),
               1);
        app.Event_Open();
        // As the settings window's Start does: it closes, the simulation window opens.
        SettingsWindow::instance().Close();
        SimulationWindow::instance().Show();
    }
    ~SampleWorld() {
        app.stopSimulation();
        SimulationWindow::instance().Close();
    }
};

void BM_FrameSteps(benchmark::State& state) {
    SampleWorld world;
    App& app = world.app;
    app.stopSimulation();  // the benchmark drives the steps itself
    app.numberOfSecondsPerFrame_ = 0.04;
    app.getHelicopter()->setYPosition(10.0);
    for (auto _ : state) {
        app.applyControls();
        app.applyForces();
        app.applyAnimations();
        app.checkCollisions();
        app.adjustCamera();
        app.adjustSound();
        if (app.getHelicopter()->getYPosition() < 2.0) {
            state.PauseTiming();
            app.getHelicopter()->setYPosition(10.0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameSteps);

void BM_FrameTiming(benchmark::State& state) {
    SampleWorld world;
    const SimulationTimer& timer = *world.app.getSimulationTimer();
    std::vector<double> stamps;
    for (auto _ : state) {
        stamps.clear();
        // Each frame stamps the clock; a fast poller collects every stamp (frames are 40 ms apart).
        QTimer poller;
        poller.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poller, &QTimer::timeout, [&] {
            if (stamps.empty() || stamps.back() != timer.microseconds()) {
                stamps.push_back(timer.microseconds());
            }
        });
        poller.start(1);
        QTimer::singleShot(20000, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    std::vector<double> intervals;
    for (std::size_t i = 2; i < stamps.size(); ++i) {
        intervals.push_back((stamps[i] - stamps[i - 1]) / 1000.0);
    }
    std::sort(intervals.begin(), intervals.end());
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / intervals.size();
    state.counters["frames"] = static_cast<double>(intervals.size());
    state.counters["mean_ms"] = mean;
    state.counters["p95_ms"] = intervals[intervals.size() * 95 / 100];
    state.counters["max_ms"] = intervals.back();
}
BENCHMARK(BM_FrameTiming)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    // The frame timing needs a real window system (xcb under xvfb-run); the steps run anywhere.
    return runBenchmarks(argc, argv, "xcb");
}
