#pragma once
// Test sounds made on the spot, written and read with libsndfile, and the two measures the sound tests
// take of what was played: loudness and pitch.

#include <filesystem>
#include <vector>

struct Tone {
    double frequency;  // Hz
    double seconds;
};

// Sine tones one after the other (phase kept across the steps), mono, amplitude 0.5.
std::vector<float> tones(const std::vector<Tone>& steps, int sampleRate);

// `format` is a libsndfile format (major | subtype); interleaved samples for more than one channel.
void writeSound(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                int channels, int format);

struct Recording {
    std::vector<float> samples;  // mono: the channels mixed down
    int sampleRate = 0;
};
Recording readSound(const std::filesystem::path& file);

// Measures over [from, to) seconds of the recording.
double rootMeanSquare(const Recording& recording, double from, double to);
// The frequency of a pure tone, from its upward zero crossings.
double toneFrequency(const Recording& recording, double from, double to);
// The time of the first sample that is not silence; -1 when all is silence.
double firstSound(const Recording& recording);
