/*
 * Shows a speed climb's medal times, gauge, medal and bonus, or another tab if the player fell.
 * UpdateUI turns the medal index, which counts down from gold, into a level that counts up to
 * gold, and both the highlighted medal and the gauge are worked out from that level. The goal
 * times come from GameState, gold first.
 */
#include "game/screens/play/results/UIResultSpeed.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/screens/play/results/ScorePanels.h"

namespace OrbPackage::Climbing {
namespace {

constexpr int GoldLevel = SpeedStage::MedalCount;
constexpr int BonusPercentForALevel = 5;
/// A climb this much slower than bronze leaves the gauge empty.
constexpr float SecondsPastBronze = 20;

// Level 3 reads index 0, gold's time, and level 1 reads index 2, bronze's.
float SecondsFor(int level)
{
    const std::vector<float>& times = GameState::Instance()->_speedStage._goalTime;
    return level == 0 ? times.at(SpeedStage::Bronze) + SecondsPastBronze
                      : times.at(GoldLevel - level);
}

} // namespace

void UIResultSpeed::Describe(Engine::TypeBuilder<UIResultSpeed>& type)
{
    type.Field("_stateTab", &UIResultSpeed::_stateTab);
    type.Field("_tMedalTime", &UIResultSpeed::_tMedalTime);
    type.Field("_timeGauge", &UIResultSpeed::_timeGauge);
    type.Field("_aPoint", &UIResultSpeed::_aPoint);
    type.Field("_medalAnim", &UIResultSpeed::_medalAnim);
    type.Field("_oBonusMark", &UIResultSpeed::_oBonusMark);
    type.Field("_tBonus", &UIResultSpeed::_tBonus);
}

void UIResultSpeed::UpdateUI()
{
    const bool hasFallen = PlayerState::Main->_isRetired;
    _stateTab.Select(hasFallen ? 1 : 0);
    if (hasFallen)
        return;

    const std::vector<float>& times = GameState::Instance()->_speedStage._goalTime;
    for (std::size_t i = 0; i < _tMedalTime.size(); ++i)
        _tMedalTime[i]->SetText(
            Engine::Format("{0:0.##}{1}", times.at(i), Localization::Get("sec")));

    const int level = GoldLevel - UIGameResult::MedalForTime();
    HighlightMedal(level);
    _timeGauge->SetLocalScale({GaugeLength(level), 1, 1});
    _oBonusMark->SetActive(level > 0);
    if (level > 0)
        _tBonus->SetText(Engine::Format("+{0}%", level * BonusPercentForALevel));
}

void UIResultSpeed::HighlightMedal(int level)
{
    // All are stopped and their targets put back to full size, since one halted midway would leave
    // its medal scaled.
    for (const auto& animator : _medalAnim) {
        animator->SetEnabled(false);
        animator->SetTarget().SetLocalScale(Engine::Vec3(1));
    }
    if (level > 0)
        _medalAnim.at(level - 1)->SetEnabled(true);
}

float UIResultSpeed::GaugeLength(int level) const
{
    // Gold has no better level to measure towards: level + 1 would ask for a time at index -1.
    if (level == GoldLevel)
        return 1;
    // The lag is 0 at the next better medal's time and 1 at this level's own. With silver at 45 s,
    // bronze at 60 s and a climb of 54 s it is 0.6, so marks at 0.7 and 0.4 give a gauge of 0.52.
    const float lag = Engine::InverseLerp(SecondsFor(level + 1), SecondsFor(level),
                                          GameState::Instance()->ClimbSeconds());
    return Engine::Lerp(ShareOfMark(level + 1), ShareOfMark(level), lag);
}

float UIResultSpeed::ShareOfMark(int level) const
{
    return Engine::InverseLerp(_aPoint.front()->Position().x, _aPoint.back()->Position().x,
                               _aPoint.at(level)->Position().x);
}

} // namespace OrbPackage::Climbing
