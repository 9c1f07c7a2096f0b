#pragma once

#include "engine/audio/analysis/Series.h"

#include <array>
#include <filesystem>
#include <stop_token>

namespace Engine::Analysis {

/// Songs are analysed as mono sound at this rate.
constexpr int SamplesPerSecond = 22'050;
/// A step is the analysis' unit of time, about 10 ms.
constexpr int SamplesPerStep = 220;
constexpr float StepsPerSecond = static_cast<float>(SamplesPerSecond) / SamplesPerStep;
/// A tick, 1 ms, places an attack more exactly than its step.
constexpr int TicksPerStep = 10;
constexpr float TicksPerSecond = StepsPerSecond * TicksPerStep;
/// Harmony moves slowly, and is sampled once in this many steps.
constexpr int StepsPerChroma = 4;

/// Parts of the spectrum in which different instruments lead.
enum Register { Bass, Body, Middle, Presence, Air, RegisterCount };

/// How strongly each of the twelve pitch classes sounds.
using Chroma = std::array<float, 12>;

/// What the later stages of the analysis know about a song.
struct SongFeatures {
    /// For each step, how much louder each register became. Loud notes count for more.
    std::array<Series, RegisterCount> accents;
    /// For each step, how much of the spectrum is new. Soft notes count nearly like loud ones.
    Series novelty;
    /// For each tick, how sharply the sound rises.
    Series attacks;
    std::vector<Chroma> chroma;

    int StepCount() const { return std::ssize(novelty); }
};

/// Has no steps for silence, or once a stop is requested. Throws `SoundError`.
SongFeatures ExtractFeatures(const std::filesystem::path& file, std::stop_token stop);

} // namespace Engine::Analysis
