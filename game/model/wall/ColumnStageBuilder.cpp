/*
 * Grows a wall of columns upwards one holder at a time and removes what lies far below.
 * GenerateToHeight is the centre: it takes a step from NextHolderProp, which picks a pre-designed
 * or a generated one, passes it to BuildNextHolder, and then clears old children of _aHolder.
 * Walk, IsSwitchDue and NextPowerOrCoin decide column, hand and item from counters kept between
 * calls, so steps have to be requested in rising order. OnCreated must find a GameState, or
 * enabling and disabling do nothing; OnEnabled reads the edges and limits before Begin.
 */
#include "game/model/wall/ColumnStageBuilder.h"

#include "engine/base/Assert.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderProvider.h"
#include "game/model/wall/SnippetState.h"

namespace OrbPackage::Climbing {

namespace {

/// How much wall is kept below the climbers, in units.
constexpr float KeptDepth = 30;
/// How many of the anchor's oldest children one growth looks at.
constexpr int TakeDownCount = 11;

} // namespace

void ColumnStageBuilder::Describe(Engine::TypeBuilder<ColumnStageBuilder>& type)
{
    type.Field("_holderDist", &ColumnStageBuilder::_holderDist);
    type.Field("_holderRandomDist", &ColumnStageBuilder::_holderRandomDist);
    type.Field("_buzzerLDist", &ColumnStageBuilder::_buzzerLDist);
    type.Field("_buzzerRDist", &ColumnStageBuilder::_buzzerRDist);
    type.Field("_switchRatio", &ColumnStageBuilder::_switchRatio);
    type.Field("_aHolder", &ColumnStageBuilder::_aHolder);
    type.Field("_initHeight", &ColumnStageBuilder::_initHeight);
    type.State("_goalHeight", &ColumnStageBuilder::_goalHeight);
    type.State("_currentGenCount", &ColumnStageBuilder::_currentGenCount);
    type.Method("GenerateRock", &ColumnStageBuilder::GenerateRock);
    type.Method("GenerateToHeight", &ColumnStageBuilder::GenerateToHeight);
}

Engine::Vec2 ColumnStageBuilder::GetHolderDist(Engine::Vec2& randSpread) const
{
    randSpread = _holderRandomDist;
    return _holderDist;
}

void ColumnStageBuilder::GenerateRock(int xIndex)
{
    RockFallControl::GenerateRock(Climb(), xIndex, PlayerState::Main->Body(), _aHolder);
}

void ColumnStageBuilder::GenerateStartHolder()
{
    TransformExtension::Clear(_aHolder);
    _prevSwitchIgnored = false;
    // Restarts the counts only; the item turns and the last column and hand stay as they are until
    // ResetHolderPropGetter.
    _currentGenCount = _straightCount = 0;
    GenerateToHeight(_initHeight);
}

void ColumnStageBuilder::ResetHolderPropGetter()
{
    _prevSwitchIgnored = false;
    _currentGenCount = _straightCount = 0;
    _nextPowerItem = PrefClimb::Instance()->_powItemInterval;
    _nextCoinItem = PrefClimb::Instance()->_coinItemInterval;
    _firstHolder = nullptr;
    _firstHolderHeight = 0;
    _recentHolderHand = _recentBuildHolderHand = false;
    _recentHolderX = _recentBuildHolderX = 0;
}

void ColumnStageBuilder::OnButtonTouch(int /*code*/)
{
    GenerateToHeight(_currentGenCount + 1);
}

void ColumnStageBuilder::GenerateToHeight(int height)
{
    while (_currentGenCount < std::min(height, _goalHeight))
        BuildNextHolder(NextHolderProp());
    TakeDownBelow(LowestClimberHeight() - KeptDepth);
}

HolderProperty ColumnStageBuilder::NextHolderProp()
{
    HolderProperty step =
        _isPreDesignedMode ? PreDesignedStep(_currentGenCount) : GenerateStep(_currentGenCount);
    // The step is made with the zero-based index; afterwards the count is one-based, so with a
    // goal of 100 the step of index 99 is built with count 100 and gets the buzzer.
    ++_currentGenCount;
    return step;
}

Holder* ColumnStageBuilder::BuildNextHolder(const HolderProperty& prop)
{
    // The hand alternates while the column stays and is kept when it changes. After
    // ResetHolderPropGetter, columns 0, 0, 1, 1 give true, false, false, true.
    if (prop._xIndex == _recentBuildHolderX)
        _recentBuildHolderHand = !_recentBuildHolderHand;
    _recentBuildHolderX = prop._xIndex;

    Holder* holder = Engine::Instantiate(HolderProvider::Instance()->_holder);
    holder->Init(prop, _aHolder, _recentBuildHolderHand, _currentGenCount);
    if (_firstHolderHeight == 0) {
        _firstHolder = holder;
        _firstHolderHeight = holder->Pos().y;
    }
    if (Climb()._isCoinFeverTime.Value())
        holder->AttachInstantItem(FieldItemType::Coin);
    if (_currentGenCount >= _goalHeight)
        BuildBuzzer(*holder);
    return holder;
}

GameState& ColumnStageBuilder::Climb() const
{
    ENGINE_ASSERT(_climb);
    return *_climb;
}

void ColumnStageBuilder::OnCreated()
{
    _climb = GameState::Instance();
    if (!_climb)
        return;
    ResetHolderPropGetter();
    _climb->_stageBuilder = this;
    SetUp();
}

void ColumnStageBuilder::OnEnabled()
{
    if (!_climb)
        return;
    ApplyRenderSnapshot();
    _leftestLineX = HolderProvider::Instance()->LeftmostColumn();
    _rightestLineX = HolderProvider::Instance()->RightmostColumn();
    ReadLimits();
    Begin();
}

void ColumnStageBuilder::OnDisabled()
{
    if (!_climb)
        return;
    StopListening();
    _climb->_stageBuilder = nullptr;
}

void ColumnStageBuilder::StopListening()
{
    for (PlayerState* climber : PlayerState::list)
        if (climber)
            climber->OnButtonTouched.RemoveAllOf(this);
}

float ColumnStageBuilder::LowestClimberHeight() const
{
    // Only the main climber is measured; without a body the height is 0, so the cut lies at -30.
    const Engine::SceneObject* body = PlayerState::Main->Body();
    return body ? body->Position().y : 0;
}

// Gives the column of the next step. A due switch moves one column towards the side of the last
// hand, which is then used again. At the edge the switch is put off: with the last hand right in
// the rightmost column, this step stays and flips the hand to left, and the next call that may
// switch moves one column left.
int ColumnStageBuilder::Walk(int index, bool maySwitch)
{
    if (maySwitch && IsSwitchDue(index)) {
        _prevSwitchIgnored = _recentHolderX == (_recentHolderHand ? _rightestLineX : _leftestLineX);
        if (!_prevSwitchIgnored) {
            NoteSwitch(index);
            _straightCount = 0;
            _recentHolderX += _recentHolderHand ? 1 : -1;
            return _recentHolderX;
        }
    }
    ++_straightCount;
    _recentHolderHand = !_recentHolderHand;
    return _recentHolderX;
}

bool ColumnStageBuilder::IsSwitchDue(int index) const
{
    if (index <= LastOpeningStep)
        return false;
    // With limits 3 and 6, a straight run of 0 to 2 does not switch, 3 to 6 switches by chance and
    // 7 must; a switch that was put off ignores the limits.
    return _prevSwitchIgnored || _straightCount > _straightMaxHeight ||
           (_straightCount >= _straightMinHeight && IntExtension::ToCoinFlipping(_switchRatio));
}

FieldItemType ColumnStageBuilder::NextPowerOrCoin(int index)
{
    const PrefClimb& balance = *PrefClimb::Instance();
    // Power goes first. When both fall due at once the coin keeps its turn: with intervals 20 and
    // 10, index 20 gives power and 21 the coin.
    if (TakeTurn(index, _nextPowerItem, balance._powItemInterval))
        return FieldItemType::Power;
    if (TakeTurn(index, _nextCoinItem, balance._coinItemInterval))
        return FieldItemType::Coin;
    return FieldItemType::None;
}

bool ColumnStageBuilder::TakeTurn(int index, int& next, int interval)
{
    if (index < next)
        return false;
    // Adding to next, not to index, keeps a late item from shifting those after it: a coin due at
    // 20 and given at 21 leaves the next at 30.
    next += interval;
    return true;
}

void ColumnStageBuilder::NoteSwitch(int index) const
{
    float& firstSwitch = Climb()._firstSwitchHolderAppearHeight;
    // A negative value means that no switch has been noted yet; later switches leave the first one
    // in place.
    if (firstSwitch < 0)
        firstSwitch = static_cast<float>(index);
}

void ColumnStageBuilder::UseSnippets(const SnippetVar& snippetVar)
{
    // The handle lets the validator answer false once the builder is gone, where a raw this would
    // dangle.
    const auto validate = [builder = Engine::Handle(this)](int index, HolderEventType type) {
        return builder && builder->SnippetHolderValidate(index, type);
    };
    SnippetState::Instance()->Init(validate, snippetVar);
}

void ColumnStageBuilder::ReadLimits()
{
    Climb().GetHolderInfo(_straightMinHeight, _straightMaxHeight, _goalHeight);
}

void ColumnStageBuilder::BuildBuzzer(const Holder& goal)
{
    const Engine::Vec3 offset = _recentBuildHolderHand ? _buzzerRDist : _buzzerLDist;
    _buzzerTrans = Engine::Instantiate(HolderProvider::Instance()->_buzzerPrefab, _aHolder);
    _buzzerTrans->SetLocalScale(Engine::Vec3(1));
    _buzzerTrans->SetLocalPosition(Engine::Vec3(Engine::Vec2(goal.LocalPos()), 0) + offset);
    _buzzerTrans->SetActive(true);
}

void ColumnStageBuilder::TakeDownBelow(float height)
{
    if (_aHolder->ChildCount() < TakeDownCount)
        return;
    // Running from the highest index down, a removal cannot shift the children still to be
    // visited.
    for (int i = TakeDownCount - 1; i >= 0; --i)
        if (Engine::SceneObject* child = _aHolder->Child(i); child->Position().y < height)
            child->Destroy();
}

} // namespace OrbPackage::Climbing
