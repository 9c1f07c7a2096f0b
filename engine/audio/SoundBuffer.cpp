/*
 * Decodes a whole file into 16-bit stereo and uploads it as one OpenAL buffer, whose name a shared
 * pointer owns. A file that fails to decode or holds no samples leaves that pointer null.
 */
#include "engine/audio/SoundBuffer.h"

#include "engine/audio/SoundReader.h"
#include "engine/base/Log.h"

#include <AL/al.h>

namespace Engine {

void AppendStereo(std::span<const float> samples, int channels, std::vector<std::int16_t>& stereo)
{
    constexpr float FullScale = 32767;
    // Mono writes each sample twice, stereo once; 0.5 becomes 16383. Samples must lie within -1
    // and 1, as SoundReader leaves them, to fit 16 bits.
    const int copies = 2 / channels;
    for (const float sample : samples)
        for (int copy = 0; copy < copies; ++copy)
            stereo.push_back(static_cast<std::int16_t>(sample * FullScale));
}

SoundBuffer::SoundBuffer(std::shared_ptr<AudioDevice> device, const std::filesystem::path& file)
    : _name(Decode(std::move(device), file))
{}

SoundBuffer::OwnedName SoundBuffer::Decode(std::shared_ptr<AudioDevice> device,
                                           const std::filesystem::path& file)
try {
    SoundReader reader(file);
    std::vector<std::int16_t> samples;
    std::vector<float> block(SoundReader::BlockSamples);
    for (auto read = reader.Read(block); !read.empty(); read = reader.Read(block))
        AppendStereo(read, reader.Format().channels, samples);
    if (samples.empty())
        return nullptr;

    const auto name = new ALuint(0);
    alGenBuffers(1, name);
    alBufferData(*name, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()),
                 reader.Format().framesPerSecond);
    // The deleter holds the device, so the mixer is still open when the buffer is deleted.
    return OwnedName(name, [device = std::move(device)](const ALuint* owned) {
        alDeleteBuffers(1, owned);
        delete owned;
    });
} catch (const SoundError& error) {
    Log::Error(error.what());
    return nullptr;
}

} // namespace Engine
