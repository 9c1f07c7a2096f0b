/*
 * Generates mono test signals and encodes them through libsndfile. Tone and Noise return samples
 * that WriteSound can take directly, provided that both get the same sample rate.
 */
#include "tests/support/SoundFiles.h"

#include "engine/base/Random.h"

#include <sndfile.h>

#include <numbers>

namespace Testing {

void WriteSound(const std::filesystem::path& file, std::span<const float> samples,
                int samplesPerSecond, int channels)
{
    // Extensions match exactly: at() throws for any other, ".WAV" included.
    const std::map<std::filesystem::path, int> formats{
        {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}};
    SF_INFO info{.samplerate = samplesPerSecond,
                 .channels = channels,
                 .format = formats.at(file.extension())};
    std::filesystem::create_directories(file.parent_path());
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    // On failure this marks the test as failed and returns from WriteSound only; the caller
    // carries on.
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);

    constexpr std::size_t BlockFrames = 4096;
    for (std::size_t start = 0; start < samples.size(); start += BlockFrames) {
        std::vector<float> block;
        // The last block may be shorter: 10000 samples go out as 4096, 4096 and 1808. Each sample
        // is repeated for every channel, so in stereo 0.2, 0.5 becomes 0.2, 0.2, 0.5, 0.5.
        for (float sample : samples.subspan(start, std::min(BlockFrames, samples.size() - start)))
            block.insert(block.end(), channels, std::clamp(sample, -1.0f, 1.0f));
        // sf_write_float counts single values, not frames, so the size includes all channels.
        sf_write_float(sound, block.data(), block.size());
    }
    sf_close(sound);
}

std::vector<float> Tone(float seconds, int samplesPerSecond, float amplitude)
{
    std::vector<float> samples(std::lround(seconds * samplesPerSecond));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi * 440 * i / samplesPerSecond);
    return samples;
}

std::vector<float> Noise(float seconds, int samplesPerSecond, float amplitude)
{
    // A local generator with a fixed seed neither depends on the shared one nor advances it.
    Engine::Random random(1);
    std::vector<float> samples(std::lround(seconds * samplesPerSecond));
    std::ranges::generate(samples, [&] { return random.Range(-amplitude, amplitude); });
    return samples;
}

} // namespace Testing
