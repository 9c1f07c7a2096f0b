/*
 * Starts the recording device, shares its ownership while alive and hands over the mixed samples.
 */
#include "engine/audio/AudioCapture.h"

#include "engine/audio/AudioDevice.h"

namespace Engine {

AudioCapture::AudioCapture() : _device(AudioDevice::StartRecording(SamplesPerSecond)) {}

AudioCapture::~AudioCapture() = default;

std::vector<float> AudioCapture::TakeSamples()
{
    return _device->TakeRecording();
}

} // namespace Engine
