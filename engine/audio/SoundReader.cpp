/*
 * Decodes Ogg, WAV and mp3 files to float samples, a block at a time. OpenCodec looks at the first
 * four bytes and picks libsndfile for Ogg and WAV, or mpg123 for the rest; SoundReader then checks
 * the format and passes reads on to that codec. A file that is refused raises a SoundError, whose
 * text starts with the path. The file's size and time are noted on construction, so that
 * RequireUnchanged can tell whether it was altered since.
 */
#include "engine/audio/SoundReader.h"

#include "engine/services/FileSystem.h"

#include <mpg123.h>
#include <sndfile.h>

#include <cstdio>

namespace Engine {

/// One decoding library behind `SoundReader`.
class SoundCodec {
public:
    virtual ~SoundCodec() = default;

    /// Without channels when the file is not of this codec's kind.
    virtual SoundFormat Format() const = 0;
    virtual std::int64_t DeclaredFrames() const = 0;
    /// Returns the number of samples written.
    virtual std::size_t Read(std::span<float> buffer) = 0;
};

namespace {

constexpr int MinFramesPerSecond = 4'000;
constexpr int MaxFramesPerSecond = 96'000;

class ContainerCodec final : public SoundCodec {
public:
    explicit ContainerCodec(const std::filesystem::path& file)
        : _handle(sf_open(file.c_str(), SFM_READ, &_info), &sf_close)
    {}

    SoundFormat Format() const override
    {
        return _handle ? SoundFormat{_info.samplerate, _info.channels} : SoundFormat{};
    }

    std::int64_t DeclaredFrames() const override
    {
        // SF_COUNT_MAX means that the length is unknown, and is passed on as 0, which
        // AudioClip::Import refuses.
        return _info.frames == SF_COUNT_MAX ? 0 : _info.frames;
    }

    std::size_t Read(std::span<float> buffer) override
    {
        return std::max<sf_count_t>(0, sf_read_float(_handle.get(), buffer.data(), buffer.size()));
    }

private:
    // Declared before the handle, because sf_open fills it in and needs it zeroed first.
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _handle;
};

/// libsndfile reads mp3 too, but stops at the length that it guesses from the first frame's bit
/// rate, which can be a small part of the song.
class Mp3Codec final : public SoundCodec {
public:
    Mp3Codec(const std::filesystem::path& file, Channels wanted)
        : _handle(mpg123_new(nullptr, nullptr), &mpg123_delete)
    {
        // Floats are forced because Read hands the buffer over as bytes and counts samples by the
        // size of a float.
        constexpr long Flags = MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2;
        mpg123_param(_handle.get(), MPG123_ADD_FLAGS, Flags, 0);
        if (wanted == Channels::PreferMono)
            mpg123_param(_handle.get(), MPG123_ADD_FLAGS, MPG123_MONO_MIX, 0);
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_open(_handle.get(), file.c_str()) == MPG123_OK &&
            mpg123_getformat(_handle.get(), &rate, &channels, &encoding) == MPG123_OK) {
            // Frames of another format further on are converted to the first one.
            mpg123_format_none(_handle.get());
            mpg123_format(_handle.get(), rate, channels, encoding);
            _format = {static_cast<int>(rate), channels};
        }
    }

    SoundFormat Format() const override { return _format; }
    // No length is declared, so it has to be found by decoding, as AudioClipLoad does.
    std::int64_t DeclaredFrames() const override { return 0; }

    std::size_t Read(std::span<float> buffer) override
    {
        std::size_t bytes = 0;
        // mpg123 can report a new format without giving data, which only means to ask again; any
        // other status ends the loop, even with nothing read.
        int status = MPG123_NEW_FORMAT;
        while (status == MPG123_NEW_FORMAT && bytes == 0)
            status = mpg123_read(_handle.get(), buffer.data(), buffer.size_bytes(), &bytes);
        return bytes / sizeof(float);
    }

private:
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> _handle;
    SoundFormat _format;
};

/// An mp3 has no signature of its own, so it is whatever does not start with another.
std::unique_ptr<SoundCodec> OpenCodec(const std::filesystem::path& file, Channels channels)
{
    if (const std::string reason = NoFileReason(file); !reason.empty())
        throw SoundError(file, reason);
    const std::unique_ptr<FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"),
                                                               &std::fclose);
    if (!stream)
        throw SoundError(file, "the file cannot be opened");

    std::string signature(4, '\0');
    // Cut to the bytes that were there, so a shorter file matches neither signature and goes to
    // the mp3 codec.
    signature.resize(std::fread(signature.data(), 1, signature.size(), stream.get()));
    if (signature == "OggS" || signature == "RIFF")
        return std::make_unique<ContainerCodec>(file);
    return std::make_unique<Mp3Codec>(file, channels);
}

} // namespace

SoundError::SoundError(const std::filesystem::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file.string(), reason))
{}

// Members start in the order they are declared, so _file must come before _stamp and _codec, and
// _codec before _format.
SoundReader::SoundReader(std::filesystem::path file, Channels channels)
    : _file(std::move(file)),
      _stamp(StampOf(_file)),
      _codec(OpenCodec(_file, channels)),
      _format(_codec->Format())
{
    // Tested first, since a file without channels has no usable rate either; Read later divides by
    // the channels.
    if (_format.channels == 0)
        throw SoundError(_file, "not an Ogg, WAV or mp3 sound");
    if (_format.channels > 2)
        throw SoundError(_file, "only mono and stereo sound can be played");
    if (_format.framesPerSecond < MinFramesPerSecond ||
        _format.framesPerSecond > MaxFramesPerSecond)
        throw SoundError(_file, fmt::format("{} Hz cannot be played", _format.framesPerSecond));
}

SoundReader::~SoundReader() = default;

SoundReader::Stamp SoundReader::StampOf(const std::filesystem::path& file)
{
    std::error_code error;
    // Given an error code, these return fixed values instead of throwing, so a file deleted
    // meanwhile differs from its stamp too.
    return {std::filesystem::file_size(file, error), std::filesystem::last_write_time(file, error)};
}

void SoundReader::RequireUnchanged() const
{
    if (StampOf(_file) != _stamp)
        throw SoundError(_file, "the file changed while it was read, so only part of it was heard");
}

std::int64_t SoundReader::DeclaredFrames() const
{
    return _codec->DeclaredFrames();
}

std::span<const float> SoundReader::Read(std::span<float> buffer)
{
    const std::size_t channels = _format.channels;
    // Only whole frames are asked for: in stereo a buffer of 5 takes 4 samples, which are 2
    // frames. The buffer must hold at least one frame, as callers take an empty result for the
    // end.
    const std::size_t frames =
        _codec->Read(buffer.first(buffer.size() / channels * channels)) / channels;
    _framesRead += frames;
    if (_framesRead > std::int64_t{MaxSeconds} * _format.framesPerSecond)
        throw SoundError(_file, fmt::format("longer than {} minutes", MaxSeconds / 60));

    const std::span<float> samples = buffer.first(frames * channels);
    // std::clamp would let NaN through, so that becomes silence first; AppendStereo relies on this
    // range.
    for (float& sample : samples)
        sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return samples;
}

} // namespace Engine
