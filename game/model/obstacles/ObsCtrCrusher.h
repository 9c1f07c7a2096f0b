#pragma once

#include "engine/tween/Tween.h"
#include "game/model/obstacles/ObstacleControl.h"

#include <array>

namespace OrbPackage::Climbing {

/// Two jaws, its first two parts, that close once across the wall some time after a climber trips
/// them. The event's arguments are that delay and the time that they take to close.
class ObsCtrCrusher final : public ObsCtrStd, public ITriggerReciever {
public:
    static void Describe(Engine::TypeBuilder<ObsCtrCrusher>& type);

    void Init(Holder* h, const HolderEvent& e) override;
    void GetTrigger(TriggerComp* trigger, Engine::Collider* other) override;

    /// Tripped, and not yet open again.
    bool IsCrushing() const { return IsSequenceRunning(_crush); }
    std::string FindContentProblem() const override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Engine::Sequence WaitAndCrush();
    void MoveJaws(float distance, Engine::Ease ease);
    /// Null once it has broken on a climber.
    Engine::SceneObject* Jaw(std::size_t index) const;

    float _limitTime = 0;
    float _closeTime = 0.5f;
    /// How far each open jaw is from the middle.
    float _openX = 0;
    /// Shown from the trip until the jaws meet, and from then on.
    Engine::Handle<Engine::SceneObject> _oWarning;
    Engine::Handle<Engine::SceneObject> _oImpact;

    std::array<Engine::Tween, 2> _jawTween;
    Engine::SequenceId _crush{};
    bool _isActived = false;
};

} // namespace OrbPackage::Climbing
