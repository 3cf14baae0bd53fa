#pragma once
// A sound opened from a file (WAV, AIFF, FLAC, Ogg/Vorbis and the other formats libsndfile reads),
// decoded whole into one OpenAL buffer that any number of players can share.
// Decoding works without an audio device (the file is still checked); the sound then has no buffer.

#include <cstdint>
#include <memory>

#include "platform/FolderItem.h"
#include "platform/Ref.h"

class AudioDevice;

class Movie {
  public:
    // The file's sound, or nil when the file is missing or is not a sound that can be decoded
    // (an empty sound counts as not decodable: there is nothing to play).
    static Ref<Movie> open(const FolderItem& file);

    ~Movie();
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    double duration() const { return static_cast<double>(frames_) / sampleRate_; }
    int64_t frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    // The OpenAL buffer; 0 when there is no audio device.
    unsigned int buffer() const { return buffer_; }

  private:
    Movie(std::shared_ptr<AudioDevice> device, unsigned int buffer, int64_t frames, int sampleRate);

    std::shared_ptr<AudioDevice> device_;
    unsigned int buffer_;
    int64_t frames_;
    int sampleRate_;
};
