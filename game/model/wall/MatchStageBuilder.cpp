/*
 * Grows one wall for several racers at once. Begin ties each racer's presses to a slot of its own,
 * and OnButtonTouchOfIndex adds a step when a racer's count passes the highest count so far, so
 * the wall keeps pace with the leader. In an OnlineMatch the look and the design flag come from
 * the current area, otherwise from the stage that SetUp copied.
 */
#include "game/model/wall/MatchStageBuilder.h"

#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderProvider.h"

namespace OrbPackage::Climbing {

namespace {

// Entry i serves racer i, so the table must keep the order of Racers. It has five entries, and
// at() in Begin throws for a sixth racer.
constexpr std::array PressListeners{
    &MatchStageBuilder::OnButtonTouchPlayer, &MatchStageBuilder::OnButtonTouchRival1,
    &MatchStageBuilder::OnButtonTouchRival2, &MatchStageBuilder::OnButtonTouchRival3,
    &MatchStageBuilder::OnButtonTouchRival4};

/// The player first.
std::span<const Engine::Handle<PlayerState>> Racers(const GameState& climb)
{
    // The list must already hold at least _playerNumber states, because first() requires that
    // many.
    return std::span(PlayerState::list).first(climb._playerNumber);
}

} // namespace

void MatchStageBuilder::GenerateRock(int xIndex)
{
    // The player's body must exist, as its height is the first to beat; a rival without a body is
    // skipped.
    const Engine::SceneObject* highest = PlayerState::Main->Body();
    for (const PlayerState* racer : Racers(Climb()))
        if (racer->Body() && racer->Body()->Position().y > highest->Position().y)
            highest = racer->Body();
    RockFallControl::GenerateRock(Climb(), xIndex, highest, _aHolder);
}

void MatchStageBuilder::ResetHolderPropGetter()
{
    ColumnStageBuilder::ResetHolderPropGetter();
    // The counts take their size from _playerNumber, so that number must be settled before this
    // reset and before the first press.
    _buttonCount.assign(Racers(Climb()).size(), 0);
    _maxButtonCount = 0;
    _nextTrophyItem = PrefClimb::Instance()->_trophyItemInterval;
}

Holder* MatchStageBuilder::BuildNextHolder(const HolderProperty& prop)
{
    Holder* holder = ColumnStageBuilder::BuildNextHolder(prop);
    // The first racer is left out because the hold itself stands in the player's lane; three
    // racers give two ghosts a hold.
    for (const PlayerState* rival : Racers(Climb()).subspan(1)) {
        Engine::SceneObject& ghost = HolderProvider::Instance()->GetGhostHolder()->Owner();
        // The parent comes first, since the scale and position that follow are relative to it.
        ghost.SetParent(_aHolder);
        ghost.SetLocalScale(Engine::Vec3(1));
        ghost.SetLocalPosition(holder->LocalPos() + Engine::Axis::Right * rival->_xOffset);
    }
    return holder;
}

void MatchStageBuilder::OnButtonTouchOfIndex(int index)
{
    // With counts of 3 and 2 and a maximum of 3, the second racer's next press makes 3 and adds
    // nothing. Whoever presses next reaches 4, which becomes the maximum and adds one step.
    if (++_buttonCount.at(index) <= _maxButtonCount)
        return;
    _maxButtonCount = _buttonCount[index];
    GenerateToHeight(_currentGenCount + 1);
}

void MatchStageBuilder::SetUp()
{
    _stage = Climb()._matchStage;
}

// A duel's stage record is whatever the last Match left there, so only a Match wears its look.
const RenderSettingGrab* MatchStageBuilder::RenderSnapshot() const
{
    const GameState& climb = Climb();
    if (climb._gameType == GameType::OnlineMatch)
        return climb._currentArea->As<AreaOnlineMatch>()->_renderSettingGrab;
    return _stage._renderSettingGrab;
}

void MatchStageBuilder::Begin()
{
    const GameState& climb = Climb();
    _isPreDesignedMode = climb._gameType == GameType::OnlineMatch
                             ? climb._currentArea->As<AreaOnlineMatch>()->_isPreDesignedMode
                             : _stage._isPreDesignedMode;

    _playerNum = climb._playerNumber;
    for (int i = 0; i < _playerNum; ++i)
        Racers(Climb())[i]->OnButtonTouched.Add(this, PressListeners.at(i));
}

HolderProperty MatchStageBuilder::GenerateStep(int index)
{
    const PrefClimb& balance = *PrefClimb::Instance();
    HolderProperty step{._xIndex = Walk(index)};
    // Power is asked first, and a step that takes it skips the trophy's turn, so a step carries
    // one item at most.
    if (TakeTurn(index, _nextPowerItem, balance._powItemInterval))
        step._itemType = FieldItemType::Power;
    else if (Climb()._gameType == GameType::Match &&
             TakeTurn(index, _nextTrophyItem, balance._trophyItemInterval))
        step._itemType = FieldItemType::Trophy;
    return step;
}

float MatchStageBuilder::LowestClimberHeight() const
{
    // A rival who trails the player counts too, while racers without a body leave the result as it
    // is.
    float lowest = ColumnStageBuilder::LowestClimberHeight();
    for (const PlayerState* racer : Racers(Climb()))
        if (const Engine::SceneObject* body = racer->Body())
            lowest = std::min(lowest, body->Position().y);
    return lowest;
}

} // namespace OrbPackage::Climbing
