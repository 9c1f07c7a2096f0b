#pragma once

#include "engine/base/Curve.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// Animates one property by the time since it was enabled.
class TimedUpdatable : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<TimedUpdatable>& type);

    float timeScale = 1;
    bool isRealtime = false;
    bool isRandomStart = false;

protected:
    virtual void Animate(float elapsed) = 0;
    /// How late a random start may be, in seconds.
    virtual float RandomStartRange() const { return 1; }
    void DoOnEnable() override;

    float _startTime = 0;

private:
    void OnUpdate(float, float, float currentTime, float currentRealTime) final;
};

/// Reads that time through a curve. `preset: 0` stands for the smooth looping wave of that type in
/// AnimationCurveExtension::PresetCurve.
class CurveUpdatable : public TimedUpdatable {
public:
    static void Describe(Engine::TypeBuilder<CurveUpdatable>& type);

    void PresetCurve(int type);
    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }

    Engine::Curve animCurve;

private:
    float RandomStartRange() const override { return animCurve.EndTime(); }
};

/// Gives an animator a `target`: an object or a component, which is its own unless authored.
template <class Target, class Base>
class Targeting : public Base {
public:
    static void Describe(Engine::TypeBuilder<Targeting>& type)
    {
        type.template Base<Base>();
        type.Field("target", &Targeting::target);
    }

    /// Fills an empty target.
    Target& SetTarget()
    {
        if (!target) {
            if constexpr (std::is_same_v<Target, Engine::SceneObject>)
                target = &this->Owner();
            else
                target = this->Owner().template Get<Target>();
        }
        return *target;
    }

    std::string FindContentProblem() const override
    {
        const bool hasTarget = target || std::is_same_v<Target, Engine::SceneObject> ||
                               this->Owner().template Get<Target>();
        return hasTarget ? "" : "this animator has no target, and its object has none for it";
    }

    Engine::Handle<Target> target;
};

} // namespace OrbPackage
