/*
 * Turns the finished climb into a line of text, a mood and a new-record mark, once each time the
 * component is enabled. It reads the game type, the clear and retire flags, the old record and the
 * main player's values, and changes none of them.
 */
#include "game/screens/play/results/UIResultVerdict.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {
namespace {

// The values are the tab indexes given to `_moodTab`, so their order must match the tabs.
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
        // Out of time is told apart from a fall by the retire flag; a speed climb that ended in a
        // fall goes on to the power test below.
        if (game._gameType == GameType::Speed && !game._mainPlayerRetire)
            return "resultTimeUp";
        return PlayerState::Main->_power.Value() <= 0 ? "resultNoPower" : "resultFailed";
    }
}

/// A first attempt beats nothing.
bool BeatsRecord(const GameState& game)
{
    const StageRecord& old = game._oldStageRecord;
    const PlayerState& player = *PlayerState::Main;
    switch (game._gameType) {
    case GameType::Speed:
        return game._stageIsClear && game.ClimbSeconds() < old._bestTime;
    case GameType::Infinity:
        return old._bestHeigh > 0 && player._climbHeigh.Value() > old._bestHeigh;
    case GameType::Rhythm:
        return game._stageIsClear && old._isClear && player._score.Value() > old._bestScore;
    default:
        return false;
    }
}

Mood MoodOf(const GameState& game)
{
    // The record matters here only for Infinity: the other types that can beat one need a clear
    // stage for it, which is a triumph already.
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
    const GameState& game = *GameState::Instance();
    _tVerdict->SetText(Localization::Get(VerdictKey(game)));
    _moodTab.Select(MoodOf(game));
    _oNewRecord->SetActive(BeatsRecord(game));
}

} // namespace OrbPackage::Climbing
