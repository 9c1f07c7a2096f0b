#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class AudioDevice;

/// Adds decoded samples in the mixer's form: always in stereo, which it sends straight to the
/// speakers without placing them in space.
void AppendStereo(std::span<const float> samples, int channels, std::vector<std::int16_t>& stereo);

/// A short sound file decoded whole into the mixer's memory. Internal to the audio system; long
/// ones are streamed.
class SoundBuffer {
public:
    SoundBuffer(std::shared_ptr<AudioDevice> device, const std::filesystem::path& file);

    /// The mixer's name for it; 0 when the file could not be decoded, which is logged.
    unsigned Name() const { return _name ? *_name : 0; }

private:
    /// Frees the mixer's buffer along with itself, on whichever thread that happens.
    using OwnedName = std::shared_ptr<const unsigned>;

    static OwnedName Decode(std::shared_ptr<AudioDevice> device, const std::filesystem::path& file);

    OwnedName _name;
};

} // namespace Engine
