#pragma once

#include "engine/content/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks along its object's +z and draws the layers of its mask over the whole screen. Cameras draw
/// in order of depth, each over the one before. Screen points are pixels from the bottom left and
/// viewport points run from 0 to 1; the z of both is the distance in front of the camera.
class Camera final : public Component {
public:
    /// What shows where the camera draws nothing.
    enum class Background { Sky, Color, Keep };

    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> All();
    /// Whether some enabled camera that draws `layer` has any of `bounds` in view.
    static bool AnySees(const Bounds& bounds, Layer layer);

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees, on a screen at least as wide as the narrowest aspect.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    Background BackgroundKind() const { return _background; }
    void SetBackgroundKind(Background background) { _background = background; }
    Color BackgroundColor() const { return _backgroundColor; }

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    static Vec3 ScreenToViewport(Vec3 point);
    static Vec3 ViewportToScreen(Vec3 point);
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    /// Half the width and height of what is seen at a distance.
    Vec2 HalfViewAt(float distance) const;
    /// How many pixels one unit covers at a place in the world.
    float PixelsPerUnitAt(Vec3 point) const;
    /// From positions relative to the camera, along the world's axes, to clip space.
    Mat4 ViewProjection() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Vec3 WorldToView(Vec3 point) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    /// On a screen narrower than this width over height, the view keeps the width that it has at
    /// this aspect and shows more height instead, so that a tall phone loses nothing at the sides.
    /// 0 keeps the field of view on every screen.
    float _narrowestAspect = 0;
    float _nearPlane = 0.3f;
    float _farPlane = 1000;
    float _depth = 0;
    LayerMask _cullingMask = LayerMask::Everything();
    Background _background = Background::Sky;
    Color _backgroundColor{0, 0, 0};
};

ENGINE_ENUM(Camera::Background, Sky, Color, Keep)

} // namespace Engine
