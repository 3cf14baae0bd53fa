// The sound player's per-frame cost (volume and rate set every frame) and the loading time of each
// sample sound. Runs on OpenAL's null backend unless ALSOFT_DRIVERS says otherwise.
//   bench_SoundPlayerBench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/MoviePlayer.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSampleSounds[] = {
    fs::path(VANTORRA_DATA_DIR) / "Helicopters" / "Robinson R22" / "Engine.wav",
    fs::path(VANTORRA_DATA_DIR) / "Helicopters" / "Hughes" / "Engine.wav",
    fs::path(VANTORRA_DATA_DIR) / "Sceneries" / "Mount Pleasant field" / "Ambience.wav",
    fs::path(VANTORRA_DATA_DIR) / "Sceneries" / "Country field with cloudy blue sky" / "Ambience.wav",
};

// What every frame does to the engine sound while it plays: a new volume and a new rate.
void BM_SetVolumeAndRatePerFrame(benchmark::State& state) {
    MoviePlayer player;
    player.setMovie(Movie::open(FolderItem(kSampleSounds[0])));
    player.play();
    int frame = 0;
    for (auto _ : state) {
        player.setVolume(256 - frame % 200);
        player.setRate(1.0 + (frame % 21 - 10) * 0.01);
        ++frame;
    }
    player.stop();
}
BENCHMARK(BM_SetVolumeAndRatePerFrame);

void BM_LoadSampleSound(benchmark::State& state) {
    const fs::path& file = kSampleSounds[state.range(0)];
    state.SetLabel(file.parent_path().filename().string() + "/" + file.filename().string());
    for (auto _ : state) {
        const Ref<Movie> movie = Movie::open(FolderItem(file));
        if (!movie) {
            state.SkipWithError("the sample sound does not open");
            break;
        }
        benchmark::DoNotOptimize(movie.get());
    }
}
BENCHMARK(BM_LoadSampleSound)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Without a sound card OpenAL would open nothing and the player would do no work at all.
    setenv("ALSOFT_DRIVERS", "null", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
