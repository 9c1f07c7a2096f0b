#pragma once

#include "engine/render/Camera.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// A camera that the finger drags across a rectangle of the ground, and that coasts when let go.
/// The rectangles' y is the world's z. It ignores the finger until InitCamera.
class CamPanOnAreaSelect final : public UpdatableSingletone<CamPanOnAreaSelect> {
public:
    static void Describe(Engine::TypeBuilder<CamPanOnAreaSelect>& type);

    static void InitCamera();
    /// Switches the camera off while a cover hides the screen.
    static void UpdateCoverBG(bool isCover);
    static void PausePanning() { isEnable = false; }
    static void ResumePanning() { isEnable = true; }

    /// Glides to a place in the world, whatever the finger does.
    void ForcedTargetMove(Engine::Vec3 pos);
    void UpdateCamArea();
    Engine::Rect GetFieldAlignedAreaRect() const;
    Engine::Rect GetCamAlignedAreaRect() const { return GetFieldAlignedAreaRect(); }
    void CamMoveClamp();

    void OnTouchBegin(Engine::Vec2 pos);
    void OnTouchMove(Engine::Vec2 pos);
    void OnTouchEnd(Engine::Vec2 pos);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float, float) override;

    static inline bool isEnable = false;
    /// These bound the rig's place in the world, and under its parent.
    static inline Engine::Rect fieldAlignedAreaRect;
    static inline Engine::Rect camAlignedAreaRect;

private:
    static bool MayPan();

    void DoOnEnable() override;
    void DoOnDisable() override;
    void GlideToTarget(float share);
    /// Moves the rig against the finger.
    void Pan(Engine::Vec3 from, Engine::Vec2 drag);

    /// The rectangle's width in x and depth in z.
    Engine::Vec3 _area;
    Engine::Handle<Engine::SceneObject> _centerAnchor;
    /// The rig, from the outside in. Only the middle one moves.
    Engine::Handle<Engine::SceneObject> camMasterAnchor;
    Engine::Handle<Engine::SceneObject> camMoveAnchor;
    Engine::Handle<Engine::SceneObject> camDistAnchor;
    Engine::Handle<Engine::Camera> cam;
    float panSpeed = 0;
    float deaccelSpeed = 0;

    bool isPanControlled = false;
    Engine::Vec3 camStartPos;
    Engine::Vec2 startPos;
    Engine::Vec2 recentPos;
    /// The finger's way in a frame, smoothed.
    Engine::Vec2 lerpDeltaSpeed;
    bool isForcesTargetMode = false;
    Engine::Vec3 forcedTargetPos;
};

} // namespace OrbPackage::Climbing
