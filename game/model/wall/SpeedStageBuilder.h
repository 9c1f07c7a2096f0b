#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/wall/ColumnStageBuilder.h"

namespace OrbPackage::Climbing {

/// The wall of a climb against the clock: generated with coins, power and snippets, or designed
/// hold by hold.
class SpeedStageBuilder final : public Singleton<SpeedStageBuilder, ColumnStageBuilder> {
public:
    /// Hazards keep clear of the start and the goal, and none is built during fever.
    bool SnippetHolderValidate(int holderIndex, HolderEventType type) const override;

private:
    void SetUp() override;
    void Begin() override;
    const RenderSettingGrab* RenderSnapshot() const override;
    HolderProperty PreDesignedStep(int index) override;
    HolderProperty GenerateStep(int index) override;

    SpeedStage _stage;
    std::vector<HolderProperty> _preDesignedHolder;
};

} // namespace OrbPackage::Climbing
