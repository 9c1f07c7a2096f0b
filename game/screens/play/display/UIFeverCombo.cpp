/*
 * Shows the player's fever combo as a fill fraction on each of its gauges, listening to
 * PlayerState::Main while enabled.
 */
#include "game/screens/play/display/UIFeverCombo.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void UIFeverCombo::Describe(Engine::TypeBuilder<UIFeverCombo>& type)
{
    type.Field("_gauge", &UIFeverCombo::_gauge);
    type.Field("_maxFeverStep", &UIFeverCombo::_maxFeverStep);
}

void UIFeverCombo::OnEnabled()
{
    if (!PlayerState::Main)
        return;
    // Read before subscribing, so the handler has its full mark ready. With a threshold of 40, a
    // combo of 10 fills a quarter of each gauge.
    _maxFeverCombo = static_cast<float>(PrefClimb::Instance()->_feverModeReqStep.at(_maxFeverStep));
    PlayerState::Main->_feverCombo.Add(this, &UIFeverCombo::OnFeverComboChange);
}

void UIFeverCombo::OnDisabled()
{
    if (PlayerState::Main)
        PlayerState::Main->_feverCombo.RemoveAllOf(this);
}

void UIFeverCombo::OnFeverComboChange(int combo)
{
    for (Engine::Image* gauge : _gauge)
        gauge->SetFillAmount(Engine::InverseLerp(0, _maxFeverCombo, static_cast<float>(combo)));
}

} // namespace OrbPackage::Climbing
