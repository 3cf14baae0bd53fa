/*
 * Opens the default OpenAL device and makes a context current. On failure both stay null, so the
 * object reports itself unavailable.
 */
#include "platform/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

AudioDevice::AudioDevice() {
    device_ = alcOpenDevice(nullptr);
    if (device_ == nullptr) {
        return;
    }
    context_ = alcCreateContext(device_, nullptr);
    // If the context exists but can't be made current, it is destroyed and the device closed as
    // well, so isAvailable() stays false.
    if (context_ == nullptr || alcMakeContextCurrent(context_) == ALC_FALSE) {
        if (context_ != nullptr) {
            alcDestroyContext(context_);
            context_ = nullptr;
        }
        alcCloseDevice(device_);
        device_ = nullptr;
    }
}

AudioDevice::~AudioDevice() {
    if (context_ != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
    }
}

std::shared_ptr<AudioDevice> AudioDevice::shared() {
    // Held until exit; sound objects that outlive it at exit keep their own reference.
    static const std::shared_ptr<AudioDevice> device(new AudioDevice());
    return device;
}

bool AudioDevice::takeUnavailableReport() {
    // Repeated calls return false, and so does any call while a device is available.
    if (isAvailable() || unavailableReported_) {
        return false;
    }
    unavailableReported_ = true;
    return true;
}
