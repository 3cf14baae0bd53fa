// The sound player through OpenAL's null backend: the real code path, played in real time but not
// heard. Positions are read back from OpenAL, so these tests wait on the clock in short steps.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <limits>
#include <thread>

#include "TemporaryFolder.h"
#include "TestSounds.h"
#include "platform/MoviePlayer.h"

namespace {

// Sample rate for every sound written here, and the divisor that turns a frame count into seconds
// when the last frame's position is computed.
constexpr int kRate = 44100;
constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Real sleeping is needed because the null backend plays in real time, so positions only advance
// as the clock does.
void wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Each test gets a fresh folder and player; player_ is declared after folder_, so it is destroyed
// before the folder it may still be reading from.
class MoviePlayerTest : public ::testing::Test {
  protected:
    // Writes a mono 16-bit WAV of a 440 Hz tone lasting `seconds` into the test's folder and opens
    // it.
    Ref<Movie> sound(const std::string& name, double seconds) {
        const auto file = folder_.path() / name;
        writeSound(file, tones({{440.0, seconds}}, kRate), kRate, 1, kWav16);
        return Movie::open(FolderItem(file));
    }

    TemporaryFolder folder_;
    MoviePlayer player_;
};

struct FormatCase {
    const char* name;
    int format;
    int channels;
};

TEST(MovieTest, OpensTheFormatsItDecodes) {
    TemporaryFolder folder;
    const FormatCase cases[] = {
        {"mono.wav", kWav16, 1},
        {"stereo float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2},
        {"six channels.wav", kWav16, 6},
        {"sound.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1},
        {"sound.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2},
    };
    for (const FormatCase& format : cases) {
        SCOPED_TRACE(format.name);
        // The same mono tone is repeated `channels` times per frame, so a stereo file of 0.5 s at
        // 22050 Hz holds 11025 frames, or 22050 samples.
        const std::vector<float> mono = tones({{440.0, 0.5}}, 22050);
        std::vector<float> interleaved;
        for (float sample : mono) {
            interleaved.insert(interleaved.end(), format.channels, sample);
        }
        const auto file = folder.path() / format.name;
        writeSound(file, interleaved, 22050, format.channels, format.format);

        const Ref<Movie> movie = Movie::open(FolderItem(file));
        ASSERT_TRUE(movie);
        // A tolerance of 0.001 s is about 22 frames at 22050 Hz, so the channel count must not
        // change the duration.
        EXPECT_NEAR(movie->duration(), 0.5, 0.001);
        EXPECT_EQ(movie->sampleRate(), 22050);
        // A non-zero buffer shows the decoded samples reached OpenAL, which the null backend
        // accepts as a device.
        EXPECT_NE(movie->buffer(), 0u);
    }
}

TEST(MovieTest, GivesNothingForWhatIsNotASound) {
    TemporaryFolder folder;
    folder.write("notes.txt", "This is not a sound.\n");
    // A WAV header cut off just after the format chunk's name, with no format data or samples.
    folder.write("truncated.wav", "RIFF\x24\x00\x00\x00WAVEfmt ");
    folder.makeFolder("folder.wav");
    // A well-formed WAV file with zero samples still counts as no sound; missing.wav is never
    // written at all.
    writeSound(folder.path() / "empty.wav", {}, kRate, 1, kWav16);
    for (const char* name : {"notes.txt", "truncated.wav", "folder.wav", "empty.wav", "missing.wav"}) {
        EXPECT_FALSE(Movie::open(FolderItem(folder.path() / name))) << name;
    }
}

TEST(MoviePlayerAudioTest, TheNullBackendIsADevice) {
    EXPECT_TRUE(MoviePlayer::isAudioAvailable());
    EXPECT_FALSE(MoviePlayer::takeSoundOffReport());
}

TEST_F(MoviePlayerTest, WithoutASoundAcceptsEverythingAndStaysSilent) {
    expectSilentButAccepting(player_, 0.0);
}

TEST_F(MoviePlayerTest, StopPausesAndPlayResumesWhereItStopped) {
    player_.setMovie(sound("two seconds.wav", 2.0));
    player_.play();
    wait(0.3);
    player_.stop();
    EXPECT_FALSE(player_.isPlaying());
    // The wide window around the 0.3 s wait allows for scheduling delay and the time OpenAL takes
    // to start.
    const double stoppedAt = player_.position();
    EXPECT_GT(stoppedAt, 0.15);
    EXPECT_LT(stoppedAt, 0.8);

    wait(0.2);
    // Exact equality: a stopped sound's position must not drift while time passes.
    EXPECT_EQ(player_.position(), stoppedAt);

    player_.play();
    wait(0.2);
    EXPECT_TRUE(player_.isPlaying());
    // Resuming continues from stoppedAt instead of restarting at 0.
    EXPECT_GT(player_.position(), stoppedAt + 0.05);

    player_.setPosition(0.0);
    EXPECT_LT(player_.position(), 0.1);
}

TEST_F(MoviePlayerTest, APositionSetBeforePlayIsWherePlayStarts) {
    const Ref<Movie> movie = sound("two seconds.wav", 2.0);
    player_.setMovie(movie);
    player_.setPosition(1.5);
    EXPECT_DOUBLE_EQ(player_.position(), 1.5);
    player_.play();
    wait(0.1);
    EXPECT_GE(player_.position(), 1.5);
    player_.stop();

    const double lastFrame = static_cast<double>(movie->frames() - 1) / kRate;
    // Negative and NaN positions clamp to the start; positions past the end, infinity included,
    // clamp to the last frame, not to the duration.
    const std::pair<double, double> cases[] = {
        {-3.0, 0.0},        {std::numeric_limits<double>::quiet_NaN(), 0.0},
        {100.0, lastFrame}, {std::numeric_limits<double>::infinity(), lastFrame},
        {0.25, 0.25},
    };
    for (const auto& [given, expected] : cases) {
        player_.setPosition(given);
        EXPECT_DOUBLE_EQ(player_.position(), expected) << given;
    }
}

TEST_F(MoviePlayerTest, ASoundEndsUnlessItLoopsAndPlaysAgainFromItsStart) {
    player_.setMovie(sound("short.wav", 0.2));
    player_.play();
    // The 0.5 s wait is well past the 0.2 s sound, which by then has ended and gone back to its
    // start.
    wait(0.5);
    EXPECT_FALSE(player_.isPlaying());
    EXPECT_EQ(player_.position(), 0.0);

    player_.setLooping(true);
    player_.play();
    wait(0.5);
    EXPECT_TRUE(player_.isPlaying());
}

TEST_F(MoviePlayerTest, ARateOfZeroOrLessOrNaNPlaysVerySlowly) {
    const Ref<Movie> movie = sound("two seconds.wav", 2.0);
    // Resetting the rate to 1.0 first makes each case a change from a normal rate; under 0.05 s
    // played in 0.3 s means a rate below one sixth.
    for (double rate : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(rate);
        player_.setMovie(movie);
        player_.setRate(1.0);
        player_.setRate(rate);
        player_.play();
        wait(0.3);
        EXPECT_TRUE(player_.isPlaying());
        EXPECT_LT(player_.position(), 0.05);
    }
}

TEST_F(MoviePlayerTest, ANewSoundIsStoppedAtItsStartAndKeepsTheSettings) {
    player_.setMovie(sound("first.wav", 2.0));
    player_.setLooping(true);
    player_.setVolume(100);
    player_.setRate(1.5);
    player_.play();
    wait(0.2);

    // Loading another sound stops playback and rewinds to its start, but looping, volume and rate
    // carry over.
    player_.setMovie(sound("second.wav", 1.0));
    EXPECT_FALSE(player_.isPlaying());
    EXPECT_EQ(player_.position(), 0.0);
    EXPECT_TRUE(player_.looping());
    EXPECT_EQ(player_.volume(), 100);
    EXPECT_EQ(player_.rate(), 1.5);

    player_.play();
    EXPECT_TRUE(player_.isPlaying());
}

}  // namespace
