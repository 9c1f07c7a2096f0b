/*
 * Times a hold that first warns and then shocks. `ObsTimePulser` samples its curve on each update
 * and reports crossings of two thresholds; `ObsCtrElecShock` turns these reports into effects, a
 * sound and the hold's retire flag. The pulser does nothing until `Init` has given it its
 * callbacks. Fever ends a shock and pauses the pulser until it is over.
 */
#include "game/model/obstacles/ObsCtrElecShock.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace OrbPackage::Climbing {

void ObsTimePulser::Describe(Engine::TypeBuilder<ObsTimePulser>& type)
{
    type.Field("_pulseCurve", &ObsTimePulser::_pulseCurve);
    type.Field("_pulseValue", &ObsTimePulser::_pulseValue);
    type.Field("_pulseEffectValue", &ObsTimePulser::_pulseEffectValue);
}

void ObsTimePulser::Init(Callback pulseCallback, Callback pulseEffectCallback, float startTime,
                         float timeSpeed)
{
    _pulseCallback = std::move(pulseCallback);
    _pulseEffectCallback = std::move(pulseEffectCallback);
    _startTime = startTime;
    _timeSpeed = timeSpeed;
}

void ObsTimePulser::OnUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/, float currentTime,
                             float /*currentRealTime*/)
{
    // Before `Init` nothing is sampled, and `_oldValue` stays at 0.
    if (!_pulseCallback)
        return;
    // With a start time of 3 and a speed of 2, time 5 reads the curve at 4.
    const float level = _pulseCurve.Evaluate(_timeSpeed * (currentTime - _startTime));
    const float oldLevel = std::exchange(_oldValue, level);
    // Reports changes of side only, and a level equal to the threshold counts as up. At 0.8, going
    // from 0.7 to 0.9 reports true, from 0.9 to 0.85 nothing, and from 0.85 to 0.5 false.
    const auto reportCrossing = [&](float threshold, const Callback& callback) {
        if (const bool isUp = level >= threshold; isUp != (oldLevel >= threshold))
            callback(isUp);
    };
    reportCrossing(_pulseValue, _pulseCallback);
    reportCrossing(_pulseEffectValue, _pulseEffectCallback);
}

void ObsCtrElecShock::Describe(Engine::TypeBuilder<ObsCtrElecShock>& type)
{
    type.Base<ObstacleControl>();
    type.Field("_timePulse", &ObsCtrElecShock::_timePulse);
    type.Field("_eleEffect", &ObsCtrElecShock::_eleEffect);
    type.Field("_liveEffect", &ObsCtrElecShock::_liveEffect);
}

void ObsCtrElecShock::Init(Holder* h, const HolderEvent& e)
{
    ObstacleControl::Init(h, e);
    _timePulse->Init([this](bool isUp) { OnTimePulse(isUp); },
                     [this](bool isUp) { OnTimePulseEffect(isUp); }, e._arg1, e._arg2);
    // The control also works without a hold, and then has no reset to listen to.
    if (h)
        h->OnHolderReset.Add(this, &ObsCtrElecShock::HolderReset);
}

void ObsCtrElecShock::OnTimePulse(bool isUp)
{
    // Goes out before the hold turns live.
    if (isUp && _holder)
        Holder::OnHolderDisable.Raise(_holder);
    SetLive(isUp);
    // The end of the shock ends the crackling too, even if the curve is still above the lower
    // threshold, as at 0.9 between 0.8 and 1.
    if (!isUp)
        OnTimePulseEffect(false);
}

void ObsCtrElecShock::OnTimePulseEffect(bool isUp)
{
    _eleEffect->SetActive(isUp);
    // Returns before `isSound` is touched, so a hold out of view does not use up the sound of one
    // in view.
    if (isUp && !IsInView())
        return;
    // The flag is shared: the first hold in view plays the sound and sets it, and others that
    // start meanwhile stay silent. The end of any hold's effect clears it.
    if (isUp && !isSound)
        PlaySound("electricity");
    isSound = isUp;
}

void ObsCtrElecShock::OnDisabled()
{
    // Otherwise a hold whose coil is removed during a shock would stay live for good.
    SetLive(false);
    ObstacleControl::OnDisabled();
}

void ObsCtrElecShock::OnFeverStart()
{
    // Ended by hand before the pause, since a paused pulser would not report the fall.
    OnTimePulse(false);
    _timePulse->Pause();
}

bool ObsCtrElecShock::IsInView() const
{
    const auto* renderer = Owner().GetInChildren<Engine::Renderer>();
    return renderer && renderer->IsVisible();
}

void ObsCtrElecShock::SetLive(bool isLive)
{
    Show(_liveEffect, isLive);
    // This flag is what makes the hold live, so it has to be cleared on every way out of a shock.
    if (_holder)
        _holder->_property._touchAndRetire = isLive;
}

} // namespace OrbPackage::Climbing
