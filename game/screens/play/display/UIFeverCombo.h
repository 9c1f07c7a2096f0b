#pragma once

#include "engine/ui/Image.h"

namespace OrbPackage::Climbing {

/// Fills its gauges as the player's fever combo nears one stage of fever.
class UIFeverCombo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIFeverCombo>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFeverComboChange(int combo);

    std::vector<Engine::Handle<Engine::Image>> _gauge;
    int _maxFeverStep = 0;
    float _maxFeverCombo = 0;
};

} // namespace OrbPackage::Climbing
