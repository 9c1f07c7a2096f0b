#include "engine/audio/SoundBuffer.h"

#include "engine/audio/SoundReader.h"
#include "engine/base/Log.h"

#include <AL/al.h>

namespace Engine {
namespace {

/// Always in stereo, which the mixer sends straight to the speakers without placing it in space.
std::vector<std::int16_t> ReadStereo(SoundReader& reader, const std::stop_token& stop)
{
    constexpr float FullScale = 32767;
    const int copies = 2 / reader.Format().channels;
    std::vector<std::int16_t> samples;
    // Growing by doubling would hold half as much again while it copies; a declared length that
    // proves wrong only costs that growth.
    const std::int64_t mostFrames =
        std::int64_t{SoundReader::MaxSeconds} * reader.Format().framesPerSecond;
    samples.reserve(
        static_cast<std::size_t>(std::clamp<std::int64_t>(reader.DeclaredFrames(), 0, mostFrames)) *
        2);
    std::vector<float> buffer(SoundReader::BlockSamples);
    for (auto block = reader.Read(buffer); !block.empty(); block = reader.Read(buffer)) {
        if (stop.stop_requested())
            return {};
        for (const float sample : block)
            for (int copy = 0; copy < copies; ++copy)
                samples.push_back(static_cast<std::int16_t>(sample * FullScale));
    }
    return samples;
}

} // namespace

SoundBuffer::SoundBuffer(std::shared_ptr<AudioDevice> device, std::filesystem::path file,
                         Decoding decoding)
{
    if (decoding == Decoding::Now)
        _name = Decode(device, file, {});
    else
        _job.emplace([=](std::stop_token stop) { return Decode(device, file, stop); });
}

bool SoundBuffer::IsReady()
{
    if (_job && (Clock::IsVirtual() || _job->IsDone())) {
        _name = _job->Take();
        _job.reset();
    }
    return !_job;
}

SoundBuffer::OwnedName SoundBuffer::Decode(std::shared_ptr<AudioDevice> device,
                                           const std::filesystem::path& file, std::stop_token stop)
try {
    SoundReader reader(file);
    const std::vector<std::int16_t> samples = ReadStereo(reader, stop);
    if (samples.empty())
        return nullptr;

    const auto name = new ALuint(0);
    alGenBuffers(1, name);
    alBufferData(*name, AL_FORMAT_STEREO16, samples.data(), std::span(samples).size_bytes(),
                 reader.Format().framesPerSecond);
    return OwnedName(name, [device](const ALuint* owned) {
        alDeleteBuffers(1, owned);
        delete owned;
    });
} catch (const SoundError& error) {
    Log::Error(error.what());
    return nullptr;
}

} // namespace Engine
