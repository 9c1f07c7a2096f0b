#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AnchoredRect.h"

namespace Engine {

/// Draws the interface elements below it, parents before children and siblings in order.
///
/// An outermost canvas fills the view of its camera and is centred on it. It keeps its width in
/// canvas units until the screen is so wide that it would be lower than its least height; from
/// there on it keeps that height and grows wider. A canvas inside another is an ordinary rectangle
/// whose sorting order is added to the outer one's. Switching any canvas off hides all below it,
/// from pointers too, while the objects stay active.
class Canvas final : public Renderer {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The running outermost canvases, in drawing order.
    static std::vector<Canvas*> Outermost();

    AnchoredRect& Area() const;
    Vec2 Size() const { return Area().Size(); }
    /// This canvas, unless it lies inside another.
    Canvas& Root() const;

    /// The authored camera, or else the one tagged "UICamera". May be null.
    Camera* ViewCamera() const;
    void SetCamera(Camera* camera) { _camera = camera; }

    /// How many screen pixels one canvas unit covers.
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// The upright box of screen pixels around a rectangle in an object's own space.
    Rect ScreenBoundsOf(const SceneObject& object, const Rect& local) const;

    Bounds WorldBounds() const override;
    std::string FindContentProblem() const override;

private:
    friend class AnchoredRect;

    /// Everything on which the outermost canvas's placement depends.
    struct View {
        Vec3 position;
        Quat rotation;
        float unitSize = 1;

        bool operator==(const View&) const = default;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(DrawList& list) override;

    Vec2 SizeOnScreen() const;
    /// Turns and scales the object to face its camera, and gives its local position.
    Vec3 FaceCamera();

    mutable Handle<Camera> _camera;
    float _width = 720;
    float _leastHeight = 1280;
    float _distance = 10; ///< In front of the camera.

    mutable std::int64_t _frameOfCameraSearch = -1;
    std::optional<View> _view;
};

class Sprite;

/// What the canvases, groups, masks and controls around an element do to it.
struct WalkState {
    int order = 0;
    Color tint;
    Mat4 look; ///< Moves the picture in the world, but not what pointers hit.
    std::optional<Rect> clip;
    const Sprite* sprite = nullptr;
    bool blocksPointers = true;
};

/// Visits the objects that a canvas shows, parents first. Drawing and hit tests both use it, so
/// they always agree.
void WalkCanvas(const Canvas& canvas,
                const std::function<void(SceneObject&, const WalkState&)>& visit);

} // namespace Engine
