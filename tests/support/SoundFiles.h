#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace Testing {

/// Writes mono samples to every channel, in the format of the extension: ".wav", ".ogg" or ".mp3".
void WriteSound(const std::filesystem::path& file, std::span<const float> samples,
                int samplesPerSecond, int channels = 1);

/// A sine wave of 440 Hz.
std::vector<float> Tone(float seconds, int samplesPerSecond, float amplitude = 0.5f);

/// White noise, the same at every call.
std::vector<float> Noise(float seconds, int samplesPerSecond, float amplitude = 0.5f);

} // namespace Testing
