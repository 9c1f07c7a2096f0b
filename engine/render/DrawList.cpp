/*
 * Collects what one camera draws and puts it in an order that is correct and cheap to draw. Begin
 * empties the list, the Add calls file solid meshes, shadows and blended items with positions
 * relative to the eye, and Finish sorts them. Solid items are then grouped so that equal draws are
 * neighbours, and neighbouring quads of one style become a single draw.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

#include <map>
#include <numeric>

namespace Engine {

void DrawList::Begin(const Camera& camera)
{
    _camera = &camera;
    _frustum.emplace(camera);
    _eye = camera.Owner().Position();
    _forward = camera.Owner().Forward();
    _solid.clear();
    _shadows.clear();
    _blended.clear();
    _vertices.clear();
    _sortedVertices.clear();
}

// Holds for everything added until the next call, and Begin does not reset it. Depth is measured
// along the view direction, not as the straight distance to the eye.
void DrawList::SetSortPosition(int order, Vec3 worldPosition)
{
    _order = order;
    _depth = glm::dot(worldPosition - _eye, _forward);
}

Mat4 DrawList::RelativeToCamera(Mat4 toWorld) const
{
    // The last column is the translation. Subtracting the eye here keeps numbers small near the
    // camera, and suits Camera::ViewProjection, which has no translation of its own.
    toWorld[3] -= Vec4(_eye, 0);
    return toWorld;
}

void DrawList::AddQuads(const QuadStyle& style, std::span<const QuadVertex> vertices,
                        const Mat4& toWorld)
{
    ENGINE_ASSERT(vertices.size() % 4 == 0);
    if (vertices.empty())
        return;
    ENGINE_ASSERT(style.texture);

    // A premultiplied colour without alpha adds to the picture, so both blends are drawn alike.
    QuadDraw draw{style, _vertices.size() / 4, vertices.size() / 4};
    draw.style.blend = Blend::Alpha;
    // Stored before the vertices are appended, since the draw's first quad is the count of
    // vertices so far divided by 4.
    _blended.push_back({_order, _depth, draw});

    const Mat4 toView = RelativeToCamera(toWorld);
    for (const QuadVertex& vertex : vertices) {
        Pixel color = vertex.color.Premultiplied();
        if (style.blend == Blend::Additive)
            color.a = 0;
        _vertices.push_back({toView * Vec4(vertex.position, 1), vertex.uv, color});
    }
}

void DrawList::AddMesh(const Geometry& geometry, std::size_t part, const Material& material,
                       const Mat4& toWorld, Color tint)
{
    const float opacity = material.color.a * tint.a;
    if (opacity <= 0)
        return;
    // An opaque material tinted to half alpha has to blend, so it is sorted with the blended
    // items.
    std::vector<Item>& items = material.blend == Blend::Opaque && opacity >= 1 ? _solid : _blended;

    const auto& clusters = geometry.parts[part].clusters;
    MeshDraw* run = nullptr;
    // Neighbouring clusters in view share one draw: seen, seen, hidden, seen gives two draws. This
    // relies on the indices of consecutive clusters following each other. A part with a single
    // cluster is added without a test.
    for (const Geometry::Cluster& cluster : clusters) {
        if (clusters.size() > 1 && !Sees(cluster.bounds.Transformed(toWorld))) {
            run = nullptr;
            continue;
        }
        if (!run) {
            items.push_back({_order, _depth,
                             MeshDraw{&geometry, cluster.firstIndex, 0, &material,
                                      RelativeToCamera(toWorld), tint}});
            // The pointer stays valid while the run lasts, because items grow only when a new run
            // starts.
            run = &std::get<MeshDraw>(items.back().draw);
        }
        run->indexCount += cluster.indexCount;
    }
}

void DrawList::AddShadow(ShadowPatch shadow)
{
    if (shadow.capsules.empty())
        return;
    shadow.origin -= _eye;
    _shadows.push_back(std::move(shadow));
}

void DrawList::Finish()
{
    // Near solids come first, so that they hide farther ones before those are shaded. Blended
    // items go by order and then from far to near, as blending needs. Stable sorting keeps equal
    // items as they were added.
    std::ranges::stable_sort(_solid, {}, &Item::depth);
    GroupSolid();
    std::ranges::stable_sort(_blended, {},
                             [](const Item& item) { return std::pair(item.order, -item.depth); });
    MergeQuads();
}

/// Each group takes the place of its nearest member, so that groups still go roughly from near to
/// far, and a program's groups come together. Polished things are small and stand in front.
void DrawList::GroupSolid()
{
    using Key = std::tuple<const Geometry*, std::size_t, std::size_t, const Material*>;
    std::map<Key, std::size_t> groups;
    _solidOrder.clear();
    for (const Item& item : _solid) {
        const auto& draw = std::get<MeshDraw>(item.draw);
        const Key key{draw.geometry, draw.firstIndex, draw.indexCount, draw.material};
        // A new key gets the number of groups so far, so groups are numbered by their nearest
        // member: A, B, A, C become 0, 1, 0, 2 and are drawn as A, A, B, C.
        const std::size_t group = groups.try_emplace(key, groups.size()).first->second;
        const bool isPolished = draw.material->shading == Material::Shading::Polished;
        _solidOrder.emplace_back(isPolished ? 0 : 1, group);
    }
    std::vector<std::size_t> order(_solid.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return _solidOrder[i]; });
    _sortedSolid.clear();
    for (const std::size_t i : order)
        _sortedSolid.push_back(_solid[i]);
    std::swap(_solid, _sortedSolid);
}

void DrawList::MergeQuads()
{
    // Items are compacted in place, which works because this index never passes the item being
    // read. Quads of one style in draws of 2 and 3, then a mesh, then 1 more quad leave three
    // items: 5 quads, the mesh, and 1 quad starting at quad 5.
    std::size_t kept = 0;
    QuadDraw* run = nullptr;
    for (const Item& item : _blended) {
        const auto* found = std::get_if<QuadDraw>(&item.draw);
        if (!found) {
            _blended[kept++] = item;
            run = nullptr;
            continue;
        }
        // A copy, because the write below may replace the very item that `found` points into.
        const QuadDraw quads = *found;
        if (!run || run->style != quads.style)
            run = &_blended[kept++].draw.emplace<QuadDraw>(
                QuadDraw{quads.style, _sortedVertices.size() / 4});
        run->quadCount += quads.quadCount;
        const auto vertices =
            std::span(_vertices).subspan(quads.firstQuad * 4, quads.quadCount * 4);
        // Vertices are copied in drawing order, so that a merged run covers one unbroken range.
        _sortedVertices.insert(_sortedVertices.end(), vertices.begin(), vertices.end());
    }
    _blended.erase(_blended.begin() + static_cast<std::ptrdiff_t>(kept), _blended.end());
}

} // namespace Engine
