#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundReader.h"
#include "engine/content/Content.h"

#include <fstream>
#include <optional>

namespace Engine {
namespace {

/// Up to this length, decoding takes a small part of a frame.
constexpr double ShortSeconds = 4;

std::vector<std::unique_ptr<AudioClip>>& RunTimeClips()
{
    static std::vector<std::unique_ptr<AudioClip>> clips;
    return clips;
}

std::uint64_t LittleEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

/// The seconds of an Ogg Vorbis file, read from its first and last pages: opening a decoder would
/// unpack its code books, which takes most of the time that the game's many sounds cost at start.
/// Empty when the file does not look as the files that we make do.
std::optional<double> OggSeconds(const std::filesystem::path& file)
{
    // A page: "OggS", version 0, type, granule position (8 bytes), serial, sequence, checksum and
    // segment count, then the segment sizes.
    constexpr std::string_view PageStart("OggS\0", 5);
    constexpr std::size_t GranuleAt = 6;
    constexpr std::size_t SegmentCountAt = 26;
    constexpr std::size_t PageHeaderBytes = 27;
    constexpr std::string_view Identification = "\x01vorbis";
    // After the identification's name: the version (4 bytes), the channels (1), the rate (4).
    constexpr std::size_t RateAt = 5;
    constexpr std::size_t TailBytes = 64 * 1024;

    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0));
    std::string head(std::min<std::size_t>(size, 512), '\0');
    std::string tail(std::min(size, TailBytes), '\0');
    stream.seekg(0);
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    stream.seekg(static_cast<std::streamoff>(size - tail.size()));
    stream.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    if (!stream || !head.starts_with(PageStart) || head.size() < PageHeaderBytes)
        return std::nullopt;

    const std::size_t packet = PageHeaderBytes + static_cast<std::uint8_t>(head[SegmentCountAt]);
    const std::size_t lastPage = tail.rfind(PageStart);
    if (head.size() < packet + Identification.size() + RateAt + 4 ||
        head.compare(packet, Identification.size(), Identification) != 0 || lastPage == tail.npos ||
        tail.size() < lastPage + GranuleAt + 8)
        return std::nullopt;
    const auto rate = static_cast<double>(
        LittleEndian(std::string_view(head).substr(packet + Identification.size() + RateAt, 4)));
    const auto frames =
        static_cast<double>(LittleEndian(std::string_view(tail).substr(lastPage + GranuleAt, 8)));
    if (rate <= 0 || frames <= 0 || frames / rate > SoundReader::MaxSeconds)
        return std::nullopt;
    return frames / rate;
}

} // namespace

void AudioClip::Import(ContentFile& file)
{
    if (file.diskPath.extension() == ".ogg")
        if (const std::optional<double> seconds = OggSeconds(file.diskPath)) {
            file.Add(std::make_unique<AudioClip>(file.diskPath, *seconds));
            return;
        }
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

bool AudioClip::IsStreamed() const
{
    return _seconds > ShortSeconds;
}

std::shared_ptr<SoundBuffer> AudioClip::Buffer()
{
    if (!_buffer && !IsStreamed())
        if (std::shared_ptr<AudioDevice> device = AudioDevice::Current())
            _buffer = std::make_shared<SoundBuffer>(std::move(device), _file);
    return _buffer;
}

} // namespace Engine
