#pragma once

#include "framework/core/Singleton.h"
#include "game/model/rhythm/SwingStageBuilder.h"

namespace OrbPackage::Climbing {

/// The wall of one of the game's own songs. It has exactly one power item, whatever the chart says.
class RhythmStageBuilder final : public Singleton<RhythmStageBuilder, SwingStageBuilder> {
private:
    const RenderSettingGrab* RenderSnapshot() const override;
    void ChooseItem(HolderProperty& prop) override;

    bool _onePower = false;
};

} // namespace OrbPackage::Climbing
