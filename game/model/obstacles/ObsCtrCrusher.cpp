/*
 * Runs a crusher whose jaws stand open, close after a trigger and a delay, and then open again.
 * `GetTrigger` starts the `WaitAndCrush` sequence, which shows the warning, moves the jaws by
 * tweens and waits for the length of each move. Enabling puts the jaws in their open places, and
 * disabling stops the sequence.
 */
#include "game/model/obstacles/ObsCtrCrusher.h"

#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float ClosedSeconds = 0.5f;
constexpr float ShakeSeconds = 1;
constexpr float ShakeStrength = 0.05f;
/// The sign of each jaw's x.
constexpr std::array<float, 2> Sides = {-1, 1};

} // namespace

void ObsCtrCrusher::Describe(Engine::TypeBuilder<ObsCtrCrusher>& type)
{
    type.Base<ObsCtrStd>();
    type.Field("_limitTime", &ObsCtrCrusher::_limitTime);
    type.Field("_closeTime", &ObsCtrCrusher::_closeTime);
    type.Field("_openX", &ObsCtrCrusher::_openX);
    type.Field("_oWarning", &ObsCtrCrusher::_oWarning);
    type.Field("_oImpact", &ObsCtrCrusher::_oImpact);
}

void ObsCtrCrusher::Init(Holder* h, const HolderEvent& e)
{
    ObsCtrStd::Init(h, e);
    TakeArgument(e._arg1, _limitTime);
    TakeArgument(e._arg2, _closeTime);
}

void ObsCtrCrusher::GetTrigger(TriggerComp* /*trigger*/, Engine::Collider* /*other*/)
{
    // `exchange` sets the flag and returns its old value, so the first trigger alone starts the
    // sequence. This class does not clear the flag again, not even when it is disabled.
    if (!std::exchange(_isActived, true))
        _crush = StartSequence(WaitAndCrush());
}

std::string ObsCtrCrusher::FindContentProblem() const
{
    // `Jaw` reads the parts with `at`, which throws for a missing index, so two entries are
    // required.
    return _obstacle.size() < Sides.size() ? "a crusher needs two parts as its jaws" : "";
}

void ObsCtrCrusher::OnEnabled()
{
    ObsCtrStd::OnEnabled();
    for (std::size_t i = 0; i < Sides.size(); ++i) {
        // A tween still under way would pull the jaw from the place set below. With `_openX` at 2
        // the jaws go to x -2 and 2, and keep their y and z.
        _jawTween[i].Kill();
        if (Engine::SceneObject* jaw = Jaw(i)) {
            Engine::Vec3 place = jaw->LocalPosition();
            place.x = Sides[i] * _openX;
            jaw->SetLocalPosition(place);
        }
    }
}

void ObsCtrCrusher::OnDisabled()
{
    ObsCtrStd::OnDisabled();
    StopSequence(_crush);
}

Engine::Sequence ObsCtrCrusher::WaitAndCrush()
{
    Show(_oWarning, true);
    co_await Engine::Seconds(_limitTime);
    // The sequence tests for fever here alone, after the delay. The crusher is then spent, because
    // `_isActived` stays set.
    if (Climb()._isFeverTime.Value()) {
        Show(_oWarning, false);
        co_return;
    }

    PlaySound("rockSlide");
    // A distance of 0 takes both jaws to the middle. The tweens last `_closeTime`, as does the
    // wait that follows, so the impact comes as the jaws meet.
    MoveJaws(0, Engine::Ease::OutSine);
    co_await Engine::Seconds(_closeTime);

    Show(_oWarning, false);
    Show(_oImpact, true);
    PlaySound("rockImpact");
    ShakeCamera(ShakeSeconds, ShakeStrength);
    co_await Engine::Seconds(ClosedSeconds);

    MoveJaws(_openX, Engine::Ease::InSine);
    // Keeps the sequence running while the jaws open, so `IsCrushing` stays true until they are
    // back.
    co_await Engine::Seconds(_closeTime);
}

void ObsCtrCrusher::MoveJaws(float distance, Engine::Ease ease)
{
    // A jaw that is gone is skipped, and the other one still moves.
    for (std::size_t i = 0; i < Sides.size(); ++i)
        if (Engine::SceneObject* jaw = Jaw(i))
            _jawTween[i] = Engine::Tweens::MoveLocal(jaw, Engine::Coordinate::X,
                                                     Sides[i] * distance, _closeTime)
                               .Eased(ease);
}

Engine::SceneObject* ObsCtrCrusher::Jaw(std::size_t index) const
{
    const ObstacleComp* part = _obstacle.at(index);
    return part ? &part->Owner() : nullptr;
}

} // namespace OrbPackage::Climbing
