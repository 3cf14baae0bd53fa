/*
 * Drives one OpenAL source. Each setter stores its value in a member and passes it to OpenAL only
 * when a source exists, so the constructor can apply the stored defaults, and a player without a
 * device still reads back what it was given. state() is the one query of the source and reports
 * AL_INITIAL when there is none, which turns play, stop and position into quiet no-ops.
 * pendingPosition_ holds the positions that OpenAL does not keep before the source starts.
 */
#include "platform/MoviePlayer.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/AudioDevice.h"

namespace {

// Examples: 128 gives 0.5, 300 gives 1.0, -5 gives 0.
float gainOf(int32_t volume) {
    return static_cast<float>(std::clamp(volume, 0, MoviePlayer::kFullVolume)) / MoviePlayer::kFullVolume;
}

float pitchOf(double rate) {
    // Written as a negation so that NaN, for which every comparison is false, also gives the
    // minimum. Example: 100 gives 64.
    if (!(rate > MoviePlayer::kMinimumRate)) {
        return static_cast<float>(MoviePlayer::kMinimumRate);
    }
    return static_cast<float>(std::min(rate, MoviePlayer::kMaximumRate));
}

}  // namespace

// Without a device, or when alGenSources fails, source_ stays 0 and every later call skips OpenAL.
MoviePlayer::MoviePlayer() : device_(AudioDevice::shared()) {
    if (!device_->isAvailable()) {
        return;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return;
    }
    source_ = source;
    // Heard as it is, wherever the listener is: the caller sets the volume and the rate itself.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    // Applies the defaults from the member initializers, so a fresh player matches its getters.
    alSourcei(source_, AL_LOOPING, looping_ ? AL_TRUE : AL_FALSE);
    alSourcef(source_, AL_GAIN, gainOf(volume_));
    alSourcef(source_, AL_PITCH, pitchOf(rate_));
}

MoviePlayer::~MoviePlayer() {
    if (hasSource()) {
        alSourceStop(source_);
        // Detaches the buffer before the source is deleted; movie_ is released only after this
        // body runs.
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
}

bool MoviePlayer::isAudioAvailable() {
    return AudioDevice::shared()->isAvailable();
}

bool MoviePlayer::takeSoundOffReport() {
    return AudioDevice::shared()->takeUnavailableReport();
}

void MoviePlayer::setMovie(Ref<Movie> movie) {
    if (hasSource()) {
        // The old sound's buffer is let go of before the old sound can be deleted.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, movie ? static_cast<ALint>(movie->buffer()) : 0);
        // Rewinding returns the source to AL_INITIAL, so position() reads pendingPosition_ again.
        alSourceRewind(source_);
    }
    movie_ = std::move(movie);
    pendingPosition_ = 0.0;
}

void MoviePlayer::setLooping(bool looping) {
    looping_ = looping;
    if (hasSource()) {
        alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    }
}

void MoviePlayer::setVolume(int32_t volume) {
    volume_ = volume;
    if (hasSource()) {
        alSourcef(source_, AL_GAIN, gainOf(volume));
    }
}

void MoviePlayer::setPosition(double seconds) {
    if (!movie_) {
        return;
    }
    // Example: 1.5 s at 44100 Hz gives frame 66150.
    const double wanted = std::floor(seconds * movie_->sampleRate());
    const int64_t lastFrame = movie_->frames() - 1;
    int64_t frame = 0;  // also for NaN
    // NaN fails both tests and keeps frame 0. Example: 2 s on a 1 s sound at 44100 Hz gives frame
    // 44099.
    if (wanted >= static_cast<double>(lastFrame)) {
        frame = lastFrame;
    } else if (wanted > 0.0) {
        frame = static_cast<int64_t>(wanted);
    }
    // Stored as the chosen frame's exact time, so position() reads back the value after rounding
    // down.
    pendingPosition_ = static_cast<double>(frame) / movie_->sampleRate();
    if (hasSource() && movie_->buffer() != 0) {
        // Applied at once while playing or paused, else at the next Play.
        alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }
}

double MoviePlayer::position() const {
    // Only a playing or paused source holds a meaningful offset. Reaching either state takes
    // play() with a sound, and setMovie rewinds, so movie_ is set below.
    const int current = state();
    if (current != AL_PLAYING && current != AL_PAUSED) {
        return pendingPosition_;
    }
    ALint frame = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &frame);
    return static_cast<double>(frame) / movie_->sampleRate();
}

void MoviePlayer::setRate(double rate) {
    rate_ = rate;
    if (hasSource()) {
        alSourcef(source_, AL_PITCH, pitchOf(rate));
    }
}

void MoviePlayer::play() {
    // Also returns while playing, so a second play does not restart the sound from the start.
    if (!hasSource() || !movie_ || movie_->buffer() == 0 || state() == AL_PLAYING) {
        return;
    }
    alSourcePlay(source_);
    // OpenAL has taken the position; after the sound ends on its own it starts again from 0.
    pendingPosition_ = 0.0;
}

void MoviePlayer::stop() {
    // Only a playing source is paused; on a stopped or initial source, stop leaves the state and
    // pendingPosition_ as they are.
    if (state() == AL_PLAYING) {
        alSourcePause(source_);
    }
}

bool MoviePlayer::isPlaying() const {
    return state() == AL_PLAYING;
}

int MoviePlayer::state() const {
    // Without a source this reports AL_INITIAL, so callers need no separate source check.
    if (!hasSource()) {
        return AL_INITIAL;
    }
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}
