/*
 * Opens an OpenAL device and context, either on the sound card or as a loopback that mixes only on
 * request, and holds them until the last shared owner lets go. Current picks by the clock: on a
 * virtual one it returns the live recording or null. StartRecording sets the zero point from which
 * RecordUpToNow counts the samples that are due.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/SoundSystemLog.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine {
namespace {

// Weak, so a recording ends with its last owner and another can then start.
std::weak_ptr<AudioDevice> recorder;

} // namespace

struct AudioDevice::Handles {
    /// Takes over the device, which may be null. Null when it cannot be used.
    static std::unique_ptr<Handles> Activate(ALCdevice* device, const ALCint* attributes)
    {
        if (!device)
            return nullptr;
        auto handles = std::make_unique<Handles>();
        handles->device.reset(device);
        handles->context.reset(alcCreateContext(device, attributes));
        const bool isActive = handles->context && alcMakeContextCurrent(handles->context.get());
        return isActive ? std::move(handles) : nullptr;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    // Declared after the device, so it is destroyed first: a device may be closed only once its
    // contexts are gone.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

AudioDevice::~AudioDevice()
{
    // Runs before _handles is destroyed, because a context must not be current when it is
    // destroyed.
    alcMakeContextCurrent(nullptr);
}

std::shared_ptr<AudioDevice> AudioDevice::Current()
{
    if (Clock::IsVirtual())
        return recorder.lock();

    // Tried once: a failure is kept as null and logged a single time.
    static const std::shared_ptr<AudioDevice> soundCard = []() -> std::shared_ptr<AudioDevice> {
        // Mixing often keeps the delay between a tap and its sound short.
        constexpr ALCint MixesPerSecond = 100;
        constexpr std::array<ALCint, 5> Attributes{ALC_REFRESH, MixesPerSecond, ALC_HRTF_SOFT,
                                                   ALC_FALSE, 0};
        SilenceSoundSystem();
        if (auto handles = Handles::Activate(alcOpenDevice(nullptr), Attributes.data()))
            return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
        Log::Error("No sound card could be opened: the game runs silently.");
        return nullptr;
    }();
    return soundCard;
}

std::shared_ptr<AudioDevice> AudioDevice::StartRecording(int samplesPerSecond)
{
    ENGINE_ASSERT(Clock::IsVirtual() && recorder.expired());
    // RecordUpToNow takes the mix as pairs of floats, so this format and its array must agree.
    const std::array<ALCint, 9> attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   samplesPerSecond,
        ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    auto handles = Handles::Activate(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
    ENGINE_ASSERT(handles != nullptr);

    const std::shared_ptr<AudioDevice> device(new AudioDevice(std::move(handles)));
    device->_recordingRate = samplesPerSecond;
    device->_recordingStart = Clock::ExactRealTime();
    recorder = device;
    return device;
}

void AudioDevice::RecordUpToNow()
{
    const std::shared_ptr<AudioDevice> device = recorder.lock();
    if (!device)
        return;
    const double seconds = Clock::ExactRealTime() - device->_recordingStart;
    // Counted from the start, so rounding does not add up: 0.5 s at 48,000 makes 24,000, and with
    // 23,200 already recorded 800 are due.
    const int due = std::llround(seconds * device->_recordingRate) - device->_samplesRecorded;
    if (due <= 0)
        return;

    std::vector<std::array<float, 2>> stereo(due);
    alcRenderSamplesSOFT(device->_handles->device.get(), stereo.data(), due);
    for (const auto [left, right] : stereo)
        device->_recording.push_back((left + right) / 2);
    device->_samplesRecorded += due;
}

} // namespace Engine
