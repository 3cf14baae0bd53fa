#pragma once
// The one OpenAL device and context of the run, opened on first use and closed when the last user
// lets go of it (at exit). When no device can be opened (no sound card, no sound server) it stays
// unavailable for the whole run: the sound classes then accept every call and play nothing.
// Provides: availability, a one-shot "tell the user" flag. Leaves out: device choice, capture,
// recovering a device that disappears while running.

#include <AL/alc.h>

#include <memory>

class AudioDevice {
  public:
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device of the run, opened by the first call. Holders keep it open.
    static std::shared_ptr<AudioDevice> shared();

    bool isAvailable() const { return context_ != nullptr; }

    // True exactly once per run, and only when there is no device: the caller then tells the user once
    // that sound is off.
    bool takeUnavailableReport();

  private:
    AudioDevice();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool unavailableReported_ = false;
};
