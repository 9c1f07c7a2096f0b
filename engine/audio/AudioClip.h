#pragma once

#include "engine/content/Asset.h"

#include <filesystem>
#include <memory>

namespace Engine {

struct ContentFile;
class SoundBuffer;

/// A sound file of known length. It is decoded only when it is to be heard: a short one at once
/// and for good, a long one on another thread and for as long as a source holds it.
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

    /// Null while nothing is mixed.
    std::shared_ptr<SoundBuffer> Buffer();

    std::filesystem::path _file;
    double _seconds;
    std::weak_ptr<SoundBuffer> _buffer;
    std::shared_ptr<SoundBuffer> _keptBuffer;
};

} // namespace Engine
