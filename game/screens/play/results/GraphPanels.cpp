#include "game/screens/play/results/GraphPanels.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/items/Item.h"
#include "game/model/player/PlayerState.h"
#include "game/play/rig/ToolsCharacters.h"
#include "game/screens/play/results/ResultPage.h"

#include <algorithm>

namespace OrbPackage::Climbing {
namespace {

/// A bar keeps a stub at a height of 0, which is all that it has when nobody climbed.
void SetBar(const Engine::AnchoredRect& bar, float metres, float topMetres)
{
    constexpr float Stub = 0.1f;
    const float share = topMetres > 0 ? metres / topMetres : 0;
    bar.Owner().SetLocalScale({Stub + (1 - Stub) * share, 1, 1});
}

/// Climber 0 is the player.
Engine::Sprite* FaceOf(int climber)
{
    const Character* character =
        climber == 0 ? ToolsCharacters::SelectedChar() : ToolsCharacters::RivalCharOf(climber - 1);
    return character ? character->_showcaseSpr.Get() : nullptr;
}

float HeightOf(int climber)
{
    return PlayerState::list.at(climber)->_climbHeigh.Value();
}

/// Why a race ended as it did. Climber 0 is the player; the rivals follow in roster order.
std::string RaceOutcome(const GameState& game)
{
    constexpr int NoRival = 0;
    int leader = NoRival;
    bool areRivalsOut = game._playerNumber > 1;
    for (int i = 1; i < game._playerNumber; ++i) {
        areRivalsOut = areRivalsOut && PlayerState::list.at(i)->_isRetired;
        if (leader == NoRival || HeightOf(i) > HeightOf(leader))
            leader = i;
    }
    if (game._stageIsClear)
        return Localization::Get(areRivalsOut ? "raceOutlasted" : "raceTop");
    if (game._mainPlayerRetire)
        return Localization::Get(PlayerState::Main->_power.Value() <= 0 ? "resultNoPower"
                                                                        : "resultFailed");
    if (leader == NoRival)
        return "";
    const std::string& rival = game._aiPlayer.at(leader - 1)._nameCode;
    return Engine::Format(Localization::Get("raceBeaten"), Localization::Get(rival));
}

} // namespace

void GraphPanel::OnEnabled()
{
    const GameState* game = GameState::Instance();
    if (game && game->_gameType == _mode)
        UpdateUI();
}

void UIResultInfinity::Describe(Engine::TypeBuilder<UIResultInfinity>& type)
{
    type.Field("_tBestHeight", &UIResultInfinity::_tBestHeight);
    type.Field("_tNowHeight", &UIResultInfinity::_tNowHeight);
    type.Field("_aBestHeight", &UIResultInfinity::_aBestHeight);
    type.Field("_aNowHeight", &UIResultInfinity::_aNowHeight);
    type.Field("_oBestCaption", &UIResultInfinity::_oBestCaption);
}

void UIResultInfinity::UpdateUI()
{
    constexpr float LeastTopMetres = 1000;
    constexpr float BelowBestY = -52;
    constexpr float AloneY = -29;

    const float best = GameState::Instance()->_oldStageRecord._bestHeigh;
    const float now = HeightOf(0);
    const float top = std::max({LeastTopMetres, best, now});
    const bool hasBest = best != 0;
    _tBestHeight->SetText(hasBest ? HeightText(best) : "");
    _tNowHeight->SetText(HeightText(now));
    SetBar(*_aBestHeight, best, top);
    SetBar(*_aNowHeight, now, top);
    _aBestHeight->Owner().SetActive(hasBest);
    _oBestCaption->SetActive(hasBest);
    _aNowHeight->SetAnchoredPosition(
        {_aNowHeight->AnchoredPosition().x, hasBest ? BelowBestY : AloneY});
}

void UIResultMatch::Describe(Engine::TypeBuilder<UIResultMatch>& type)
{
    type.Field("_tPlayerHeight", &UIResultMatch::_tPlayerHeight);
    type.Field("_aPlayerHeight", &UIResultMatch::_aPlayerHeight);
    type.Field("_oLine", &UIResultMatch::_oLine);
    type.Field("_iProfile", &UIResultMatch::_iProfile);
    type.Field("_tOutcome", &UIResultMatch::_tOutcome);
}

void UIResultMatch::UpdateUI()
{
    const GameState& game = *GameState::Instance();
    _tOutcome->SetText(RaceOutcome(game));
    const int climbers = game._playerNumber;
    float top = 0;
    for (int i = 0; i < climbers; ++i)
        top = std::max(top, HeightOf(i));

    for (int i = 0; i < std::ssize(_oLine); ++i) {
        _oLine[i]->SetActive(i < climbers);
        if (i >= climbers)
            continue;
        SetBar(*_aPlayerHeight.at(i), HeightOf(i), top);
        _tPlayerHeight.at(i)->SetText(HeightText(HeightOf(i)));
        _iProfile.at(i)->SetSprite(FaceOf(i));
    }
}

void UIResultOnlineMatch::Describe(Engine::TypeBuilder<UIResultOnlineMatch>& type)
{
    type.Field("_iProfile", &UIResultOnlineMatch::_iProfile);
    type.Field("_tPlayerName", &UIResultOnlineMatch::_tPlayerName);
    type.Field("_winState", &UIResultOnlineMatch::_winState);
}

void UIResultOnlineMatch::UpdateUI()
{
    const GameState& game = *GameState::Instance();
    _iProfile.at(0)->SetSprite(FaceOf(0));
    _iProfile.at(1)->SetSprite(FaceOf(1));
    _tPlayerName.at(1)->SetText(game._aiPlayer.at(0)._nameCode);
    _winState.Select(game._stageIsClear ? 0 : 1);
}

void UIResultRhythm::Describe(Engine::TypeBuilder<UIResultRhythm>& type)
{
    type.Field("_iGrade", &UIResultRhythm::_iGrade);
    type.Field("_stageTab", &UIResultRhythm::_stageTab);
}

void UIResultRhythm::UpdateUI()
{
    const bool isClear = GameState::Instance()->_stageIsClear;
    _stageTab.Select(isClear ? 0 : 1);
    if (isClear)
        ResultPage::ShowGrade(*_iGrade);
}

} // namespace OrbPackage::Climbing
