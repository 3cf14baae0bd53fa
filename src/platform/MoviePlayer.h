#pragma once
// A sound player: one OpenAL source that holds one sound (a Movie) or none, loops or not, and takes a
// volume, a playback rate and a position. Stop pauses: the next Play resumes where it stopped.
// Every operation is accepted in every state (no sound, stopped, no audio device) and never fails;
// without a sound or a device the player stays silent and keeps the values it was given.
// Leaves out: 3D placement, streaming, more than one sound at a time.

#include <cstdint>
#include <memory>

#include "platform/Movie.h"
#include "platform/Ref.h"

class AudioDevice;

class MoviePlayer {
  public:
    // Volume: 256 is full volume, 0 or less is silence, more than 256 is full volume.
    static constexpr int32_t kFullVolume = 256;
    // Rates are kept inside these limits (0 or less, and NaN, give the minimum): OpenAL needs a
    // positive, finite pitch.
    static constexpr double kMinimumRate = 0.01;
    static constexpr double kMaximumRate = 64.0;

    MoviePlayer();
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // Whether sound can be heard at all in this run (opens the audio device on first use).
    static bool isAudioAvailable();
    // True exactly once per run when there is no audio device, so that the caller says so once.
    static bool takeSoundOffReport();

    // Puts a sound (or nil: none) in the player, stopped at its start. Looping, volume and rate stay.
    void setMovie(Ref<Movie> movie);
    const Ref<Movie>& movie() const { return movie_; }

    void setLooping(bool looping);
    bool looping() const { return looping_; }

    // The volume as given (the gain heard is max(0, min(volume, 256)) / 256).
    void setVolume(int32_t volume);
    int32_t volume() const { return volume_; }

    // Seconds from the start of the sound; 0 rewinds. Negative or NaN gives 0, past the end gives the
    // last frame. Ignored without a sound.
    void setPosition(double seconds);
    double position() const;

    // A factor on speed and pitch; 1 is normal. The rate as given is read back.
    void setRate(double rate);
    double rate() const { return rate_; }

    // Plays from the current position; does nothing while already playing or without a sound.
    void play();
    // Pauses where it is.
    void stop();
    bool isPlaying() const;

  private:
    bool hasSource() const { return source_ != 0; }
    int state() const;

    std::shared_ptr<AudioDevice> device_;
    unsigned int source_ = 0;
    Ref<Movie> movie_;
    bool looping_ = false;
    int32_t volume_ = kFullVolume;
    double rate_ = 1.0;
    // Where the next Play starts when the source is not paused (OpenAL reads 0 for a position set on
    // a source that has not started).
    double pendingPosition_ = 0.0;
};
