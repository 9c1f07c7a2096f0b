/*
 * Decides when a computer rival presses a button and which one. Update waits for _nextActionTime,
 * finds the next hold, and presses the straight button if it is for the other hand, or a switch
 * button if it is for the same hand and no rock threatens. The hold after that one sets the length
 * of the next pause. Chance enters through the pauses, the choice of switch button and the
 * estimate of a rock's arrival.
 */
#include "game/play/rivals/ComputerOpponent.h"

#include "engine/base/Random.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/wall/HolderSearcher.h"

namespace OrbPackage::Climbing {

namespace {

constexpr int StraightButton = 1;
constexpr int SwitchButton = 2;
/// A rock no higher than this above the body has passed.
constexpr float HeadHeight = 0.8f;
/// How near to the body a rock must fall to be feared, in columns.
constexpr float FearedColumns = 0.4f;
constexpr float MisjudgementSeconds = 1;

} // namespace

// _style is declared before _nextActionTime and so is initialised first, which StraightSeconds
// relies on.
ComputerOpponent::ComputerOpponent(const GameState& climb, PlayerState& rival, const AIVar& style,
                                   float startTime)
    : _climb(&climb), _rival(&rival), _style(style), _nextActionTime(startTime + StraightSeconds())
{}

void ComputerOpponent::Update(float time)
{
    if (time <= _nextActionTime || !_rival->_playerControl)
        return;
    const Reach next = NextReach();
    if (!next.hold) {
        _nextActionTime = time + StraightSeconds();
        return;
    }

    if (next.isRight != _rival->_playerControl->CurrentHand())
        _rival->Press(StraightButton, *_climb);
    else if (!IsSwitchUnderRock(next))
        _rival->Press(ChooseSwitchButton(), *_climb);

    // With no hold known after the next one, the wait is a switch's.
    const Reach after = ReachAfter(next);
    // When a rock holds the rival back nothing was pressed, yet the pause is booked all the same,
    // and the switch is weighed again after it.
    const bool straightFollows = after.hold && after.isRight != next.isRight;
    _nextActionTime = time + (straightFollows ? StraightSeconds() : SwitchSeconds());
}

ComputerOpponent::Reach ComputerOpponent::NextReach() const
{
    Holder* left = nullptr;
    Holder* right = nullptr;
    _rival->_playerControl->GetHolderSearcher()->FindNext(left, right);
    // The left hold wins if both exist. With neither, isRight is true but means nothing, so
    // callers test hold first.
    return {left ? left : right, !left};
}

ComputerOpponent::Reach ComputerOpponent::ReachAfter(const Reach& from) const
{
    Holder* left = nullptr;
    Holder* right = nullptr;
    _rival->_playerControl->GetHolderSearcher()->FindNext(left, right, from.hold->Pos());
    return {left ? left : right, !left};
}

float ComputerOpponent::StraightSeconds() const
{
    return _style._straightSpeed +
           Engine::Random::Shared().Range(0.0f, _style._straightSpeedSpread);
}

float ComputerOpponent::SwitchSeconds() const
{
    return _style._switchSpeed + Engine::Random::Shared().Range(0.0f, _style._switchSpeedSpread);
}

int ComputerOpponent::ChooseSwitchButton() const
{
    // With 0.1 power left and a penalty of 0.15, a miss would use it up, so a rival that must not
    // retire then presses the correct button.
    const bool missWouldExhaust =
        _rival->_power.Value() <= PrefClimb::Instance()->_missPanaltyPower;
    if (_style._dontRetire && missWouldExhaust)
        return SwitchButton;
    return FloatExtension::ToCoinFlipping(_style._switchMissRatio) ? StraightButton : SwitchButton;
}

bool ComputerOpponent::IsSwitchUnderRock(const Reach& next) const
{
    if (RockFallControl::list.empty())
        return false;
    Engine::Vec2 spread;
    const Engine::Vec2 spacing = _climb->_stageBuilder->GetHolderDist(spread);
    Engine::Vec3 target = _rival->Body()->Position();
    target.x += next.isRight ? spacing.x : -spacing.x;

    const auto steps = static_cast<float>(CountStraightStepsAfter(next));
    // Say a switch takes 0.5 plus up to 0.2 seconds, a straight step 0.3 plus up to 0.2, and 3
    // steps follow. The column then takes 0.2 + 0.5 + 3 * 0.4 = 1.9 seconds, and two more switch
    // times make 2.9 needed.
    const float meanStraightSeconds = _style._straightSpeed + _style._straightSpeedSpread / 2;
    const float secondsInColumn =
        _style._switchSpeedSpread + _style._switchSpeed + meanStraightSeconds * steps;
    const float neededSeconds = secondsInColumn + 2 * _style._switchSpeed;
    const float exitHeight = target.y + spacing.y * (steps + 1);

    return std::ranges::any_of(RockFallControl::list, [&](const RockFallControl* rock) {
        if (!rock)
            return false;
        // Only rocks above head height and near the column reach the time estimate, which is drawn
        // afresh for each of them.
        const Engine::Vec3 offset = rock->Owner().Position() - target;
        return offset.y > HeadHeight && std::abs(offset.x) < FearedColumns * spacing.x &&
               rock->GetContactTime(exitHeight) + MisjudgedSeconds() < neededSeconds;
    });
}

int ComputerOpponent::CountStraightStepsAfter(Reach last) const
{
    // The next hold itself takes one step: with the goal at 20 and _playerUpStep at 17, at most 2
    // more are counted.
    const int stepsToGoal = _climb->GetGoalStep() - (_rival->_playerUpStep.Value() + 1);
    int count = 0;
    for (; count < stepsToGoal; ++count) {
        const Reach following = ReachAfter(last);
        if (!following.hold || following.isRight == last.isRight)
            break;
        last = following;
    }
    return count;
}

// Gives -1, 0 or 1 second. A negative value makes the rock seem earlier, so the rival tends to
// wait; a positive one makes it seem later. Fear and rashness together cancel out. A rival that
// must not retire and has no shock resistance left is never rash.
float ComputerOpponent::MisjudgedSeconds() const
{
    const bool isFearful = FloatExtension::ToCoinFlipping(_style._avoidRockRatio);
    const bool mustNotBeHit = _style._dontRetire && _rival->_resistToShock.Value() <= 0;
    const bool isRash =
        !mustNotBeHit && FloatExtension::ToCoinFlipping(_style._guessRockTimeMissRatio);
    return (isRash ? MisjudgementSeconds : 0) - (isFearful ? MisjudgementSeconds : 0);
}

} // namespace OrbPackage::Climbing
