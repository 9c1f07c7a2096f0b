#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// Where sound is mixed: the sound card, or a recording that the engine's clock drives.
/// Internal to the audio system, whose buffers and voices keep it open.
class AudioDevice {
public:
    /// Opens the sound card on first use. Null without one, and on a virtual clock, unless a
    /// recording is being made: voices then only count time.
    static std::shared_ptr<AudioDevice> Current();
    static std::shared_ptr<AudioDevice> StartRecording(int samplesPerSecond);
    /// For the frame loop: mixes a recording up to the present, before this frame's sounds start.
    static void RecordUpToNow();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    std::vector<float> TakeRecording() { return std::exchange(_recording, {}); }

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
    int _recordingRate = 0;
    double _recordingStart = 0;
    std::int64_t _samplesRecorded = 0;
    std::vector<float> _recording;
};

} // namespace Engine
