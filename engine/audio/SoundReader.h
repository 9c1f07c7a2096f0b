#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>

namespace Engine {

/// A sound file that is missing, unreadable or too long. The message names the file.
class SoundError : public std::runtime_error {
public:
    SoundError(const std::filesystem::path& file, std::string_view reason);
};

/// The layout of decoded sound. A frame is one sample of each channel.
struct SoundFormat {
    int framesPerSecond = 0;
    int channels = 0; ///< 1 or 2.
};

/// A decoder that can mix down as it goes is faster so. `SoundReader::Format` tells whether it
/// does.
enum class Channels { AsRecorded, PreferMono };

class SoundCodec;

/// Decodes an Ogg, WAV or mp3 file from start to end, a block at a time, on any thread.
///
/// The file may be the player's own, so nothing in it is trusted: the path is only ever opened as
/// a local regular file, and a damaged or cut file simply ends where its decoding ends.
class SoundReader {
public:
    static constexpr int MaxSeconds = 30 * 60;
    /// A good number of samples to ask for at a time.
    static constexpr std::size_t BlockSamples = 8192;

    /// Throws `SoundError`.
    explicit SoundReader(std::filesystem::path file, Channels channels = Channels::AsRecorded);
    ~SoundReader();

    SoundFormat Format() const { return _format; }

    /// The length that the file claims, or 0. Good for files that we made; for any other,
    /// read to the end and ask `FramesRead`.
    std::int64_t DeclaredFrames() const;
    std::int64_t FramesRead() const { return _framesRead; }

    /// Decodes into `buffer` and returns the filled part: whole frames, channels interleaved,
    /// empty at the end. Throws `SoundError` once the sound passes `MaxSeconds`.
    std::span<const float> Read(std::span<float> buffer);
    /// Throws `SoundError` when the file has been written to or cut since it was opened: what was
    /// read then belongs to neither version of it.
    void RequireUnchanged() const;

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);

    std::filesystem::path _file;
    Stamp _stamp;
    std::unique_ptr<SoundCodec> _codec;
    SoundFormat _format;
    std::int64_t _framesRead = 0;
};

} // namespace Engine
