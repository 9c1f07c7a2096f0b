/*
 * Binds named limbs to scene objects when enabled, then throws each one as a capsule on a plane.
 * Project carries points onto the plane for both WorldBounds and Draw, so the bounds follow the
 * drawn patch as the objects move. Names are looked up on enabling alone, so a changed list of
 * limbs takes effect at the next enabling.
 */
#include "engine/render/ContactShadow.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {

/// The shadow leans away from the key light by this much of its caster's distance from the plane.
constexpr float Lean = 1.0f;

} // namespace

void ContactShadow::Limb::Describe(TypeBuilder<Limb>& type)
{
    type.Field("from", &Limb::from);
    type.Field("to", &Limb::to);
    type.Field("radius", &Limb::radius);
}

void ContactShadow::Describe(TypeBuilder<ContactShadow>& type)
{
    type.Base<Renderer>();
    type.Field("limbs", &ContactShadow::_limbs);
    type.Field("radius", &ContactShadow::_radius);
    type.Field("color", &ContactShadow::_color);
    type.Field("softness", &ContactShadow::_softness);
    type.Field("normal", &ContactShadow::_normal);
    type.Field("planeOffset", &ContactShadow::_planeOffset);
    type.Field("followsObject", &ContactShadow::_followsObject);
    type.Field("reach", &ContactShadow::_reach);
}

std::string ContactShadow::FindContentProblem() const
{
    if (_limbs.size() > ShadowPatch::MaxCapsules)
        return fmt::format("a shadow has at most {} limbs", ShadowPatch::MaxCapsules);
    return {};
}

void ContactShadow::OnEnabled()
{
    Renderer::OnEnabled();
    _bound.clear();
    for (const Limb& limb : _limbs) {
        _bound.push_back({Owner().FindDescendant(limb.from),
                          Owner().FindDescendant(limb.to.empty() ? limb.from : limb.to),
                          limb.radius});
        // The entry stays in the list with a null end, which WorldBounds and Draw both test for.
        if (!_bound.back().from || !_bound.back().to)
            Content::ReportMissing("limb", fmt::format("{} - {}", limb.from, limb.to));
    }
    if (_limbs.empty())
        _bound.push_back({&Owner(), &Owner(), _radius});
}

float ContactShadow::HeightAbovePlane(Vec3 point) const
{
    const Vec3 anchor = _followsObject ? Owner().Position() : Vec3();
    // With the default normal (0, 0, -1) and offset 0.15 the plane is z = 0.15, and a point at z =
    // -1 is 1 + 0.15 = 1.15 above it. The normal must have unit length for this to be a distance.
    return glm::dot(point - anchor, _normal) + _planeOffset;
}

Vec3 ContactShadow::Project(Vec3 point) const
{
    const Vec3 light = Normalized(RenderSettings::Current().key.direction);
    // What is left of the light's direction without its part along the normal. For light (0, -0.6,
    // 0.8) and the default normal this is (0, -0.6, 0), so a point 1.15 above the plane lands on
    // it 0.69 lower in y.
    const Vec3 alongPlane = light - _normal * glm::dot(light, _normal);
    return point + (alongPlane * Lean - _normal) * HeightAbovePlane(point);
}

Bounds ContactShadow::WorldBounds() const
{
    // The y scale stands for the whole object, and its absolute value keeps radii positive when
    // the object is mirrored.
    const float scale = std::abs(Owner().WorldScale().y);
    Bounds bounds{Project(Owner().Position())};
    for (const BoundLimb& limb : _bound) {
        for (const SceneObject* end : {limb.from.Get(), limb.to.Get()}) {
            if (end)
                bounds.Enclose({Project(end->Position()), Vec3((limb.radius + _softness) * scale)});
        }
    }
    return bounds;
}

void ContactShadow::Draw(DrawList& list)
{
    const float scale = std::abs(Owner().WorldScale().y);
    const Quat plane = FromToRotation(-Axis::Forward, _normal);
    // The object's own distance fades all limbs alike. With the default reach of 2.5, alpha is
    // full at 0.625 from the plane and half at 1.5625.
    const float distance = HeightAbovePlane(Owner().Position());
    ShadowPatch shadow{.origin = Project(Owner().Position()),
                       .right = plane * Axis::Right,
                       .up = plane * Axis::Up,
                       .softness = _softness * scale,
                       .color =
                           _color.WithAlpha(_color.a * InverseLerp(_reach, _reach / 4, distance))};

    const auto onPlane = [&](const SceneObject& end) {
        const Vec3 offset = Project(end.Position()) - shadow.origin;
        return Vec2(glm::dot(offset, shadow.right), glm::dot(offset, shadow.up));
    };
    for (const BoundLimb& limb : _bound) {
        if (limb.from && limb.to)
            shadow.capsules.push_back(
                {onPlane(*limb.from), onPlane(*limb.to), limb.radius * scale});
    }
    if (shadow.color.a > 0)
        list.AddShadow(std::move(shadow));
}

} // namespace Engine
