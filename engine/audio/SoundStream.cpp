/*
 * Keeps an OpenAL source's queue filled with short stereo pieces that background jobs decode. The
 * constructor starts the first job; `TakePiece` collects its result and hands the decoder on to
 * the next job, so one job runs at a time. `IsReady` takes only the first piece, which fixes the
 * sample rate, and `Feed` takes the later ones. Jobs work on captured copies and not on the
 * stream's members, so no lock is needed.
 */
#include "engine/audio/SoundStream.h"

#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundReader.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"

#include <AL/al.h>

namespace Engine {
namespace {

/// Enough to ride out a frame that stalls for most of a second.
constexpr int BufferCount = 4;
constexpr double PieceSeconds = 0.25;

} // namespace

SoundStream::SoundStream(std::shared_ptr<AudioDevice> device, std::filesystem::path file,
                         double startSeconds, bool isLooping)
    : _device(std::move(device)), _file(std::move(file)), _isLooping(isLooping)
{
    _allBuffers.resize(BufferCount);
    alGenBuffers(BufferCount, _allBuffers.data());
    _freeBuffers = _allBuffers;
    _job.emplace([file = _file, startSeconds, isLooping](const std::stop_token& stop) {
        return Decode({}, file, startSeconds, isLooping, stop);
    });
}

SoundStream::~SoundStream()
{
    // Runs before the members are destroyed, so `_device` is still held here.
    alDeleteBuffers(BufferCount, _allBuffers.data());
}

bool SoundStream::IsReady()
{
    // A rate of 0 means that no piece has arrived. A failed first piece leaves it at 0 and sets
    // `_isEnded`, which counts as ready too.
    if (_framesPerSecond == 0 && !_isEnded && _job && (Clock::IsVirtual() || _job->IsDone()))
        TakePiece();
    return _framesPerSecond > 0 || _isEnded;
}

void SoundStream::Feed(unsigned source, bool isPlaying)
{
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        ENGINE_ASSERT(!_queuedFrames.empty());
        _framesBeforeQueue += _queuedFrames.front();
        _queuedFrames.pop_front();
        _freeBuffers.push_back(buffer);
    }

    if (_job && _job->IsDone())
        TakePiece();
    for (; !_freeBuffers.empty() && !_decoded.empty(); _decoded.pop_front()) {
        const std::vector<std::int16_t>& samples = _decoded.front().samples;
        const ALuint buffer = _freeBuffers.back();
        _freeBuffers.pop_back();
        // OpenAL copies the samples, so the piece can be dropped right after.
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), _framesPerSecond);
        alSourceQueueBuffers(source, 1, &buffer);
        _queuedFrames.push_back(static_cast<std::int64_t>(samples.size() / 2));
    }

    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that ran dry has stopped, and its played buffers were unqueued above, so playing it
    // again starts with the new ones.
    if (isPlaying && state != AL_PLAYING && state != AL_PAUSED && !_queuedFrames.empty())
        alSourcePlay(source);
}

double SoundStream::SecondsBeforeQueue() const
{
    // With 441000 frames skipped at 44100 a second this gives 10 before any buffer has been
    // played.
    return _framesPerSecond > 0 ? static_cast<double>(_framesBeforeQueue) / _framesPerSecond : 0;
}

void SoundStream::TakePiece()
{
    ENGINE_ASSERT(_job);
    Piece piece = _job->Take();
    _job.reset();
    // Only a failed decode returns no reader. Pieces decoded earlier stay queued and still play.
    if (!piece.reader) {
        _isEnded = true;
        return;
    }
    if (_framesPerSecond == 0) {
        // What was skipped to reach the start lies before the queue too.
        _framesPerSecond = piece.framesPerSecond;
        _framesBeforeQueue = piece.skippedFrames;
    }
    _isEnded = piece.isEnded;
    // Taken out first, since the piece itself may move into `_decoded` below.
    std::unique_ptr<SoundReader> reader = std::move(piece.reader);
    if (!piece.samples.empty())
        _decoded.push_back(std::move(piece));
    if (!_isEnded)
        DecodeNext({std::move(reader)});
}

void SoundStream::DecodeNext(Piece from)
{
    // A `Piece` can't be copied, and a capture is const inside the lambda; the shared pointer lets
    // the job move the decoder out.
    _job.emplace([from = std::make_shared<Piece>(std::move(from)), file = _file,
                  isLooping = _isLooping](const std::stop_token& stop) {
        return Decode(std::move(*from), file, 0, isLooping, stop);
    });
}

SoundStream::Piece SoundStream::Decode(Piece from, const std::filesystem::path& file,
                                       double skipSeconds, bool isLooping,
                                       const std::stop_token& stop)
try {
    // Only the decoder is carried over; samples and counts start anew.
    Piece piece{std::move(from.reader)};
    if (!piece.reader)
        piece.reader = std::make_unique<SoundReader>(file);
    const SoundFormat format = piece.reader->Format();
    piece.framesPerSecond = format.framesPerSecond;
    const auto skipFrames = static_cast<std::int64_t>(skipSeconds * format.framesPerSecond);
    const auto pieceFrames = static_cast<std::size_t>(PieceSeconds * format.framesPerSecond);

    std::vector<float> block(SoundReader::BlockSamples);
    bool isFresh = piece.reader->FramesRead() == 0;
    // Whole blocks are added, so a piece may overshoot: at 44100 the goal is 11025 frames, and
    // full stereo blocks of 4096 give 12288.
    while (piece.samples.size() / 2 < pieceFrames && !stop.stop_requested()) {
        const std::int64_t before = piece.reader->FramesRead();
        std::span<const float> read = piece.reader->Read(block);
        if (read.empty()) {
            // A loop goes on from a fresh decoder; one that gives nothing at all would spin.
            if (!isLooping || isFresh) {
                piece.isEnded = true;
                break;
            }
            piece.reader = std::make_unique<SoundReader>(file);
            isFresh = true;
            continue;
        }
        isFresh = false;
        const std::int64_t unwanted =
            std::clamp<std::int64_t>(skipFrames - before, 0, piece.reader->FramesRead() - before);
        piece.skippedFrames += unwanted;
        AppendStereo(read.subspan(static_cast<std::size_t>(unwanted) * format.channels),
                     format.channels, piece.samples);
    }
    return piece;
} catch (const SoundError& error) {
    Log::Error(error.what());
    return {};
}

} // namespace Engine
