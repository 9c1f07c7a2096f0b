#pragma once

#include "engine/base/Math.h"
#include "engine/render/Revision.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The bones that move a vertex; the weights add up to 1, and the unused ones come last.
struct BoneWeights {
    glm::u16vec4 bones;
    Vec4 weights;
};

/// Coloured triangles. A triangle's front is the side from which its corners go anticlockwise.
/// Whoever changes anything calls Refresh afterwards.
struct Geometry {
    /// Triangles that lie near each other, and are skipped together when they are out of view.
    struct Cluster {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Bounds bounds;
    };

    /// The triangles that share a material.
    struct Part {
        std::string materialName;
        std::vector<Cluster> clusters;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    /// Empty unless it is skinned.
    std::vector<BoneWeights> weights;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;
    Revision revision;

    /// Three indices a triangle, of vertices that are already there.
    void AddPart(std::string materialName, const std::vector<std::uint32_t>& triangles);
    /// Makes each normal the average of those of the triangles that use its vertex.
    void ComputeNormals();
    /// Numbers the vertices in the order in which the triangles first use them, so that those of a
    /// cluster lie together: a software rasteriser then shades each of them once, and none that
    /// the cluster does not use. The triangles stay as they were.
    void OrderVerticesByUse();
    /// Measures the bounds and marks the device's copy as out of date.
    void Refresh();
};

} // namespace Engine
