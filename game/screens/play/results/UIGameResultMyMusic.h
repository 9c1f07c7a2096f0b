#pragma once

#include "engine/scene/Sequence.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/screens/play/results/ResultPage.h"

namespace OrbPackage::Climbing {

/// The result page of a song from the player's device, which pays only trophies.
class UIGameResultMyMusic final : public ResultPage {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultMyMusic>& type);

    void UpdateUI();
    static void CheckAndDisplayUnlockArea();
    // The buttons that act are those of UIGameResultNext.
    void OnButtonRetry() {}
    void OnButtonExit() {}

private:
    void OnEnabled() override;

    Engine::Sequence CountUp();

    Engine::Handle<Engine::Image> _iFavorite;
    Engine::Handle<Engine::Image> _iPassGrade;
    /// Cleared, failed.
    TabSelectValue _stateTab;
    /// Trophies, none.
    TabSelectValue _rewardState;
};

} // namespace OrbPackage::Climbing
