#include "game/screens/play/display/ClimbDisplay.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/PrefStandard.h"

namespace OrbPackage::Climbing {

void ClimbDisplay::Describe(Engine::TypeBuilder<ClimbDisplay>& type)
{
    type.Base<UpdatableMonobehaviour>();
    type.Field("_tScore", &ClimbDisplay::_tScore);
    type.Field("_oCombo", &ClimbDisplay::_oCombo);
    type.Field("_tCombo", &ClimbDisplay::_tCombo);
    type.Field("_theigh", &ClimbDisplay::_theigh);
    type.Field("_tTime", &ClimbDisplay::_tTime);
    type.Field("_tTimeMilli", &ClimbDisplay::_tTimeMilli);
    type.Field("_iPow", &ClimbDisplay::_iPow);
    type.Field("_iPow2", &ClimbDisplay::_iPow2);
    type.Field("_gaugeMax", &ClimbDisplay::_gaugeMax);
    type.Field("_gaugeUISize", &ClimbDisplay::_gaugeUISize);
    type.Field("_gaugeColor", &ClimbDisplay::_gaugeColor);
    type.Field("_stateTab", &ClimbDisplay::_stateTab);
}

void ClimbDisplay::DoOnEnable()
{
    if (GameState::Instance())
        Attach();
}

void ClimbDisplay::DoOnDisable()
{
    if (GameState::Instance())
        Detach();
}

void ClimbDisplay::Attach()
{
    _hasStarted = false;
    _shownWhole = -1;
    _shownHundredths = -1;
    ShowTime(0);
    PlaceMaximumMark();

    PlayerState& player = *PlayerState::Main;
    player._score.Add(this, &ClimbDisplay::UpdateScore);
    player._combo.Add(this, &ClimbDisplay::UpdateCombo);
    player._climbHeigh.Add(this, &ClimbDisplay::UpdateHeigh);
    player._power.Add(this, &ClimbDisplay::UpdatePow);
    GameState::Instance()->_isFeverTime.Add(this, &ClimbDisplay::IsFeverChange);
    // The power is filled only when the count has ended.
    if (!GameState::Instance()->_isPlaying.Value())
        UpdatePow(player._finalStat.strength);
}

void ClimbDisplay::Detach()
{
    PlayerState& player = *PlayerState::Main;
    player._score.RemoveAllOf(this);
    player._combo.RemoveAllOf(this);
    player._climbHeigh.RemoveAllOf(this);
    player._power.RemoveAllOf(this);
    GameState::Instance()->_isFeverTime.RemoveAllOf(this);
}

void ClimbDisplay::OnUpdate(float, float, float currentTime, float)
{
    // During the count, the start time is not this climb's yet.
    const GameState& game = *GameState::Instance();
    _hasStarted = _hasStarted || game._isPlaying.Value();
    if (_hasStarted)
        ShowTime(std::max(currentTime - ClockStartTime(game, currentTime), 0.0f));
}

float ClimbDisplay::ClockStartTime(const GameState& game, float)
{
    return game._startTime;
}

std::pair<Engine::SceneObject*, Engine::SceneObject*>
ClimbDisplay::SidesOf(Engine::SceneObject* left, Engine::SceneObject* right)
{
    return PrefStandard::Instance()->handSide == 0 ? std::pair(left, right)
                                                   : std::pair(right, left);
}

void ClimbDisplay::PlaceMaximumMark()
{
    const float strength = PlayerState::Main->_finalStat.strength;
    _gaugeMaxDisplayTime = static_cast<int>(strength);
    float fraction = strength - static_cast<float>(_gaugeMaxDisplayTime);
    if (IsWholeStrength(fraction)) {
        --_gaugeMaxDisplayTime;
        fraction = 1;
    }
    _gaugeMax->SetLocalPosition({0, (fraction - 0.5f) * _gaugeUISize, 0});
}

void ClimbDisplay::UpdateCombo(int combo)
{
    // Reactivating restarts its animation.
    _oCombo->SetActive(false);
    _oCombo->SetActive(combo > 0);
    _tCombo->SetText(Engine::ToText(combo));
}

void ClimbDisplay::UpdateHeigh(float heigh)
{
    _theigh->SetText(HeightText(heigh));
}

void ClimbDisplay::UpdatePow(float pow)
{
    if (!_iPow || !_iPow2)
        return;
    pow = std::max(pow, 0.0f);
    const auto layer = static_cast<std::size_t>(pow);
    const std::size_t lastColor = _gaugeColor.size() - 1;
    _iPow->SetTint(_gaugeColor.at(std::min(layer, lastColor)));
    _iPow2->SetTint(_gaugeColor.at(std::min(layer + 1, lastColor)));
    _iPow2->SetFillAmount(pow - static_cast<float>(layer));
    _gaugeMax->SetActive(MarkLayerAt(pow) == _gaugeMaxDisplayTime);
}

void ClimbDisplay::ShowTime(float seconds)
{
    constexpr float MostHundredths = 99;
    const float whole = std::trunc(seconds);
    const float hundredths = std::min((seconds - whole) * 100, MostHundredths);
    // Each frame would otherwise build both texts again, mostly to the same.
    if (const int shownWhole = static_cast<int>(whole);
        std::exchange(_shownWhole, shownWhole) != shownWhole)
        _tTime->SetText(Engine::ToText(shownWhole));
    if (std::exchange(_shownHundredths, hundredths) != hundredths)
        _tTimeMilli->SetText(Engine::Format(".{0:00}", hundredths));
}

} // namespace OrbPackage::Climbing
