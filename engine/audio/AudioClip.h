#pragma once

#include "engine/content/Asset.h"

#include <filesystem>
#include <memory>

namespace Engine {

struct ContentFile;
class SoundBuffer;

/// A sound file of known length. It is decoded only when it is to be heard: a short one at once
/// and for good, a long one a piece at a time, as each source plays it.
/// Content makes clips of its ".ogg" and ".wav" files, and AudioClipLoad of any other file.
class AudioClip final : public Asset {
public:
    static void Import(ContentFile& file);
    /// A clip without a name, which lives until Destroy is called.
    static AudioClip* Create(std::filesystem::path file, double seconds);

    AudioClip(std::filesystem::path file, double seconds);

    const std::filesystem::path& File() const { return _file; }
    /// In seconds.
    float Length() const { return static_cast<float>(_seconds); }
    double ExactLength() const { return _seconds; }

    /// Frees a clip made at run time, at once; sources that play it stop. Content keeps its own.
    void Destroy();

private:
    friend class Voice;

    bool IsStreamed() const;
    /// The whole of a short clip; null while nothing is mixed, and for a streamed one.
    std::shared_ptr<SoundBuffer> Buffer();

    std::filesystem::path _file;
    double _seconds;
    std::shared_ptr<SoundBuffer> _buffer;
};

} // namespace Engine
