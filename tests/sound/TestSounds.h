#pragma once
// Test sounds made on the spot, written and read with libsndfile, the measures the sound tests take of
// what was played (loudness, pitch), and the check of a player that must stay silent.

#include <filesystem>
#include <vector>

class MoviePlayer;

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

// Gives the player every operation with values it must clamp (negative volume, NaN rate), sets the
// position to 1 s, and expects it to accept them all, play nothing, and read back the values as given.
// `expectedPosition` is what the position then reads (0 without a sound).
void expectSilentButAccepting(MoviePlayer& player, double expectedPosition);
