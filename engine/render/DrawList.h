#pragma once

#include "engine/base/Assert.h"
#include "engine/render/Blend.h"
#include "engine/render/Frustum.h"
#include "engine/render/Texture.h"

#include <optional>
#include <span>
#include <variant>

namespace Engine {

class Camera;
class Material;
struct Geometry;

/// A corner of a textured, unlit quad. The colour has straight alpha and multiplies the texture.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

struct QuadStyle {
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    /// Nothing is drawn outside this rectangle of screen pixels.
    std::optional<Rect> scissor;
    /// Whether solid meshes in front hide the quads.
    bool depthTest = true;

    bool operator==(const QuadStyle&) const = default;
};

/// A soft shadow on a plane: the union of some capsules. Lengths are world units.
struct ShadowPatch {
    static constexpr std::size_t MaxCapsules = 12;

    /// Its ends are measured along `right` and `up` from `origin`.
    struct Capsule {
        Vec2 from;
        Vec2 to;
        float radius = 0;
    };

    Vec3 origin;
    Vec3 right;
    Vec3 up;
    std::vector<Capsule> capsules;
    float softness = 0;
    Color color;
};

/// What one camera draws in one frame. Renderers fill it and the graphics device draws it.
///
/// Solid meshes come first, gathered by program and by what can be drawn at once, each gathering
/// as near as its nearest member, then shadows and the sky. Everything that blends
/// follows by sorting order; within one order from far to near, renderer by renderer, and within
/// one renderer in the order given. Positions are kept relative to the camera, which holds the
/// picture steady far from the origin.
class DrawList {
public:
    struct MeshDraw {
        const Geometry* geometry = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        const Material* material = nullptr;
        /// To the world, with the camera as its origin.
        Mat4 toView;
        Color tint;
    };

    struct QuadDraw {
        QuadStyle style;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    struct Item {
        int order = 0;
        float depth = 0;
        std::variant<MeshDraw, QuadDraw> draw;
    };

    /// Empties the list, keeping its memory.
    void Begin(const Camera& camera);
    const Camera& ViewCamera() const { return *_camera; }
    bool Sees(const Bounds& bounds) const
    {
        ENGINE_ASSERT(_frustum && "Begin comes first");
        return _frustum->Touches(bounds);
    }

    /// Places what is added from now on; already set for a renderer when it is asked to draw.
    void SetSortPosition(int order, Vec3 worldPosition);
    /// Lets a renderer spread over several orders, so that others can come between.
    void SetOrder(int order) { _order = order; }

    /// Four vertices for each quad, going round it either way. Neighbouring calls with the same
    /// style become one draw. The texture must live until the frame is drawn.
    void AddQuads(const QuadStyle& style, std::span<const QuadVertex> vertices,
                  const Mat4& toWorld = Mat4(1));
    /// A tint that is not opaque makes the mesh blend.
    void AddMesh(const Geometry& geometry, std::size_t part, const Material& material,
                 const Mat4& toWorld, Color tint = {});
    void AddShadow(ShadowPatch shadow);

    /// Puts everything in drawing order.
    void Finish();
    std::span<const Item> Solid() const { return _solid; }
    std::span<const ShadowPatch> Shadows() const { return _shadows; }
    std::span<const Item> Blended() const { return _blended; }
    /// Their colours are premultiplied.
    std::span<const QuadVertex> QuadVertices() const { return _sortedVertices; }

private:
    Mat4 RelativeToCamera(Mat4 toWorld) const;
    void GroupSolid();
    void MergeQuads();

    const Camera* _camera = nullptr;
    std::optional<Frustum> _frustum;
    Vec3 _eye;
    Vec3 _forward;
    int _order = 0;
    float _depth = 0;
    std::vector<Item> _solid;
    std::vector<Item> _sortedSolid;
    /// For each solid item: its program, then its group.
    std::vector<std::pair<int, std::size_t>> _solidOrder;
    std::vector<ShadowPatch> _shadows;
    std::vector<Item> _blended;
    std::vector<QuadVertex> _vertices;
    std::vector<QuadVertex> _sortedVertices;
};

} // namespace Engine
