#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A soft shadow of a few capsules, thrown on a plane: by default the rock face. It darkens only
/// materials that receive shadows, and fades as its caster leaves the plane.
///
///     ContactShadow: {limbs: [{from: Bip001 Pelvis, to: Bip001 Head, radius: 0.2}]}
///     ContactShadow: {radius: 0.4, normal: [0, 1, 0], planeOffset: 0, followsObject: true}
class ContactShadow final : public Renderer {
public:
    struct Limb {
        static void Describe(TypeBuilder<Limb>& type);

        /// Names of objects below the shadow's own; without `to` the limb is a ball.
        std::string from;
        std::string to;
        float radius = 0.08f;
    };

    static void Describe(TypeBuilder<ContactShadow>& type);

    Bounds WorldBounds() const override;

private:
    struct BoundLimb {
        Handle<SceneObject> from;
        Handle<SceneObject> to;
        float radius = 0;
    };

    std::string FindContentProblem() const override;
    void OnEnabled() override;
    void Draw(DrawList& list) override;
    float HeightAbovePlane(Vec3 point) const;
    Vec3 Project(Vec3 point) const;

    /// Without limbs, the shadow is that of one ball of `_radius` at the object.
    std::vector<Limb> _limbs;
    float _radius = 0.3f;
    Color _color{0.1f, 0.06f, 0.2f, 0.45f};
    float _softness = 0.07f;
    Vec3 _normal{0, 0, -1};
    /// How far behind the world's origin, or behind the object that it follows, the plane lies.
    float _planeOffset = 0.15f;
    bool _followsObject = false;
    /// The distance from the plane at which the shadow is gone.
    float _reach = 2.5f;

    std::vector<BoundLimb> _bound;
};

} // namespace Engine
