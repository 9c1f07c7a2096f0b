/*
 * Finds a song in the game's content, and re-encodes a sound file as mp3 by reading it in blocks
 * of float samples that go straight to libsndfile.
 */
#include "tools/bench/SongFile.h"

#include "engine/audio/SoundReader.h"
#include "engine/content/Content.h"

#include <memory>
#include <sndfile.h>
#include <vector>

namespace DevTool {

const Engine::AudioClip& ShippedSong()
{
    const auto* song = Engine::Content::Find<Engine::AudioClip>("Music/song01");
    if (!song)
        throw std::runtime_error("The content has no Music/song01 to analyse.");
    return *song;
}

void CopyAsMp3(const std::filesystem::path& from, const std::filesystem::path& to)
{
    Engine::SoundReader reader(from);
    // Rate and channels are the source's own, so the samples need no conversion.
    SF_INFO format{.samplerate = reader.Format().framesPerSecond,
                   .channels = reader.Format().channels,
                   .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> mp3(sf_open(to.c_str(), SFM_WRITE, &format),
                                                            &sf_close);
    // Without a handle, sf_strerror(nullptr) describes the latest failure to open.
    if (!mp3)
        throw Engine::SoundError(to, sf_strerror(nullptr));
    std::vector<float> buffer(Engine::SoundReader::BlockSamples);
    // An empty block marks the end. The size counts single samples over all channels, as
    // sf_write_float expects.
    for (auto block = reader.Read(buffer); !block.empty(); block = reader.Read(buffer))
        sf_write_float(mp3.get(), block.data(), block.size());
}

} // namespace DevTool
