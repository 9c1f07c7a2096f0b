/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras that
 * drawing and visibility tests go through. The conversions, the ray and the projection matrix all
 * take the view's size from HalfViewAt, so what is picked agrees with what is drawn. The object's
 * position and rotation place the view; its scale is not used.
 */
#include "engine/render/Camera.h"

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Frustum.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

/// Keeps points level with the eye from dividing by zero.
constexpr float NearestDistance = 1e-6f;

// In the order of enabling. The pointers own nothing, so OnDisabled has to take a camera out
// before it is destroyed.
std::vector<Camera*> running;

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("orthographic", &Camera::_orthographic);
    type.Field("orthographicSize", &Camera::_orthographicSize);
    type.Field("fieldOfView", &Camera::_fieldOfView);
    type.Field("narrowestAspect", &Camera::_narrowestAspect);
    type.Field("near", &Camera::_nearPlane);
    type.Field("far", &Camera::_farPlane);
    type.Field("depth", &Camera::_depth);
    type.Field("cullingMask", &Camera::_cullingMask);
    type.Field("background", &Camera::_background);
    type.Field("backgroundColor", &Camera::_backgroundColor);
}

Camera* Camera::Main()
{
    const auto found = std::ranges::find_if(
        running, [](const Camera* camera) { return camera->Owner().Tag() == "MainCamera"; });
    return found == running.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All()
{
    // Sorting a copy leaves the order of enabling intact for Main. Cameras of equal depth keep
    // that order here too.
    std::vector<Camera*> cameras = running;
    std::ranges::stable_sort(cameras, {}, &Camera::_depth);
    return cameras;
}

bool Camera::AnySees(const Bounds& bounds, Layer layer)
{
    return std::ranges::any_of(running, [&](const Camera* camera) {
        return camera->CullingMask().Contains(layer) && Frustum(*camera).Touches(bounds);
    });
}

Vec2 Camera::HalfViewAt(float distance) const
{
    if (std::abs(distance) < NearestDistance)
        distance = NearestDistance;
    const float aspect = Screen::Aspect();
    // A narrow screen raises the height: with a narrowest aspect of 0.5625 on a screen of 0.45 the
    // factor is 1.25, and the width comes to 1.25 * 0.45 = 0.5625 times the unscaled height.
    const float halfHeight =
        (_orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * DegToRad / 2)) *
        std::max(_narrowestAspect / aspect, 1.0f);
    return {halfHeight * aspect, halfHeight};
}

float Camera::PixelsPerUnitAt(Vec3 point) const
{
    // The clamp gives a point behind the near plane that plane's scale; its own distance could be
    // negative and turn the result negative.
    return Screen::Size().y / (2 * HalfViewAt(std::max(WorldToView(point).z, _nearPlane)).y);
}

Vec3 Camera::WorldToView(Vec3 point) const
{
    return glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen = WorldToView(point);
    return {Vec2(seen) / HalfViewAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const
{
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return ViewportToScreen(WorldToViewport(point));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const
{
    return ViewportToWorld(ScreenToViewport(point));
}

Vec3 Camera::ScreenToViewport(Vec3 point)
{
    return point / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToScreen(Vec3 point)
{
    return point * Vec3(Screen::Size(), 1);
}

Ray Camera::ScreenToRay(Vec2 point) const
{
    const Vec2 slope = (point / Screen::Size() * 2.0f - 1.0f) * HalfViewAt(1);
    // Orthographic rays run parallel and differ only in where they start. In perspective, the
    // slope is the sideways offset for one unit of depth.
    const Vec3 direction = _orthographic ? Axis::Forward : Normalized(Vec3(slope, 1));
    return {ScreenToWorld({point, _nearPlane}), Owner().Rotation() * direction};
}

Mat4 Camera::ViewProjection() const
{
    const Vec2 half = HalfViewAt(_nearPlane);
    const Mat4 projection =
        _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearPlane, _farPlane)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearPlane, _farPlane);
    // The matrix holds no translation, so the eye must already be subtracted from positions, as
    // DrawList does.
    return projection * glm::mat4_cast(glm::conjugate(Owner().Rotation()));
}

void Camera::OnEnabled()
{
    running.push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(running, this);
}

} // namespace Engine
