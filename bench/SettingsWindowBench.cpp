// The settings window with the sample data:
// - opening it: building the window, listing the data folders and display modes, loading both previews;
// - showing it until both previews have been drawn once (the 3D layer's first draw of the models);
// - one tick of the rotating previews (turning and drawing both).
// The windows need an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_SettingsWindowBench

#include "platform/QtApplication.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <filesystem>

#include "BenchSupport.h"
#include "app/App.h"
#include "app/PreferencesModule.h"
#include "platform/Desktop.h"
#include "platform/FolderItem.h"
#include "platform/GuardedApplication.h"
#include "platform/Zeph3DSpace.h"
#include "ui/settings/SettingsWindow.h"

namespace {

void destroy(SettingsWindow& window) {
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntilExposed(QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    auto exposed = [&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); };
    while (!exposed() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return exposed();
}

// A window whose previews the benchmark turns itself.
SettingsWindow& openWindow() {
    SettingsWindow& window = SettingsWindow::instance();
    window.RotationTimer.setMode(Timer::kOff);
    return window;
}

void BM_OpenSettingsWindow(benchmark::State& state) {
    for (auto _ : state) {
        SettingsWindow& window = openWindow();
        state.PauseTiming();
        destroy(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSettingsWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ShowSettingsWindowUntilDrawn(benchmark::State& state) {
    for (auto _ : state) {
        SettingsWindow& window = openWindow();
        window.Show();
        if (!waitUntilExposed(window)) {
            state.SkipWithError("the settings window was not shown");
            break;
        }
        window.SceneryZeph3DSpace->Update();
        window.HelicopterZeph3DSpace->Update();
        state.PauseTiming();
        destroy(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowSettingsWindowUntilDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RotatePreviews(benchmark::State& state) {
    SettingsWindow& window = openWindow();
    window.Show();
    if (!waitUntilExposed(window)) {
        state.SkipWithError("the settings window was not shown");
    }
    window.RotationTimer_Action();  // the first draw is measured above
    for (auto _ : state) {
        window.RotationTimer_Action();
    }
    destroy(window);
}
BENCHMARK(BM_RotatePreviews)->Unit(benchmark::kMillisecond);

// The sample data lies beside the program, or one folder up (beside the benchmarks' own folder).
void useSampleData() {
    const std::filesystem::path here = FolderItem::applicationFolder()->path();
    for (const std::filesystem::path& folder : {here, here.parent_path()}) {
        if (std::filesystem::is_directory(folder / "Sceneries")) {
            FolderItem::setApplicationFolderForTesting(folder);
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    GuardedApplication qtApplication(argc, argv);
    PrintingDesktop desktop;
    useSampleData();
    App app;
    PreferencesModule::sceneryFolderItemName = PreferencesModule::kDefaultSceneryFolderName;
    PreferencesModule::helicopterFolderItemName = PreferencesModule::kDefaultHelicopterFolderName;
    app.createScenery();
    app.createHelicopter();
    app.createGyroscope();
    app.createWeather();
    app.createPilot();
    app.createDisplay();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
