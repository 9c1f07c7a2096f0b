#include "engine/render/Geometry.h"

#include <limits>

namespace Engine {

namespace {

/// Smaller parts keep the order of their triangles, which matters to those that blend.
constexpr std::size_t MinTrianglesToSplit = 1024;
constexpr std::size_t MaxTrianglesInCluster = 256;

struct Triangle {
    std::array<std::uint32_t, 3> corners;
    Vec3 center;
    /// Where it stood in the part, which settles the order of triangles whose centres agree.
    std::uint32_t place;
};

template <class Items, class PointOf>
Bounds BoundsOf(const Items& items, PointOf pointOf)
{
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const auto& item : items) {
        min = glm::min(min, pointOf(item));
        max = glm::max(max, pointOf(item));
    }
    return items.empty() ? Bounds{} : Bounds::FromCorners(min, max);
}

/// The order in which the triangles of a group lie: along the group's axis first, then along the
/// axes of the groups around it, innermost first, and then as they stood in the part. It is the
/// order that sorting each group in turn, keeping the order of equals, would give.
struct Along {
    std::span<const int> axes;

    bool operator()(const Triangle& a, const Triangle& b) const
    {
        for (auto axis = axes.rbegin(); axis != axes.rend(); ++axis) {
            if (a.center[*axis] != b.center[*axis])
                return a.center[*axis] < b.center[*axis];
        }
        return a.place < b.place;
    }
};

/// Halves the triangles along their longest side until each group is small enough. Only the
/// groups that are not halved again need their triangles in order; the others only need to know
/// which half each one falls in.
void AddClusters(Geometry& geometry, std::span<Triangle> triangles, std::size_t maxTriangles,
                 std::vector<int>& axes)
{
    if (triangles.size() <= maxTriangles) {
        geometry.parts.back().clusters.push_back(
            {static_cast<std::uint32_t>(geometry.indices.size()),
             static_cast<std::uint32_t>(triangles.size() * 3)});
        for (const Triangle& triangle : triangles)
            geometry.indices.insert(geometry.indices.end(), triangle.corners.begin(),
                                    triangle.corners.end());
        return;
    }
    const Vec3 size = BoundsOf(triangles, std::mem_fn(&Triangle::center)).extents;
    axes.push_back(size.y >= std::max(size.x, size.z) ? 1 : size.x >= size.z ? 0 : 2);
    const Along along{axes};
    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + half, along);
    for (const std::span<Triangle> group : {triangles.first(half), triangles.subspan(half)}) {
        if (group.size() <= maxTriangles)
            std::ranges::sort(group, along);
    }
    AddClusters(geometry, triangles.first(half), maxTriangles, axes);
    AddClusters(geometry, triangles.subspan(half), maxTriangles, axes);
    axes.pop_back();
}

} // namespace

void Geometry::AddPart(std::string materialName, const std::vector<std::uint32_t>& triangles)
{
    std::vector<Triangle> placed;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::array corners{triangles[i], triangles[i + 1], triangles[i + 2]};
        placed.push_back(
            {corners,
             (positions[corners[0]] + positions[corners[1]] + positions[corners[2]]) / 3.0f,
             static_cast<std::uint32_t>(placed.size())});
    }
    parts.push_back({std::move(materialName)});
    const bool splits = weights.empty() && placed.size() >= MinTrianglesToSplit;
    std::vector<int> axes;
    AddClusters(*this, placed, splits ? MaxTrianglesInCluster : placed.size(), axes);
}

void Geometry::ComputeNormals()
{
    normals.assign(positions.size(), Vec3());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = positions[indices[i]];
        const Vec3 facing =
            glm::cross(positions[indices[i + 2]] - first, positions[indices[i + 1]] - first);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += facing;
    }
    for (Vec3& normal : normals)
        normal = normal == Vec3() ? Axis::Up : glm::normalize(normal);
}

void Geometry::OrderVerticesByUse()
{
    constexpr std::uint32_t Unnumbered = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> numbers(positions.size(), Unnumbered);
    std::uint32_t next = 0;
    for (std::uint32_t& index : indices) {
        if (numbers[index] == Unnumbered)
            numbers[index] = next++;
        index = numbers[index];
    }
    for (std::uint32_t& number : numbers) {
        if (number == Unnumbered)
            number = next++;
    }
    const auto renumber = [&numbers](auto& values) {
        auto renumbered = values;
        for (std::size_t i = 0; i < values.size(); ++i)
            renumbered[numbers[i]] = values[i];
        values = std::move(renumbered);
    };
    renumber(positions);
    renumber(normals);
    renumber(colors);
    renumber(weights);
}

void Geometry::Refresh()
{
    bounds = BoundsOf(positions, std::identity());
    for (Part& part : parts) {
        for (Cluster& cluster : part.clusters) {
            const auto used = std::span(indices).subspan(cluster.firstIndex, cluster.indexCount);
            cluster.bounds = part.clusters.size() == 1
                                 ? bounds
                                 : BoundsOf(used, [this](auto index) { return positions[index]; });
        }
    }
    revision.Advance();
}

} // namespace Engine
