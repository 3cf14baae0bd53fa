// What the player makes heard, measured in the file that OpenAL's `wave` backend writes, and the run
// without any audio device. OpenAL opens its device once per process, so each of these runs in a child
// process: the test program itself, started again on one disabled test with its own environment.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "TemporaryFolder.h"
#include "TestSounds.h"
#include "platform/MoviePlayer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr const char* kFolderVariable = "VANTORRA_SOUND_TEST_FOLDER";

// Runs one disabled test of this program in a child process, with these variables added to (or
// replacing those of) the environment. Returns whether it ran and passed.
::testing::AssertionResult runInChild(const std::string& test,
                                      const std::map<std::string, std::string>& variables,
                                      const fs::path& folder) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!variables.contains(text.substr(0, text.find('=')))) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : variables) {
        environment.push_back(name + "=" + value);
    }
    std::vector<char*> environmentPointers;
    for (std::string& text : environment) {
        environmentPointers.push_back(text.data());
    }
    environmentPointers.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string all = "--gtest_also_run_disabled_tests";
    std::string filter = "--gtest_filter=" + test;
    char* arguments[] = {program.data(), all.data(), filter.data(), nullptr};

    const fs::path log = folder / "child.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return ::testing::AssertionFailure() << "cannot start the child: " << std::strerror(error);
    }
    int status = 0;
    waitpid(child, &status, 0);

    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A filter that matches nothing passes too: the child must say that it ran one test.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        output.find("[  PASSED  ] 1 test.") == std::string::npos) {
        return ::testing::AssertionFailure() << "the child failed:\n" << output;
    }
    return ::testing::AssertionSuccess();
}

fs::path childFolder() {
    const char* folder = std::getenv(kFolderVariable);
    return folder != nullptr ? fs::path(folder) : fs::path();
}

// A sound whose pitch tells where it is: 300 Hz for its first 2 seconds, then 500 Hz.
fs::path writeStaircase(const fs::path& folder) {
    const fs::path file = folder / "staircase.wav";
    writeSound(file, tones({{300.0, 2.0}, {500.0, 2.0}}, kRate), kRate, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    return file;
}

// What the child does to the player, step by step; each step lasts `seconds`. Positions in the sound
// are those at rate 1 except where the rate is 2.
struct Step {
    const char* name;
    double seconds;
};
const Step kSteps[] = {
    {"full volume", 0.5},      // 0.0 - 0.5 s of the sound, 300 Hz
    {"half volume", 0.5},      // 0.5 - 1.0, 300 Hz
    {"double rate", 0.4},      // 1.0 - 1.8, heard at 600 Hz
    {"negative volume", 0.3},  // 1.8 - 2.1, silent
    {"stopped", 0.4},          // silence, the position stays at 2.1
    {"resumed", 0.4},          // 2.1 - 2.5: 500 Hz when resumed, 300 Hz if it restarted
};

void apply(MoviePlayer& player, const std::string& step) {
    if (step == "full volume") {
        player.play();
    } else if (step == "half volume") {
        player.setVolume(128);
    } else if (step == "double rate") {
        player.setVolume(256);
        player.setRate(2.0);
    } else if (step == "negative volume") {
        player.setRate(1.0);
        player.setVolume(-20);
    } else if (step == "stopped") {
        player.setVolume(256);
        player.stop();
    } else if (step == "resumed") {
        player.play();
    }
}

TEST(SoundOutputChild, DISABLED_PlayTheSteps) {
    const fs::path folder = childFolder();
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(MoviePlayer::isAudioAvailable());
    MoviePlayer player;
    player.setMovie(Movie::open(FolderItem(folder / "staircase.wav")));
    ASSERT_TRUE(player.movie());

    // The times at which each step really began, for the parent to find them in the recording.
    std::ofstream times(folder / "times.txt");
    const auto start = std::chrono::steady_clock::now();
    for (const Step& step : kSteps) {
        times << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << "\n";
        apply(player, step.name);
        std::this_thread::sleep_for(std::chrono::duration<double>(step.seconds));
    }
    times << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << "\n";
    player.stop();
}

TEST(SoundOutputChild, DISABLED_NoDevice) {
    const fs::path folder = childFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(MoviePlayer::isAudioAvailable());
    EXPECT_TRUE(MoviePlayer::takeSoundOffReport());
    EXPECT_FALSE(MoviePlayer::takeSoundOffReport());

    // Files are still checked, so a file that is not a sound is still reported.
    const Ref<Movie> movie = Movie::open(FolderItem(folder / "staircase.wav"));
    ASSERT_TRUE(movie);
    EXPECT_NEAR(movie->duration(), 4.0, 0.001);
    EXPECT_EQ(movie->buffer(), 0u);
    EXPECT_FALSE(Movie::open(FolderItem(folder / "times.txt")));

    MoviePlayer player;
    player.setMovie(movie);
    expectSilentButAccepting(player, 1.0);
}

TEST(SoundOutputTest, VolumeRateStopAndPlayAreHeardAsSet) {
    TemporaryFolder folder;
    writeStaircase(folder.path());
    const fs::path recordingFile = folder.path() / "recording.wav";
    folder.write("alsoft.conf",
                 "drivers = wave\n"
                 "channels = mono\n"
                 "frequency = 44100\n"
                 "output-limiter = false\n"
                 "dither = false\n"
                 "[wave]\n"
                 "file = " +
                     recordingFile.string() + "\n");
    ASSERT_TRUE(runInChild("SoundOutputChild.DISABLED_PlayTheSteps",
                           {{"ALSOFT_DRIVERS", "wave"},
                            {"ALSOFT_CONF", (folder.path() / "alsoft.conf").string()},
                            {kFolderVariable, folder.path().string()}},
                           folder.path()));

    const Recording recording = readSound(recordingFile);
    const double onset = firstSound(recording);
    ASSERT_GE(onset, 0.0);
    std::ifstream timesFile(folder.path() / "times.txt");
    std::vector<double> times;
    for (double time = 0.0; timesFile >> time;) {
        times.push_back(time);
    }
    ASSERT_EQ(times.size(), std::size(kSteps) + 1);

    // Each step is measured away from its edges, where OpenAL may still be applying the change.
    std::map<std::string, std::pair<double, double>> heard;  // loudness, pitch
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        const double from = onset + times[i] + 0.1;
        const double to = onset + times[i + 1] - 0.08;
        heard[kSteps[i].name] = {rootMeanSquare(recording, from, to), toneFrequency(recording, from, to)};
    }
    const double full = heard["full volume"].first;
    ASSERT_GT(full, 0.1);
    EXPECT_NEAR(heard["full volume"].second, 300.0, 6.0);
    EXPECT_NEAR(heard["half volume"].first / full, 0.5, 0.03);
    EXPECT_NEAR(heard["half volume"].second, 300.0, 6.0);
    EXPECT_NEAR(heard["double rate"].second, 600.0, 12.0);
    EXPECT_NEAR(heard["double rate"].first / full, 1.0, 0.05);
    EXPECT_LT(heard["negative volume"].first, full * 0.01);
    EXPECT_LT(heard["stopped"].first, full * 0.01);
    EXPECT_NEAR(heard["resumed"].first / full, 1.0, 0.05);
    EXPECT_NEAR(heard["resumed"].second, 500.0, 10.0) << "300 Hz means Play started the sound again";
}

TEST(SoundOutputTest, WithoutAnAudioDeviceEverythingIsAcceptedAndSoundIsOff) {
    TemporaryFolder folder;
    writeStaircase(folder.path());
    folder.write("times.txt", "not a sound\n");
    ASSERT_TRUE(runInChild("SoundOutputChild.DISABLED_NoDevice",
                           {{"ALSOFT_DRIVERS", "no-such-driver"}, {kFolderVariable, folder.path().string()}},
                           folder.path()));
}

}  // namespace
