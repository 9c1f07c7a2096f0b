#include "game/screens/play/display/UIPlayerGains.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void UIPlayerCoinState::Describe(Engine::TypeBuilder<UIPlayerCoinState>& type)
{
    type.Field("_tCoin", &UIPlayerCoinState::_tCoin);
}

void UIPlayerCoinState::UpdateUI()
{
    _tCoin->SetText(Engine::Format("<sprite name=pC>{0:n0}", GameState::Instance()->_gainedCoin));
}

void UIPlayerTrophyState::Describe(Engine::TypeBuilder<UIPlayerTrophyState>& type)
{
    type.Field("_tTrophy", &UIPlayerTrophyState::_tTrophy);
}

void UIPlayerTrophyState::UpdateUI()
{
    _tTrophy->SetText(
        Engine::Format("<sprite name=pT>{0:n0}", GameState::Instance()->_gainedTrophy));
}

} // namespace OrbPackage::Climbing
