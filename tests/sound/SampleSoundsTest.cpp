// The sample sounds in data/: they open, they do not clip, they loop without a click at the seam, and
// each ambience stays below each engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestSounds.h"
#include "platform/Movie.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = VANTORRA_DATA_DIR;
const fs::path kEngines[] = {kData / "Helicopters" / "Robinson R22" / "Engine.wav",
                             kData / "Helicopters" / "Hughes" / "Engine.wav"};
const fs::path kAmbiences[] = {kData / "Sceneries" / "Mount Pleasant field" / "Ambience.wav",
                               kData / "Sceneries" / "Country field with cloudy blue sky" / "Ambience.wav"};

double loudness(const fs::path& file) {
    const Recording sound = readSound(file);
    return rootMeanSquare(sound, 0.0, static_cast<double>(sound.samples.size()) / sound.sampleRate);
}

// The step from the last sample back to the first, against the steps around it: a click stands out.
double seamStepInLocalDeviations(const Recording& sound) {
    const std::vector<float>& x = sound.samples;
    const size_t n = x.size();
    const size_t around = std::min<size_t>(300, n / 4);
    double sum = 0.0;
    for (size_t i = n - around; i < n + around; ++i) {
        const double step = x[(i + 1) % n] - x[i % n];
        sum += step * step;
    }
    const double deviation = std::sqrt(sum / (2.0 * around));
    return std::abs(x.front() - x.back()) / deviation;
}

TEST(SampleSoundsTest, OpenAndLoopWithoutClickOrClipping) {
    std::vector<fs::path> files(std::begin(kEngines), std::end(kEngines));
    files.insert(files.end(), std::begin(kAmbiences), std::end(kAmbiences));
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const Ref<Movie> movie = Movie::open(FolderItem(file));
        ASSERT_TRUE(movie);
        const Recording sound = readSound(file);
        const auto [low, high] = std::minmax_element(sound.samples.begin(), sound.samples.end());
        EXPECT_LT(std::max(-*low, *high), 0.9f);
        EXPECT_LT(seamStepInLocalDeviations(sound), 3.0);
    }
    // The engine is played again from its start every 5 seconds: it lasts exactly that.
    for (const fs::path& file : kEngines) {
        EXPECT_DOUBLE_EQ(Movie::open(FolderItem(file))->duration(), 5.0) << file;
    }
}

TEST(SampleSoundsTest, EachAmbienceIsQuieterThanEachEngine) {
    for (const fs::path& ambience : kAmbiences) {
        for (const fs::path& engine : kEngines) {
            EXPECT_LT(loudness(ambience) * 2.0, loudness(engine)) << ambience << " against " << engine;
        }
    }
}

}  // namespace
