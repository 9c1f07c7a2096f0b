/*
 * Builds an endless wall in periods, each closed by a checkpoint. `GenerateStep` settles a step's
 * column, item and hazards, and `BuildNextHolder` notes the column of each checkpoint, which
 * `GenerateRock` later reads to keep rocks off it. `SetUp` must run before `Begin` and
 * `RenderSnapshot`, since both use the area it stores. Player and fever events then extend the
 * wall past a checkpoint and schedule the next Fever item.
 */
#include "game/model/wall/InfinityStageBuilder.h"

#include "framework/core/util/NumberExtensions.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderEventItem.h"
#include "game/model/wall/SnippetState.h"

namespace OrbPackage::Climbing {

namespace {

// The steps after and before a checkpoint in which...
/// ...the walk is straight,
constexpr int StraightAfter = 3, StraightBefore = 4;
/// ...rocks spare its column,
constexpr int SparedAfter = 15, SparedBefore = 30;
/// ...and no hazard reaches.
constexpr int HazardMargin = 3;

/// Breaking through a checkpoint takes the climber up this many holds without a press.
constexpr int CheckpointLeap = 2;
/// The next Fever item is put off by this many steps until the fever has ended.
constexpr int FeverItemPostponement = 10000;

int Period()
{
    return PrefClimb::Instance()->_infinityLimitPeriod;
}

} // namespace

void InfinityStageBuilder::GenerateRock(int xIndex)
{
    int column = RockFallControl::ResolveColumn(Climb(), xIndex, *PlayerState::Main->Body());
    if (const int step = PlayerIndex(); IsInNearCheckPoint(step, SparedAfter, SparedBefore)) {
        // With a period of 100, steps 95 and 110 both round to 1 and give entry 0, the first
        // checkpoint. Step 5 gives -1, which the range test turns away.
        const int nearest = Engine::RoundToInt(static_cast<float>(step) / Period()) - 1;
        // The rock shifts by one column: 2 goes to 1, 1 to 2 and -2 to -1.
        if (IntExtension::IsInRange(nearest, _checkpointLine) && column == _checkpointLine[nearest])
            column += column > 1 ? -1 : 1;
    }
    ColumnStageBuilder::GenerateRock(column);
}

void InfinityStageBuilder::ResetHolderPropGetter()
{
    ColumnStageBuilder::ResetHolderPropGetter();
    _nextFeverItem = PrefClimb::Instance()->_itemFeverInterval;
}

Holder* InfinityStageBuilder::BuildNextHolder(const HolderProperty& prop)
{
    if (prop._itemType == FieldItemType::CheckPoint)
        _checkpointLine.push_back(prop._xIndex);
    return ColumnStageBuilder::BuildNextHolder(prop);
}

bool InfinityStageBuilder::SnippetHolderValidate(int holderIndex, HolderEventType type) const
{
    // With a period of 100 and a reach of 2 to 4, positions 6 to 92 pass. No hazard passes while a
    // fever runs.
    const Range reach = HolderEventItem::_of.at(type)->_affectArea;
    const int position = holderIndex % Period();
    return position > static_cast<int>(reach.min) + HazardMargin &&
           position < Period() - static_cast<int>(reach.max) - HazardMargin &&
           !Climb()._isFeverTime.Value();
}

void InfinityStageBuilder::IsFeverChange(bool isFever)
{
    if (isFever)
        return;
    // Replaces the postponed turn, counting from the climber and not from the last built step. A
    // climber at 40 with an interval of 20 gives 60, which the next lines raise to the odd 61.
    _nextFeverItem = PlayerIndex() + PrefClimb::Instance()->_itemFeverInterval;
    if (_nextFeverItem % 2 == 0)
        ++_nextFeverItem;
}

bool InfinityStageBuilder::IsInNearCheckPoint(int holderIndex, int bottomBound, int topBound)
{
    const int position = holderIndex % Period();
    // With a period of 100 and bounds 3 and 4, this holds for positions 0 to 2 and 97 to 99; the
    // checkpoint itself is at 99.
    return position < bottomBound || position > Period() - topBound;
}

void InfinityStageBuilder::SetUp()
{
    _area = Climb()._currentArea->As<AreaInfinity>();
    UseSnippets(_area->_snippetVar);
}

const RenderSettingGrab* InfinityStageBuilder::RenderSnapshot() const
{
    return _area->_renderSettingGrab;
}

void InfinityStageBuilder::Begin()
{
    _isPreDesignedMode = _area->_isPreDesignedMode;
    PlayerState::Main->OnButtonTouched.Add(this, &InfinityStageBuilder::OnButtonTouch);
    PlayerState::Main->OnPlayerGetItem.Add(this, &InfinityStageBuilder::OnPlayerGetItem);
    Climb()._isFeverTime.Add(this, &InfinityStageBuilder::IsFeverChange);
}

void InfinityStageBuilder::StopListening()
{
    ColumnStageBuilder::StopListening();
    PlayerState::Main->OnPlayerGetItem.RemoveAllOf(this);
    Climb()._isFeverTime.RemoveAllOf(this);
}

HolderProperty InfinityStageBuilder::GenerateStep(int index)
{
    ReadLimits();
    const bool maySwitch = !IsInNearCheckPoint(index, StraightAfter, StraightBefore);
    HolderProperty step{._xIndex = Walk(index, maySwitch), ._itemType = NextItem(index)};
    SnippetState::Instance()->AttachSnippetToHolder(index, step);
    return step;
}

FieldItemType InfinityStageBuilder::NextItem(int index)
{
    // The checkpoint comes first: a Fever item due on the same step does not take its turn here.
    if ((index + 1) % Period() == 0)
        return FieldItemType::CheckPoint;
    if (TakeTurn(index, _nextFeverItem, FeverItemPostponement))
        return FieldItemType::Fever;
    return NextPowerOrCoin(index);
}

void InfinityStageBuilder::OnPlayerGetItem(FieldItemType type)
{
    if (type == FieldItemType::CheckPoint)
        GenerateToHeight(_currentGenCount + CheckpointLeap);
}

int InfinityStageBuilder::PlayerIndex() const
{
    // Step indices leave out the head start: 130 steps up with a head start of 100 is index 30.
    return PlayerState::Main->_playerUpStep.Value() - Climb()._headStartStep;
}

} // namespace OrbPackage::Climbing
