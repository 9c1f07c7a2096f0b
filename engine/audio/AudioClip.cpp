#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundReader.h"
#include "engine/content/Content.h"

namespace Engine {
namespace {

/// Up to this length, decoding takes a small part of a frame.
constexpr double ShortSeconds = 4;

std::vector<std::unique_ptr<AudioClip>>& RunTimeClips()
{
    static std::vector<std::unique_ptr<AudioClip>> clips;
    return clips;
}

} // namespace

void AudioClip::Import(ContentFile& file)
{
    const SoundReader reader(file.diskPath);
    const double frames = reader.DeclaredFrames();
    if (frames <= 0)
        throw std::runtime_error("the sound is empty or cut short");
    file.Add(std::make_unique<AudioClip>(file.diskPath, frames / reader.Format().framesPerSecond));
}

AudioClip* AudioClip::Create(std::filesystem::path file, double seconds)
{
    return RunTimeClips().emplace_back(std::make_unique<AudioClip>(std::move(file), seconds)).get();
}

AudioClip::AudioClip(std::filesystem::path file, double seconds)
    : _file(std::move(file)), _seconds(seconds)
{
    ENGINE_ASSERT(seconds > 0);
}

void AudioClip::Destroy()
{
    std::erase_if(RunTimeClips(), [this](const auto& clip) { return clip.get() == this; });
}

std::shared_ptr<SoundBuffer> AudioClip::Buffer()
{
    std::shared_ptr<SoundBuffer> buffer = _buffer.lock();
    const std::shared_ptr<AudioDevice> device = AudioDevice::Current();
    if (buffer || !device)
        return buffer;

    using enum SoundBuffer::Decoding;
    const bool isShort = _seconds <= ShortSeconds;
    buffer = std::make_shared<SoundBuffer>(device, _file, isShort ? Now : InBackground);
    _buffer = buffer;
    if (isShort)
        _keptBuffer = buffer;
    return buffer;
}

} // namespace Engine
