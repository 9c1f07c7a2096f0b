#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioDevice;

/// Records what a player would hear. On a virtual clock nothing is otherwise decoded or mixed.
/// Make it before anything plays, and only one in a run.
class AudioCapture {
public:
    static constexpr int SamplesPerSecond = 48'000;

    AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    ~AudioCapture();

    /// The mix in mono, from the last call, or the capture's start, up to this frame.
    std::vector<float> TakeSamples();

private:
    std::shared_ptr<AudioDevice> _device;
};

} // namespace Engine
