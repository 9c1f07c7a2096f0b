#pragma once

#include "engine/render/Camera.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/Range.h"

namespace OrbPackage {

/// Zooms a camera with two fingers. The zoom is its field of view, or its orthographic size.
class CamPinchZoom final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<CamPinchZoom>& type);

    /// Fingers are ignored until an animated zoom has arrived.
    void SetFOV(float fov, bool isAnimated);

    static inline bool isPause = false;

private:
    void DoOnEnable() override { _forcedTargetFOV = 0; }
    void OnUpdate(float, float smoothDeltaTime, float, float) override;

    float Zoom() const;
    void ApproachTarget(float seconds);
    void FollowFingers();

    Range _fovRange{20, 90};
    Range _othoSizeRange{1, 20};
    /// For each pixel that the fingers close.
    float _perspectiveZoomSpeed = 0.5f;
    float _orthoZoomSpeed = 0.5f;
    Engine::Handle<Engine::Camera> _cam;
    float _forcedFovSpeed = 1;
    /// 0 for none.
    float _forcedTargetFOV = 0;
};

/// Has a camera draw in every frame, whoever switches it off. Cameras draw only to the screen.
class CamTargetTextureRendering final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<CamTargetTextureRendering>& type);

private:
    void OnUpdate(float, float, float, float) override { _cam->SetEnabled(true); }

    Engine::Handle<Engine::Camera> _cam;
};

} // namespace OrbPackage
