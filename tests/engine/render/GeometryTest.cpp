#include "engine/render/Geometry.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The corners of every triangle, as the device would draw them.
std::vector<std::pair<Vec3, Color>> Corners(const Geometry& geometry)
{
    std::vector<std::pair<Vec3, Color>> corners;
    for (const std::uint32_t index : geometry.indices)
        corners.emplace_back(geometry.positions[index], geometry.colors[index]);
    return corners;
}

TEST(Geometry, VerticesOrderedByUseKeepEveryTriangleAndThoseThatNoneUses)
{
    Geometry geometry;
    for (int i = 0; i < 7; ++i) {
        geometry.positions.emplace_back(i, i * i, 0);
        geometry.colors.push_back({0.1f * static_cast<float>(i), 0, 0});
    }
    geometry.AddPart("", {5, 2, 6, 6, 2, 0});
    geometry.AddPart("", {3, 5, 0});
    geometry.ComputeNormals();
    const auto corners = Corners(geometry);
    const std::vector<Vec3> normals = geometry.normals;

    geometry.OrderVerticesByUse();

    EXPECT_EQ(geometry.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 4, 0, 3}));
    EXPECT_EQ(Corners(geometry), corners);
    EXPECT_EQ(geometry.normals.at(0), normals[5]);
    EXPECT_EQ(geometry.positions.at(5), Vec3(1, 1, 0)) << "the vertex that no triangle uses";
    EXPECT_EQ(geometry.colors.size(), 7u);
}

} // namespace
} // namespace Engine
