// The engine and ambience sounds of the helicopter and the scenery through the shared players, on
// OpenAL's null backend (the real code path, played in real time, not heard).

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <thread>

#include "TestSounds.h"
#include "WorldTestSupport.h"
#include "app/Display.h"
#include "platform/FakeScreenModes.h"
#include "world/SoundPlayers.h"

using namespace world_test;

namespace {

// The sample rate of every sound these tests write.
constexpr int kRate = 22050;

// A real sleep, because the null backend plays in real time and positions advance with the clock.
void wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class WorldSound : public ::testing::Test {
  protected:
    // The fake screen modes are installed for each test and removed in the destructor, so no other
    // test sees them.
    WorldSound() { ScreenModes::setCurrent(&screen); }
    ~WorldSound() override { ScreenModes::setCurrent(nullptr); }

    // Writes a mono 16-bit WAV of a 440 Hz tone with the given length under the test's folders,
    // making its folders first.
    void sound(const std::string& relativePath, double seconds) {
        const auto file = w.folders.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        writeSound(file, tones({{440.0, seconds}}, kRate), kRate, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    }
    // Loads a scenery whose ambient sound key names soundFile, then loads that sound from the
    // scenery's folder; loading the sound is a separate second step.
    Ref<Scenery> scenery(const std::string& name, const std::string& soundFile) {
        auto s = w.loadScenery(with(sceneryKeys(), "AMBIENT_SOUND_FILE_NAME", soundFile), name);
        s->loadSoundFile(w.folder(name));
        return s;
    }
    // The same for a helicopter and its engine sound key.
    Ref<Helicopter> helicopter(const std::string& name, const std::string& soundFile) {
        auto h = w.loadHelicopter(with(helicopterKeys(), "ENGINE_SOUND_FILE_NAME", soundFile), name);
        h->loadSoundFile(w.folder(name));
        return h;
    }

    FakeScreenModes screen{{{640, 480, 24, 60, 0}}, 0};
    WorldApp w;
};

}  // namespace

// Helicopters share one player and sceneries another, which loops; a missing file keeps the shared
// sound and shows a message, while an unreadable one empties the player and adds only a trace row.
TEST_F(WorldSound, EachKindSharesOnePlayerThatKeepsItsSoundWhenAFileIsMissing) {
    sound("One/Engine.wav", 1.0);
    sound("Field/Wind.wav", 1.0);
    // Starts the way a WAV file does but cannot be decoded, unlike the missing file below.
    w.folders.write("Broken/Engine.wav", "RIFF but not really");
    const auto field = scenery("Field", "Wind.wav");
    const auto one = helicopter("One", "Engine.wav");
    // Good files load without any message.
    EXPECT_TRUE(w.desktop.messages.empty());
    const Ref<Movie> engine = one->getSoundPlayer()->movie();
    ASSERT_TRUE(engine);
    EXPECT_FALSE(one->getSoundPlayer()->looping());
    EXPECT_EQ(one->getSoundPlayer(), SoundPlayers::HelicopterSoundPlayer());
    EXPECT_EQ(field->getSoundPlayer(), SoundPlayers::ScenerySoundPlayer());
    EXPECT_TRUE(field->getSoundPlayer()->looping());
    const Ref<Movie> wind = field->getSoundPlayer()->movie();

    const auto two = helicopter("Two", "Missing.wav");
    EXPECT_EQ(w.desktop.messages, std::vector<std::string>{"The \"Missing.wav\" file does not exist."});
    EXPECT_EQ(two->getSoundPlayer(), one->getSoundPlayer());
    EXPECT_EQ(two->getSoundPlayer()->movie(), engine);  // the new helicopter plays the old sound
    // The timer is made even when the file is missing.
    EXPECT_TRUE(two->getSoundTimer());

    // Made just before the broken load, so that only its rows are checked.
    TraceRows trace;
    helicopter("Broken", "Engine.wav");
    EXPECT_EQ(trace.rows(),
              std::vector<std::string>{"The \"Engine.wav\" file could not be read as a sound."});
    EXPECT_FALSE(SoundPlayers::HelicopterSoundPlayer()->movie());  // silent rather than the old sound

    // A scenery without its file leaves the ambience as it was; a later one with a good file loops.
    SoundPlayers::ScenerySoundPlayer()->setLooping(false);
    scenery("Quiet", "Nothing.wav");
    EXPECT_FALSE(SoundPlayers::ScenerySoundPlayer()->looping());
    sound("Meadow/Birds.wav", 1.0);
    scenery("Meadow", "Birds.wav");
    EXPECT_TRUE(SoundPlayers::ScenerySoundPlayer()->looping());
    EXPECT_TRUE(SoundPlayers::ScenerySoundPlayer()->movie());
    EXPECT_NE(SoundPlayers::ScenerySoundPlayer()->movie(), wind);

    // A helicopter that was never loaded has no folder on disk; the message names the folder key,
    // and the timer is still made.
    auto lost = makeRef<Helicopter>();
    lost->loadSoundFile(w.folder("Gone"));
    EXPECT_EQ(w.desktop.messages.back(), "The \"helicopterFolder\" folder does not exist.");
    EXPECT_TRUE(lost->getSoundTimer());
}

TEST_F(WorldSound, EngineRestartsEveryFiveSecondsOnlyWithSoundOn) {
    // Three seconds long, so that the position 2.0 set below lies inside the sound.
    sound("One/Engine.wav", 3.0);
    w.app.createDisplay();
    w.loadScenery(sceneryKeys());
    const auto h = helicopter("One", "Engine.wav");
    const Ref<SoundTimer> timer = h->getSoundTimer();
    EXPECT_EQ(timer->mode(), Timer::kOff);
    // Off until the sound plays, with a period of 5000 ms.
    EXPECT_EQ(timer->period(), 5000);

    h->rewindSound();
    h->playSound();
    EXPECT_TRUE(h->getSoundPlayer()->isPlaying());
    EXPECT_EQ(timer->mode(), Timer::kMultiple);

    h->getSoundPlayer()->setPosition(2.0);
    timer->fire();  // sound on: from the beginning again
    EXPECT_TRUE(h->getSoundPlayer()->isPlaying());
    EXPECT_LT(h->getSoundPlayer()->position(), 1.0);

    h->stopSound();
    EXPECT_FALSE(h->getSoundPlayer()->isPlaying());
    EXPECT_EQ(timer->mode(), Timer::kOff);

    // From here on the timer starts nothing, as the checks below expect.
    w.app.getDisplay()->setSound(1);
    h->getSoundPlayer()->setPosition(2.0);
    timer->fire();  // sound off: nothing starts
    EXPECT_FALSE(h->getSoundPlayer()->isPlaying());
    EXPECT_NEAR(h->getSoundPlayer()->position(), 2.0, 0.05);
    // Volume and rate are still set on the stopped player, unchanged.
    h->setSoundVolume(-20);
    h->setSoundRate(0.0);
    EXPECT_EQ(h->getSoundPlayer()->volume(), -20);
    EXPECT_EQ(h->getSoundPlayer()->rate(), 0.0);
}

TEST_F(WorldSound, AmbienceResumesWhereItStopped) {
    // Longer than the 0.4 s played, so the sound has not ended when it stops.
    sound("Field/Wind.wav", 3.0);
    const auto field = scenery("Field", "Wind.wav");
    field->playSound();
    wait(0.4);
    field->stopSound();
    const double stoppedAt = field->getSoundPlayer()->position();
    // After 0.4 s of real playing, at least 0.2 s must have passed, which leaves room for a slow
    // start.
    EXPECT_GT(stoppedAt, 0.2);
    wait(0.2);
    field->playSound();
    // The 0.2 s pause must not move the position; 0.1 s allows for the backend's timing.
    EXPECT_NEAR(field->getSoundPlayer()->position(), stoppedAt, 0.1);
    field->stopSound();
}
