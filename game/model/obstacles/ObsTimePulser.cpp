/*
 * Samples a curve on each update and calls back when the level crosses either of two thresholds,
 * with true on the way up and false on the way down. Until Init supplies a pulse callback, updates
 * do nothing.
 */
#include "game/model/obstacles/ObsTimePulser.h"

#include "engine/content/TypeBuilder.h"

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
    if (!_pulseCallback)
        return;
    const float level = _pulseCurve.Evaluate(_timeSpeed * (currentTime - _startTime));
    // Keeping the last level makes this one call per crossing: with the default thresholds, 0.7 to
    // 0.9 calls only the effect callback, and 0.9 to 1 only the pulse callback.
    const float oldLevel = std::exchange(_oldValue, level);
    const auto reportCrossing = [&](float threshold, const Callback& callback) {
        if (const bool isUp = level >= threshold; isUp != (oldLevel >= threshold))
            callback(isUp);
    };
    reportCrossing(_pulseValue, _pulseCallback);
    reportCrossing(_pulseEffectValue, _pulseEffectCallback);
}

} // namespace OrbPackage::Climbing
