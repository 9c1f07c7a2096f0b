#pragma once

#include "framework/ui/animators/PlacementAnimators.h"
#include "game/screens/play/results/GraphPanels.h"

namespace OrbPackage::Climbing {

/// A gauge that is the longer the faster the climb was, and reaches the mark of the medal won.
class UIResultSpeed final : public GraphPanel {
public:
    static void Describe(Engine::TypeBuilder<UIResultSpeed>& type);

    UIResultSpeed() : GraphPanel(GameType::Speed) {}
    void UpdateUI() override;

private:
    void HighlightMedal(int level);
    /// From 0 to 1. A level is 0 for no medal, and 1 to 3 for bronze to gold.
    float GaugeLength(int level) const;
    float ShareOfMark(int level) const;

    /// The gauge, or what stands for it after a fall.
    TabSelectValue _stateTab;
    /// Gold first.
    std::vector<Engine::Handle<Engine::Label>> _tMedalTime;
    Engine::Handle<Engine::SceneObject> _timeGauge;
    /// The gauge's start, and its marks from bronze to gold.
    std::vector<Engine::Handle<Engine::SceneObject>> _aPoint;
    /// Bronze first.
    std::vector<Engine::Handle<LocalScaleUpdatable>> _medalAnim;
    Engine::Handle<Engine::SceneObject> _oBonusMark;
    Engine::Handle<Engine::Label> _tBonus;
};

} // namespace OrbPackage::Climbing
