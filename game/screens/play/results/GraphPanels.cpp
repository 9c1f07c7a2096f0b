/*
 * Draws how a climb ended, from `GameState`, the climbers' `PlayerState` and the record as it
 * stood before the climb. A `GraphPanel` updates on being enabled, if the game type is its own,
 * and each mode's panel then fills its bars, faces, grade or gauge. `UIResultVerdict` stands apart
 * from them: it serves every mode and adds the verdict, the mood and the new-record mark.
 */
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
#include "game/screens/play/results/ScorePanels.h"

#include <algorithm>

namespace OrbPackage::Climbing {

namespace {

/// A bar keeps a stub at a height of 0, which is all that it has when nobody climbed.
void SetBar(const Engine::AnchoredRect& bar, float metres, float topMetres)
{
    // At 250 of 1000 metres the share is 0.25 and the scale 0.1 + 0.9 * 0.25 = 0.325. A top of 0
    // is caught first, as it would divide by zero.
    constexpr float Stub = 0.1f;
    const float share = topMetres > 0 ? metres / topMetres : 0;
    bar.Owner().SetLocalScale({Stub + (1 - Stub) * share, 1, 1});
}

/// Climber 0 is the player.
Engine::Sprite* FaceOf(int climber)
{
    // Rivals have their own count from 0, so climber 1 is rival 0. Without a character there is no
    // sprite.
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
    // Index 0 is the player's, so it can never name a rival and is free to mean none.
    constexpr int NoRival = 0;
    int leader = NoRival;
    // False from the start when the player is alone; otherwise the loop, which would not run,
    // would leave a solo win described as outlasting rivals.
    bool areRivalsOut = game._playerNumber > 1;
    for (int i = 1; i < game._playerNumber; ++i) {
        areRivalsOut = areRivalsOut && PlayerState::list.at(i)->_isRetired;
        // The first rival leads whatever its height. On a tie the earlier one stays, as only a
        // greater height replaces it.
        if (leader == NoRival || HeightOf(i) > HeightOf(leader))
            leader = i;
    }
    // The win is tested first, then the player's own retirement; what remains is a race that a
    // rival won.
    if (game._stageIsClear)
        return Localization::Get(areRivalsOut ? "raceOutlasted" : "raceTop");
    if (game._mainPlayerRetire)
        return Localization::Get(PlayerState::Main->_power.Value() <= 0 ? "resultNoPower"
                                                                        : "resultFailed");
    if (leader == NoRival)
        return "";
    // `leader` counts the player and `_aiPlayer` does not, hence the step back by one.
    const std::string& rival = game._aiPlayer.at(leader - 1)._nameCode;
    return Engine::Format(Localization::Get("raceBeaten"), Localization::Get(rival));
}

} // namespace

void GraphPanel::OnEnabled()
{
    // A panel of another mode is left undrawn, not hidden.
    const GameState* game = GameState::Instance();
    if (game && game->_gameType == _mode)
        UpdateUI(*game);
}

void UIResultInfinity::Describe(Engine::TypeBuilder<UIResultInfinity>& type)
{
    type.Field("_tBestHeight", &UIResultInfinity::_tBestHeight);
    type.Field("_tNowHeight", &UIResultInfinity::_tNowHeight);
    type.Field("_aBestHeight", &UIResultInfinity::_aBestHeight);
    type.Field("_aNowHeight", &UIResultInfinity::_aNowHeight);
    type.Field("_oBestCaption", &UIResultInfinity::_oBestCaption);
}

void UIResultInfinity::UpdateUI(const GameState& game)
{
    // The full bar stands for at least 1000 metres, so that short climbs look short. With a best
    // of 100 and 200 now, the shares are 0.1 and 0.2 and the scales 0.19 and 0.28; beyond 1000 the
    // greater height fills its bar.
    constexpr float LeastTopMetres = 1000;
    constexpr float BelowBestY = -52;
    constexpr float AloneY = -29;

    const float best = game._oldStageRecord._bestHeigh;
    const float now = HeightOf(0);
    const float top = std::max({LeastTopMetres, best, now});
    // A best height of 0 means that there is no earlier climb: its bar and caption go, and this
    // climb's bar takes the place for a lone one.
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

void UIResultMatch::UpdateUI(const GameState& game)
{
    _tOutcome->SetText(RaceOutcome(game));
    const int climbers = game._playerNumber;
    // The tallest climb has to be known before any bar is drawn, since it is what fills a bar.
    float top = 0;
    for (int i = 0; i < climbers; ++i)
        top = std::max(top, HeightOf(i));

    // Runs over all lines, not just the climbers, so that spare ones get hidden. The other lists
    // need an entry for each climber shown.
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

void UIResultOnlineMatch::UpdateUI(const GameState& game)
{
    _iProfile.at(0)->SetSprite(FaceOf(0));
    _iProfile.at(1)->SetSprite(FaceOf(1));
    // Only the rival's name is set here, and as it stands, not looked up as a localization key as
    // in `RaceOutcome`. Label 0, the player's, is left alone.
    _tPlayerName.at(1)->SetText(game._aiPlayer.at(0)._nameCode);
    _winState.Select(game._stageIsClear ? 0 : 1);
}

void UIResultRhythm::Describe(Engine::TypeBuilder<UIResultRhythm>& type)
{
    type.Field("_iGrade", &UIResultRhythm::_iGrade);
    type.Field("_stageTab", &UIResultRhythm::_stageTab);
}

void UIResultRhythm::UpdateUI(const GameState& game)
{
    const bool isClear = game._stageIsClear;
    _stageTab.Select(isClear ? 0 : 1);
    // A failed song has no grade to show, so the image is not touched.
    if (isClear)
        ResultPage::ShowGrade(*_iGrade, game.GetCurrentRhythmGrade());
}

namespace {

// Levels run against the order of the goal times: level 3 is gold at index 0, and level 1 is
// bronze at index 2.
constexpr int GoldLevel = SpeedStage::MedalCount;
constexpr int BonusPercentForALevel = 5;
/// A climb this much slower than bronze leaves the gauge empty.
constexpr float SecondsPastBronze = 20;

float SecondsFor(const std::vector<float>& times, int level)
{
    // Level 0 has no goal time, so it gets an invented one: with bronze at 60 seconds, the gauge
    // starts from 80.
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

void UIResultSpeed::UpdateUI(const GameState& game)
{
    // After a fall there is no time to rate, so the medal, gauge and bonus below keep what they
    // had.
    const bool hasFallen = PlayerState::Main->_isRetired;
    _stateTab.Select(hasFallen ? 1 : 0);
    if (hasFallen)
        return;

    const std::vector<float>& times = game._speedStage._goalTime;
    for (std::size_t i = 0; i < _tMedalTime.size(); ++i)
        _tMedalTime[i]->SetText(
            Engine::Format("{0:0.##}{1}", times.at(i), Localization::Get("sec")));

    // Turns a medal index counted from gold into a level: 0 gives 3, and 3, no medal, gives 0.
    const int level = GoldLevel - UIGameResult::MedalForTime(game);
    HighlightMedal(level);
    _timeGauge->SetLocalScale({GaugeLength(times, game.ClimbSeconds(), level), 1, 1});
    _oBonusMark->SetActive(level > 0);
    // Bronze, silver and gold read +5%, +10% and +15%.
    if (level > 0)
        _tBonus->SetText(Engine::Format("+{0}%", level * BonusPercentForALevel));
}

void UIResultSpeed::HighlightMedal(int level)
{
    for (const auto& animator : _medalAnim) {
        // Switching an animator off may leave its medal at a size in mid-animation, so each scale
        // is put back to 1 before the won medal starts.
        animator->SetEnabled(false);
        animator->SetTarget().SetLocalScale(Engine::Vec3(1));
    }
    if (level > 0)
        _medalAnim.at(level - 1)->SetEnabled(true);
}

float UIResultSpeed::GaugeLength(const std::vector<float>& goalTimes, float seconds,
                                 int level) const
{
    // Gold has no higher level to measure towards, and `SecondsFor` would look up index -1 for
    // one.
    if (level == GoldLevel)
        return 1;
    // Places the time between the level won and the next one up. With gold at 30 and silver at 40,
    // a climb of 35 seconds has level 2 and a lag of 0.5, so the gauge ends midway between the
    // silver and gold marks; at exactly 40 the lag is 1 and it ends on the silver mark.
    const float lag = Engine::InverseLerp(SecondsFor(goalTimes, level + 1),
                                          SecondsFor(goalTimes, level), seconds);
    return Engine::Lerp(ShareOfMark(level + 1), ShareOfMark(level), lag);
}

float UIResultSpeed::ShareOfMark(int level) const
{
    // Taken from where the marks lie, so they may be spaced unevenly. With points at x 100, 160,
    // 250 and 300, bronze is at 60 / 200 = 0.3 of the gauge.
    return Engine::InverseLerp(_aPoint.front()->Position().x, _aPoint.back()->Position().x,
                               _aPoint.at(level)->Position().x);
}

namespace {

// The values are tab indexes for `_moodTab`, so their order must match its tabs.
enum Mood { Defeat, Even, Triumph };

const char* VerdictKey(const GameState& game)
{
    switch (game._gameType) {
    case GameType::Infinity:
        return "resultOver";
    case GameType::Match:
    case GameType::OnlineMatch:
        return game._stageIsClear ? "resultWon" : "resultLost";
    default:
        if (game._stageIsClear)
            return "resultClear";
        // A speed climb that was neither cleared nor given up can only have run out of time. Other
        // failures are told apart by whether any power was left.
        if (game._gameType == GameType::Speed && !game._mainPlayerRetire)
            return "resultTimeUp";
        return PlayerState::Main->_power.Value() <= 0 ? "resultNoPower" : "resultFailed";
    }
}

/// A first attempt beats nothing.
bool BeatsRecord(const GameState& game)
{
    // The record from before this climb, as the current one may already include it. Each
    // comparison is strict, so equalling a record does not beat it.
    const StageRecord& old = game._oldStageRecord;
    const PlayerState& player = *PlayerState::Main;
    switch (game._gameType) {
    case GameType::Speed:
        return game._stageIsClear && game.ClimbSeconds() < old._bestTime;
    case GameType::Infinity:
        return old._bestHeigh > 0 && player._climbHeigh.Value() > old._bestHeigh;
    case GameType::Rhythm:
        // A score counts only against an earlier clear, and only if this climb is one too.
        return game._stageIsClear && old._isClear && player._score.Value() > old._bestScore;
    default:
        return false;
    }
}

Mood MoodOf(const GameState& game)
{
    // Any clear is a triumph, record or not. Infinity falls back to `Even`, so it never shows a
    // defeat.
    if (game._stageIsClear || BeatsRecord(game))
        return Triumph;
    return game._gameType == GameType::Infinity ? Even : Defeat;
}

} // namespace

void UIResultVerdict::Describe(Engine::TypeBuilder<UIResultVerdict>& type)
{
    type.Field("_tVerdict", &UIResultVerdict::_tVerdict);
    type.Field("_moodTab", &UIResultVerdict::_moodTab);
    type.Field("_oNewRecord", &UIResultVerdict::_oNewRecord);
}

void UIResultVerdict::OnEnabled()
{
    // Unlike the graph panels, this needs a `GameState` to exist whenever it is enabled.
    const GameState& game = *GameState::Instance();
    _tVerdict->SetText(Localization::Get(VerdictKey(game)));
    _moodTab.Select(MoodOf(game));
    _oNewRecord->SetActive(BeatsRecord(game));
}

} // namespace OrbPackage::Climbing
