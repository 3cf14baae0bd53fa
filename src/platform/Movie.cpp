/*
 * Decodes a sound file with libsndfile into interleaved 16-bit samples, mono or stereo, and
 * uploads them into one OpenAL buffer. open runs decode, then upload, and wraps the result. Each
 * Movie holds the shared audio device, and since members outlive the destructor body, the device
 * is still held when the buffer is deleted.
 */
#include "platform/Movie.h"

#include <AL/al.h>
#include <sndfile.h>

#include <climits>
#include <optional>
#include <vector>

#include "platform/AudioDevice.h"

namespace {

// Frames read per libsndfile call; the read buffer holds kBlockFrames times the file's channel
// count shorts.
constexpr sf_count_t kBlockFrames = 8192;
// OpenAL takes the buffer size as an int.
constexpr size_t kMaximumSamples = INT_MAX / sizeof(int16_t);

// Interleaved samples; channels is only ever 1 or 2, so frames() divides evenly.
struct Samples {
    std::vector<int16_t> data;
    int channels = 1;
    int sampleRate = 0;

    int64_t frames() const { return static_cast<int64_t>(data.size()) / channels; }
};

// Closes the file on every return path of decode.
struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// Mono and stereo stay as they are; more channels are mixed down to mono.
void append(Samples& samples, const std::vector<int16_t>& block, sf_count_t frames, int fileChannels) {
    // Same channel count: the interleaved block is copied as it is. For stereo that is frames × 2
    // shorts.
    if (fileChannels == samples.channels) {
        samples.data.insert(samples.data.end(), block.begin(), block.begin() + frames * fileChannels);
        return;
    }
    // Each frame is averaged over its channels. For example, 4 channels reading 100, 200, 300 and
    // 400 sum to 1000, which gives 250.
    for (sf_count_t frame = 0; frame < frames; ++frame) {
        int sum = 0;
        for (int channel = 0; channel < fileChannels; ++channel) {
            sum += block[frame * fileChannels + channel];
        }
        samples.data.push_back(static_cast<int16_t>(sum / fileChannels));
    }
}

// Reads block by block: a header that lies about the length cannot make us reserve a huge buffer.
std::optional<Samples> decode(const std::filesystem::path& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, FileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    // Non-positive channels or rate are refused here, which also keeps frames() and
    // Movie::duration from dividing by zero.
    if (!file || info.channels <= 0 || info.samplerate <= 0) {
        return std::nullopt;
    }
    // Float samples beyond full scale are clipped instead of wrapping around.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    Samples samples;
    // A file with 1 channel, or more than 2, gives 1.
    samples.channels = info.channels == 2 ? 2 : 1;
    samples.sampleRate = info.samplerate;
    // Sized by the file's own channel count, because sf_readf_short writes frames × file channels
    // shorts.
    std::vector<int16_t> block(static_cast<size_t>(kBlockFrames * info.channels));
    for (;;) {
        const sf_count_t frames = sf_readf_short(file.get(), block.data(), kBlockFrames);
        // 0 at the end of the file; a negative count also ends the reading.
        if (frames <= 0) {
            break;
        }
        // Checked before appending; a sound longer than kMaximumSamples fails as a whole rather
        // than being cut short.
        if (samples.data.size() + static_cast<size_t>(frames * samples.channels) > kMaximumSamples) {
            return std::nullopt;
        }
        append(samples, block, frames, info.channels);
    }
    if (samples.data.empty()) {
        return std::nullopt;
    }
    return samples;
}

// 0 when the buffer cannot be made (no device, or OpenAL is out of memory).
unsigned int upload(const AudioDevice& device, const Samples& samples) {
    if (!device.isAvailable()) {
        return 0;
    }
    // Clears any earlier error, so the check below sees only alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data.data(),
                 static_cast<ALsizei>(samples.data.size() * sizeof(int16_t)), samples.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // The buffer is deleted on failure, so a failed upload leaves nothing allocated.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

}  // namespace

Ref<Movie> Movie::open(const FolderItem& file) {
    const std::optional<Samples> samples = decode(file.path());
    if (!samples) {
        return nullptr;
    }
    std::shared_ptr<AudioDevice> device = AudioDevice::shared();
    const unsigned int buffer = upload(*device, *samples);
    // A 0 buffer with a device means the upload failed, so open gives nil. Without a device, the
    // decoded sound is still returned with buffer 0.
    if (buffer == 0 && device->isAvailable()) {
        return nullptr;
    }
    return Ref<Movie>(
        std::shared_ptr<Movie>(new Movie(std::move(device), buffer, samples->frames(), samples->sampleRate)));
}

Movie::Movie(std::shared_ptr<AudioDevice> device, unsigned int buffer, int64_t frames, int sampleRate)
    : device_(std::move(device)), buffer_(buffer), frames_(frames), sampleRate_(sampleRate) {}

Movie::~Movie() {
    // 0 means no buffer was made, so there is nothing to delete.
    if (buffer_ != 0) {
        alDeleteBuffers(1, &buffer_);
    }
}
