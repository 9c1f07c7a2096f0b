#pragma once

#include "engine/base/BackgroundJob.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

class AudioDevice;

/// A sound file decoded into the mixer's memory. Internal to the audio system.
class SoundBuffer {
public:
    enum class Decoding { Now, InBackground };

    SoundBuffer(std::shared_ptr<AudioDevice> device, std::filesystem::path file, Decoding decoding);

    /// False while it is being decoded. A virtual clock waits for that instead.
    bool IsReady();
    /// The mixer's name for it, once ready; 0 when the file could not be decoded, which is logged.
    unsigned Name() const { return _name ? *_name : 0; }

private:
    /// Frees the mixer's buffer along with itself, on whichever thread that happens.
    using OwnedName = std::shared_ptr<const unsigned>;

    static OwnedName Decode(std::shared_ptr<AudioDevice> device, const std::filesystem::path& file,
                            std::stop_token stop);

    OwnedName _name;
    std::optional<BackgroundJob<OwnedName>> _job;
};

} // namespace Engine
