/*
 * Checks how Geometry reorders its data without changing what is drawn. One test renumbers the
 * vertices by use, the other lets Refresh split a large part into clusters. Both compare the
 * geometry with what was put in, by looking up corners or by sorting indices.
 */
#include "engine/render/Geometry.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The corners of every triangle, as the device would draw them.
std::vector<std::pair<Vec3, Color>> Corners(const Geometry& geometry)
{
    std::vector<std::pair<Vec3, Color>> corners;
    corners.reserve(geometry.indices.size());
    for (const std::uint32_t index : geometry.indices)
        corners.emplace_back(geometry.positions[index], geometry.colors[index]);
    return corners;
}

TEST(Geometry, VerticesOrderedByUseKeepEveryTriangleAndThoseThatNoneUses)
{
    Geometry geometry;
    // Every vertex has its own position and colour, so a mix-up cannot go unnoticed.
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

    // Vertices are first used in the order 5, 2, 6, 0, 3 and become 0 to 4. The unused 1 and 4
    // follow as 5 and 6.
    EXPECT_EQ(geometry.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 4, 0, 3}));
    EXPECT_EQ(Corners(geometry), corners);
    EXPECT_EQ(geometry.normals.at(0), normals[5]);
    EXPECT_EQ(geometry.positions.at(5), Vec3(1, 1, 0)) << "the vertex that no triangle uses";
    EXPECT_EQ(geometry.colors.size(), 7u);
}

TEST(Geometry, LargePartsAreSplitIntoClustersOfNeighboursAndSmallOnesKeepTheirOrder)
{
    // Triangles along a line, given out of order and with many centres alike.
    constexpr std::uint32_t Count = 2048;
    Geometry geometry;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i < Count; ++i) {
        // As 769 is odd, the remainders run through 0 to 2047 once each in scattered order.
        // Divided by 4, they give 512 columns with four triangles in each.
        const std::uint32_t column = (i * 769) % Count / 4;
        const auto x = static_cast<float>(column);
        for (const Vec3& corner : {Vec3(x, 0, 0), Vec3(x + 1, 0, 0), Vec3(x, 0.5f, 0)}) {
            triangles.push_back(static_cast<std::uint32_t>(geometry.positions.size()));
            geometry.positions.push_back(corner);
        }
    }
    geometry.AddPart("rock", triangles);
    // Ten triangles that the first part uses too, in their scattered order.
    const std::vector<std::uint32_t> few(triangles.begin(), triangles.begin() + 30);
    geometry.AddPart("glass", few);
    geometry.Refresh();

    const auto& clusters = geometry.parts[0].clusters;
    ASSERT_EQ(clusters.size(), 8u);
    float reached = -1;
    for (const Geometry::Cluster& cluster : clusters) {
        EXPECT_EQ(cluster.indexCount, 256u * 3);
        EXPECT_GE(cluster.bounds.Min().x, reached) << "clusters overlap along the line";
        // A triangle is 1 wide, so taking 1 off gives the left side of the cluster's last column.
        // The next cluster may start there, since one column can be shared between two.
        reached = cluster.bounds.Max().x - 1;
    }
    // The first part takes the first 2048 * 3 indices. Both lists are sorted because clustering
    // changes the order but may not lose or double an index.
    std::vector<std::uint32_t> kept(geometry.indices.begin(), geometry.indices.begin() + Count * 3);
    std::ranges::sort(kept);
    std::vector<std::uint32_t> given = triangles;
    std::ranges::sort(given);
    EXPECT_EQ(kept, given);
    ASSERT_EQ(geometry.parts[1].clusters.size(), 1u);
    EXPECT_TRUE(std::ranges::equal(std::span(geometry.indices).subspan(Count * 3), few));
}

} // namespace
} // namespace Engine
