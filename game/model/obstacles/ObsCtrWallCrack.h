#pragma once

#include "game/model/obstacles/ObstacleControl.h"

namespace OrbPackage::Climbing {

/// A crack that spreads once a climber trips it, until the wall gives way band by band and leaves
/// only stumps of the holds. The event's first argument is the time that it takes to spread.
class ObsCtrWallCrack final : public ObsCtrStd, public ITriggerReciever {
public:
    static void Describe(Engine::TypeBuilder<ObsCtrWallCrack>& type);

    void Init(Holder* h, const HolderEvent& e) override;
    /// One that has already collapsed stays.
    void HolderReset() override;
    void GetTrigger(TriggerComp* trigger, Engine::Collider* other) override;

    /// Tripped, and not yet collapsed.
    bool IsGivingWay() const { return _isTripped && !_isComplete; }
    bool IsComplete() const { return _isComplete; }
    std::string FindContentProblem() const override;

private:
    using Objects = std::vector<Engine::Handle<Engine::SceneObject>>;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFeverStart() override { Owner().Destroy(); }
    Engine::Sequence WaitAndFrag();
    void BreakBand(std::size_t band);
    void PopPtc(int num) const;
    void TimeStages();

    /// The stages of its growth, which add up.
    Objects _crackObj;
    /// For each band, the scar and the falling rubble.
    Objects _crackCoverObj;
    Objects _crackFragObj;
    /// The bands' boundaries, from the bottom up.
    Objects _crackPos;
    Engine::Handle<Engine::SceneObject> _ptcPrefab;
    Engine::Handle<Engine::BoxCollider> _ptcArea;
    /// Shown while it spreads.
    Engine::Handle<Engine::SceneObject> _oWarning;
    /// From the first stage to the last.
    float _time = 0;
    /// Between two stages, and from the last one to the collapse.
    float _interval = 0;
    bool _isTripped = false;
    bool _isComplete = false;
};

} // namespace OrbPackage::Climbing
