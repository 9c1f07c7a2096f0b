#pragma once

#include <array>

/// The GLSL ES 3.00 sources. They work in sRGB, as the art was coloured, on positions relative to
/// the camera. A software rasteriser pays for every instruction of a fragment shader on every
/// pixel, so whatever can be done at the vertices is done there.
namespace Engine::Shaders {

struct Source {
    /// Goes before both stages.
    const char* common;
    /// Goes before the vertex stage alone, after `common`.
    std::array<const char*, 2> vertexCommon{"", ""};
    const char* vertex;
    const char* fragment;
};

extern const Source Matte;
extern const Source Polished;
/// For a pass that writes depth alone.
extern const Source Depth;
extern const Source Quads;
extern const Source Sky;
extern const Source Shadow;

/// The sky is a grid of this many cells each way.
inline constexpr int SkyCells = 16;

} // namespace Engine::Shaders
