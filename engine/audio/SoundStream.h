#pragma once

#include "engine/base/BackgroundJob.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class AudioDevice;
class SoundReader;

/// A long sound fed to a mixer's source a piece at a time, so that a song costs a few short
/// buffers rather than its whole length. Internal to the audio system.
///
/// Pieces are decoded on other threads, one after the other, from a start that may lie anywhere in
/// the file; a looping stream opens the file again at its end. The source must be given no other
/// buffers, and must not loop by itself.
class SoundStream {
public:
    SoundStream(std::shared_ptr<AudioDevice> device, std::filesystem::path file,
                double startSeconds, bool isLooping);
    SoundStream(const SoundStream&) = delete;
    /// The source must have been deleted first, or given back its buffers.
    ~SoundStream();

    /// False until the first piece has been decoded. A virtual clock waits for it instead.
    bool IsReady();
    /// Ready, and there is nothing to play: the file ended before the start, or could not be
    /// decoded, which is logged.
    bool IsEmpty() const { return _isEnded && _queuedFrames.empty() && _decoded.empty(); }

    /// Once a frame, and at once for a new source: returns the buffers that it has played, gives
    /// it what has been decoded, and decodes on. A source that ran dry while `isPlaying` is
    /// started again.
    void Feed(unsigned source, bool isPlaying);
    /// The seconds before the source's queue begins, counted from the file's start and on
    /// through each loop; add the source's offset to know where it is.
    double SecondsBeforeQueue() const;

private:
    /// The decoder travels from one piece's job to the next, so that no two threads share it.
    struct Piece {
        std::unique_ptr<SoundReader> reader;
        std::vector<std::int16_t> samples;
        int framesPerSecond = 0;
        /// Decoded and left out, to reach the start.
        std::int64_t skippedFrames = 0;
        bool isEnded = false;
    };

    static Piece Decode(Piece from, const std::filesystem::path& file, double skipSeconds,
                        bool isLooping, const std::stop_token& stop);
    void DecodeNext(Piece from);
    void TakePiece();

    std::shared_ptr<AudioDevice> _device;
    std::filesystem::path _file;
    bool _isLooping;
    std::optional<BackgroundJob<Piece>> _job;
    /// Decoded pieces that wait for a free buffer.
    std::deque<Piece> _decoded;
    bool _isEnded = false;
    int _framesPerSecond = 0;

    std::vector<unsigned> _freeBuffers;
    std::vector<unsigned> _allBuffers;
    /// The frames of each buffer in the source's queue, oldest first.
    std::deque<std::int64_t> _queuedFrames;
    std::int64_t _framesBeforeQueue = 0;
};

} // namespace Engine
