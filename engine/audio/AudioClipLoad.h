#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/BackgroundJob.h"

namespace Engine {

/// Makes a clip of a file on the device, measuring on another thread how much of it decodes.
/// The path is a plain local path, never an address. Destroying the load abandons it.
///
///     Engine::AudioClipLoad load(path);
///     co_await Engine::Until([&] { return load.IsDone(); });
///     Engine::AudioClip* clip = load.TakeClip();
class AudioClipLoad {
public:
    explicit AudioClipLoad(std::filesystem::path file);

    bool IsDone() const { return _seconds.IsDone(); }

    /// Call it once. The caller destroys the clip. Null, with the reason logged, for a file that is
    /// missing, holds no sound or is absurdly long.
    AudioClip* TakeClip();

private:
    std::filesystem::path _file;
    BackgroundJob<double> _seconds;
};

} // namespace Engine
