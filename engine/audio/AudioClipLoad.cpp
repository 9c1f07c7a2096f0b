/*
 * Decodes a file to its end in a background job to learn its length, from which TakeClip then
 * makes the clip.
 */
#include "engine/audio/AudioClipLoad.h"

#include "engine/audio/SoundReader.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

double DecodedSeconds(const std::filesystem::path& file, const std::stop_token& stop)
{
    SoundReader reader(file, Channels::PreferMono);
    std::vector<float> buffer(SoundReader::BlockSamples);
    // An empty read is the end of the file; a stop request ends the count early.
    while (!stop.stop_requested() && !reader.Read(buffer).empty()) {
    }
    if (reader.FramesRead() == 0)
        throw SoundError(file, "holds no sound");
    return static_cast<double>(reader.FramesRead()) / reader.Format().framesPerSecond;
}

} // namespace

// The job may move the path away because _file, declared first, has already copied it.
AudioClipLoad::AudioClipLoad(std::filesystem::path file)
    : _file(file), _seconds([file = std::move(file)](const std::stop_token& stop) {
          return DecodedSeconds(file, stop);
      })
{}

AudioClip* AudioClipLoad::TakeClip()
{
    try {
        return AudioClip::Create(_file, _seconds.Take());
    } catch (const SoundError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

} // namespace Engine
