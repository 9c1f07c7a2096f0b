#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>

// Players' songs are mp3 files, and the game holds none: benchmarks make one from a shipped song.

namespace DevTool {

/// The first of the game's own songs.
const Engine::AudioClip& ShippedSong();

/// Writes the sound of `from` into a new mp3 file.
void CopyAsMp3(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace DevTool
