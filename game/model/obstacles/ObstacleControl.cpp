/*
 * Runs the shared life of a hazard, its parts and its tripwire, along with two plain kinds of
 * hazard and the blending of ranges for a series. ObstacleControl listens to fever from the moment
 * it is enabled, and Init, which comes later, passes the hold's event on to the parts. Subclasses
 * subscribe to the hold in their own Init and react through OnFeverStart, OnFeverEnd and the
 * hold's signals, while the base OnDisabled undoes these subscriptions.
 */
#include "game/model/obstacles/ObstacleControl.h"

#include "engine/base/Assert.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/audio/Audio.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderProvider.h"
#include "game/play/cameras/CamAnimControl.h"

namespace OrbPackage::Climbing {

void ObstacleComp::Describe(Engine::TypeBuilder<ObstacleComp>& type)
{
    type.Field("_obstacleControl", &ObstacleComp::_obstacleControl);
}

void ObstacleControl::Describe(Engine::TypeBuilder<ObstacleControl>& type)
{
    type.Field("_obstacle", &ObstacleControl::_obstacle);
}

void ObstacleControl::Init(Holder* h, const HolderEvent& e)
{
    _holder = h;
    _event = e;
    for (ObstacleComp* part : _obstacle)
        if (part)
            part->Init(e);
}

// Valid only after OnEnabled has found a climb; the assertion catches a call without one.
const GameState& ObstacleControl::Climb() const
{
    ENGINE_ASSERT(_climb);
    return *_climb;
}

void ObstacleControl::IsFeverTimeChange(bool isFeveTime)
{
    if (Climb()._isGameEnd)
        return;
    // OnFeverEnd needs an earlier true: a false that comes first, or a second false in a row, does
    // nothing.
    const bool wasFever = std::exchange(_isFever, isFeveTime);
    if (isFeveTime)
        OnFeverStart();
    else if (wasFever)
        OnFeverEnd();
}

void ObstacleControl::OnEnabled()
{
    _climb = GameState::Instance();
    if (_climb)
        _climb->_isFeverTime.Add(this, &ObstacleControl::IsFeverTimeChange);
}

void ObstacleControl::OnDisabled()
{
    if (_climb)
        _climb->_isFeverTime.RemoveAllOf(this);
    // OnGameRetry is static and outlives each hazard, so an entry left in it would keep pointing
    // at one that is gone. Subclasses add entries here and on the hold, and this one place removes
    // them.
    OnGameRetry.RemoveAllOf(this);
    if (_holder) {
        _holder->OnHolderActive.RemoveAllOf(this);
        _holder->OnHolderReset.RemoveAllOf(this);
    }
}

void ObstacleControl::PlaySound(std::string_view name) const
{
    Audio::PlayOneShotSpawning(name, Owner().Position());
}

void ObstacleControl::ShakeCamera(float seconds, float strength)
{
    if (CamAnimControl* camera = CamAnimControl::Instance())
        camera->ShakeCam(seconds, strength);
}

// An argument of 0 or less keeps the value: with _crackTime at 1.5, 0 leaves 1.5 and 3 makes it 3.
void ObstacleControl::TakeArgument(float argument, float& value)
{
    if (argument > 0)
        value = argument;
}

void ObstacleControl::Show(Engine::SceneObject* optional, bool isShown)
{
    if (optional)
        optional->SetActive(isShown);
}

namespace {

constexpr float LongestRandomShiftSeconds = 10;

} // namespace

void ObsCompDestoyable::Describe(Engine::TypeBuilder<ObsCompDestoyable>& type)
{
    type.Base<ObstacleComp>();
    type.Field("_destroyEffect", &ObsCompDestoyable::_destroyEffect);
    type.Field("_obsMove", &ObsCompDestoyable::_obsMove);
    type.Field("_destroyLink", &ObsCompDestoyable::_destroyLink);
    type.Field("_destroySound", &ObsCompDestoyable::_destroySound).Names("sound");
}

void ObsCompDestoyable::Init(const HolderEvent& e)
{
    ObstacleComp::Init(e);
    for (UpdatableMonobehaviour* mover : _obsMove) {
        // AnyValue draws a separate shift for each mover, so they need not move in step; an _arg1
        // of 2 shifts them all by the same 2.
        mover->ShiftStartTime(e._arg1 == HolderEvent::AnyValue
                                  ? FloatExtension::PickRand(LongestRandomShiftSeconds)
                                  : e._arg1);
        mover->ChangeSpeed(e._arg2);
    }
}

void ObsCompDestoyable::DestroyObstable()
{
    if (_destroyEffect)
        Engine::Instantiate(_destroyEffect, Owner().Position(), Owner().Rotation());
    // Marked before the links are followed, so that parts linked to each other do not recurse for
    // ever: A breaks B, and B finds A marked and skips it.
    _isDestroyed = true;
    for (ObsCompDestoyable* linked : _destroyLink)
        if (linked && !linked->_isDestroyed)
            linked->DestroyObstable();
    Audio::PlayOneShotSpawning(_destroySound, Owner().Position());
    Owner().Destroy();
}

void TriggerComp::Describe(Engine::TypeBuilder<TriggerComp>& type)
{
    type.Field("_triggerReciever", &TriggerComp::_triggerReciever);
}

ITriggerReciever* TriggerComp::TriggerReciever() const
{
    return _triggerReciever ? _triggerReciever->Get<ITriggerReciever>() : nullptr;
}

// A tripwire with no receiver set, or whose receiver object has no ITriggerReciever, does nothing.
void TriggerComp::OnTriggerEnter(Engine::Collider& other)
{
    if (ITriggerReciever* receiver = TriggerReciever())
        receiver->GetTrigger(this, &other);
}

void ObsCtrStd::Describe(Engine::TypeBuilder<ObsCtrStd>& type)
{
    type.Base<ObstacleControl>();
    type.Field("_deleteRangeOnFeverEnd", &ObsCtrStd::_deleteRangeOnFeverEnd);
}

void ObsCtrStd::Init(Holder* h, const HolderEvent& e)
{
    ObstacleControl::Init(h, e);
    if (h)
        h->OnHolderActive.Add(this, &ObsCtrStd::HolderActive);
}

void ObsCtrStd::HolderActive()
{
    // A pointer to a virtual method still runs the override, so a collapsed ObsCtrWallCrack gets
    // its own HolderReset and stays.
    OnGameRetry.Add(this, &ObsCtrStd::HolderReset);
}

// Only height counts, not the distance sideways: a hazard at y 13 above a body at y 10 gives 3,
// which is tested against the range, and a hazard below the body gives a negative number. Players
// without a body are skipped.
void ObsCtrStd::OnFeverEnd()
{
    for (int i = 0; i < Climb()._playerNumber; ++i) {
        const Engine::SceneObject* body = PlayerState::list.at(i)->Body();
        if (body &&
            FloatExtension::IsWithin(Owner().Position().y - body->Position().y,
                                     _deleteRangeOnFeverEnd.min, _deleteRangeOnFeverEnd.max))
            Owner().Destroy();
    }
}

void ObsTimeDisable::Describe(Engine::TypeBuilder<ObsTimeDisable>& type)
{
    type.Base<ObstacleControl>();
    type.Field("_destroyEffectPrafab", &ObsTimeDisable::_destroyEffectPrafab);
    type.Field("_oWarning", &ObsTimeDisable::_oWarning);
    type.Field("_crackTime", &ObsTimeDisable::_crackTime);
}

void ObsTimeDisable::Init(Holder* h, const HolderEvent& e)
{
    ObstacleControl::Init(h, e);
    TakeArgument(e._arg1, _crackTime);
    if (h) {
        h->OnHolderActive.Add(this, &ObsTimeDisable::HolderActive);
        h->OnHolderReset.Add(this, &ObsTimeDisable::HolderReset);
    }
}

void ObsTimeDisable::HolderActive()
{
    // While the count runs a new grab rewinds it, so one sequence at a time uses the timer.
    if (_crackTimer.IsRunning())
        _crackTimer.Rewind();
    else
        StartSequence(TimerForCrack());
}

Engine::Sequence ObsTimeDisable::TimerForCrack()
{
    PlaySound("cracking");
    Show(_oWarning, true);
    co_await _crackTimer.CountTo(Climb(), _crackTime);

    Show(_oWarning, false);
    Engine::Instantiate(_destroyEffectPrafab, Owner().Position(), Engine::Quat());
    if (_holder)
        Holder::OnHolderDisable.Raise(_holder);
    if (Climb()._playerNumber > 1)
        co_return;

    PlaySound("collapse");
    // Tested again, since the handlers of OnHolderDisable ran in between and the hold may be gone.
    if (_holder && !_holder->IsDestroyed())
        HolderProvider::Instance()->ReplaceWithBone(*_holder);
    Owner().Destroy();
}

void ObsIntervalProperty::Describe(Engine::TypeBuilder<ObsIntervalProperty>& type)
{
    type.Field("_startStep", &ObsIntervalProperty::_startStep);
    type.Field("_interval", &ObsIntervalProperty::_interval);
    type.Field("_serial", &ObsIntervalProperty::_serial);
    type.Field("_serialArg1", &ObsIntervalProperty::_serialArg1);
    type.Field("_serialArg2", &ObsIntervalProperty::_serialArg2);
}

ObsIntervalProperty ObsIntervalProperty::Lerp(const ObsIntervalProperty& a,
                                              const ObsIntervalProperty& b, float ratio)
{
    const auto blend = [ratio](Range from, Range to) {
        return Range{Engine::Lerp(from.min, to.min, ratio), Engine::Lerp(from.max, to.max, ratio)};
    };
    // Fields are filled by position, in the order of their declaration.
    return {blend(a._startStep, b._startStep), blend(a._interval, b._interval),
            blend(a._serial, b._serial), blend(a._serialArg1, b._serialArg1),
            blend(a._serialArg2, b._serialArg2)};
}

} // namespace OrbPackage::Climbing
