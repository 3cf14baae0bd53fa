/*
 * Makes sine test sounds, writes them with libsndfile and reads files back as one mixed-down
 * channel, then measures a Recording over a time window: loudness as root mean square, pitch from
 * upward zero crossings, and where sound first begins. The measuring functions share range(),
 * which turns seconds into sample indices clamped to the recording. expectSilentButAccepting
 * drives a MoviePlayer through its setters and play, checks that it played nothing and reads back
 * the values it was given, and ends by detaching its movie.
 */
#include "TestSounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/MoviePlayer.h"

std::vector<float> tones(const std::vector<Tone>& steps, int sampleRate) {
    std::vector<float> samples;
    // The phase carries on across steps, so a change of frequency joins without a jump in the
    // waveform.
    double phase = 0.0;
    for (const Tone& step : steps) {
        // Rounded to whole samples: 0.5 s at 22050 Hz gives 11025 samples, and a step shorter than
        // half a sample adds none.
        const auto count = static_cast<size_t>(std::lround(step.seconds * sampleRate));
        for (size_t i = 0; i < count; ++i) {
            // Amplitude 0.5 keeps the tone inside the [-1, 1] range of float samples.
            samples.push_back(static_cast<float>(0.5 * std::sin(phase)));
            phase += 2.0 * std::numbers::pi * step.frequency / sampleRate;
        }
    }
    return samples;
}

void writeSound(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                int channels, int format) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    // With no handle yet, sf_strerror(nullptr) reports the error of this failed open.
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (out == nullptr) {
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    }
    // libsndfile counts frames of one sample per channel, so the interleaved count is divided by
    // the channel count.
    sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
    sf_close(out);
}

Recording readSound(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    if (in == nullptr) {
        throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    }
    std::vector<float> interleaved(static_cast<size_t>(info.frames * info.channels));
    // The loop below uses the frames actually read, which may be fewer than the header announced.
    const sf_count_t frames = sf_readf_float(in, interleaved.data(), info.frames);
    sf_close(in);
    Recording recording;
    recording.sampleRate = info.samplerate;
    for (sf_count_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (int channel = 0; channel < info.channels; ++channel) {
            sum += interleaved[frame * info.channels + channel];
        }
        // Channels are averaged: a stereo frame of 0.4 and 0.2 becomes 0.3.
        recording.samples.push_back(sum / info.channels);
    }
    return recording;
}

namespace {

std::pair<size_t, size_t> range(const Recording& recording, double from, double to) {
    // Negative times become index 0 and times past the end become the sample count; 0.5 s at 22050
    // Hz is index 11025.
    const auto clampIndex = [&](double seconds) {
        return std::clamp<size_t>(static_cast<size_t>(std::max(0.0, seconds * recording.sampleRate)), 0,
                                  recording.samples.size());
    };
    return {clampIndex(from), clampIndex(to)};
}

}  // namespace

double rootMeanSquare(const Recording& recording, double from, double to) {
    const auto [begin, end] = range(recording, from, to);
    // An empty or reversed window measures as silence.
    if (end <= begin) {
        return 0.0;
    }
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) {
        // Summed in double so that long windows keep their precision.
        sum += static_cast<double>(recording.samples[i]) * recording.samples[i];
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

double toneFrequency(const Recording& recording, double from, double to) {
    const auto [begin, end] = range(recording, from, to);
    // Counts whole periods between the first and the last upward crossing, so partial periods at the
    // window's edges do not bias the figure.
    double first = -1.0;
    double last = -1.0;
    // Starts at -1 so that the first crossing counts no period and each later one adds one whole
    // period.
    int periods = -1;
    for (size_t i = begin + 1; i < end; ++i) {
        const float a = recording.samples[i - 1];
        const float b = recording.samples[i];
        if (a < 0.0f && b >= 0.0f) {
            // Linear interpolation places the crossing between the two samples: a = -0.2 and b =
            // 0.6 at i = 10 give 9.25.
            const double crossing = static_cast<double>(i - 1) + a / (a - b);
            if (first < 0.0) {
                first = crossing;
            }
            last = crossing;
            ++periods;
        }
    }
    // With fewer than two crossings there is no whole period, and the result is 0.
    if (periods <= 0) {
        return 0.0;
    }
    // Periods divided by their length in seconds: 2 periods across 100.2 samples at 22050 Hz give
    // about 440 Hz.
    return periods * recording.sampleRate / (last - first);
}

double firstSound(const Recording& recording) {
    for (size_t i = 0; i < recording.samples.size(); ++i) {
        // Anything above 0.01 in magnitude counts as sound.
        if (std::abs(recording.samples[i]) > 0.01f) {
            return static_cast<double>(i) / recording.sampleRate;
        }
    }
    return -1.0;
}

void expectSilentButAccepting(MoviePlayer& player, double expectedPosition) {
    player.setLooping(true);
    player.setVolume(-5);
    player.setRate(std::numeric_limits<double>::quiet_NaN());
    player.setPosition(1.0);
    player.play();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.position(), expectedPosition);
    player.stop();
    // The caller's values, not the clamped ones.
    EXPECT_TRUE(player.looping());
    EXPECT_EQ(player.volume(), -5);
    EXPECT_TRUE(std::isnan(player.rate()));
    // The player is left without a movie, so the next user of it starts from none.
    player.setMovie(nullptr);
}
