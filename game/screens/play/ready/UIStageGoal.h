#pragma once

#include "engine/ui/Label.h"
#include "framework/services/localization/LocalizedComponent.h"

namespace OrbPackage::Climbing {

/// Names the chosen stage of a column mode, and says what it asks of the player.
class UIStageGoal final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<UIStageGoal>& type);

    UIStageGoal() : LocalizedComponent(FirstApplied::WhenEnabled) {}

    void OnLocalize() override;

private:
    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Engine::Label> _tGoal;
};

} // namespace OrbPackage::Climbing
