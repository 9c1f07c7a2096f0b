#pragma once

#include "engine/base/Curve.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// Scales an object in time with the song: a curve of period 1 pulses once a beat, or once a second
/// when there is no song.
class BpmScalePulse final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<BpmScalePulse>& type);

    void OnUpdate(float, float, float currentTime, float) override;

    // Authoring aids.
    void SetInitScale();
    void SetInitScaleSelf();
    void PresetCurve(int type);
    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }

private:
    void DoOnEnable() override;

    /// The component's own object, unless given.
    Engine::Handle<Engine::SceneObject> target;
    Engine::Vec3 initScale{1};
    /// The factors where the curve is 0 and 1.
    Engine::Vec3 scale0{1};
    Engine::Vec3 scale1{1};
    Engine::Curve animCurve;
    /// Beats a second.
    float timeScale = 1;
    /// The latest factor.
    Engine::Vec3 eval;
};

} // namespace OrbPackage::Climbing
