#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// A bar along which the player's marker glides to the place of the step reached.
class StepProgress : public UpdatableMonobehaviour {
public:
    using DescribedRoot = StepProgress;
    static void Describe(Engine::TypeBuilder<StepProgress>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

protected:
    void DoOnEnable() override;
    void DoOnDisable() override;

    virtual float FractionAt(int step) const = 0;
    /// Puts a mark on the bar, at most at its ends.
    void Place(Engine::SceneObject& mark, float fraction) const;

private:
    void OnPlayerUpStepChange(int num) { _target = Engine::Clamp01(FractionAt(num)); }

    Engine::Handle<Engine::SceneObject> _pStart;
    Engine::Handle<Engine::SceneObject> _pGoal;
    Engine::Handle<Engine::SceneObject> _aMarker;

    // Fractions rather than points, since the bar itself may slide.
    float _shown = 0;
    float _target = 0;
};

} // namespace OrbPackage::Climbing
