#pragma once

#include "engine/ui/Label.h"

namespace OrbPackage::Climbing {

/// The stats of the outfit being looked at, one line for each stat that differs from the standard
/// climber (power always). Redrawn whenever the wardrobe's choice changes.
class EquipPlayerInfo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EquipPlayerInfo>& type);

    void UpdateUI();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Label> _tEffect;
    /// Training is for the worn character only.
    Engine::Handle<Engine::SceneObject> _oTrainingBtn;
};

} // namespace OrbPackage::Climbing
