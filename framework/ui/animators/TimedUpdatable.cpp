#include "framework/ui/animators/TimedUpdatable.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/AnimationExtensions.h"
#include "framework/ui/effects/EffectRandom.h"

namespace OrbPackage {

void TimedUpdatable::Describe(Engine::TypeBuilder<TimedUpdatable>& type)
{
    type.Field("timeScale", &TimedUpdatable::timeScale);
    type.Field("isRealtime", &TimedUpdatable::isRealtime);
    type.Field("isRandomStart", &TimedUpdatable::isRandomStart);
}

void TimedUpdatable::DoOnEnable()
{
    _startTime = isRealtime ? Engine::Clock::RealTime() : Engine::Clock::Time();
    if (isRandomStart)
        _startTime += EffectRandom().Range(0.0f, RandomStartRange());
}

void TimedUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime)
{
    Animate((isRealtime ? currentRealTime : currentTime) - _startTime);
}

void CurveUpdatable::Describe(Engine::TypeBuilder<CurveUpdatable>& type)
{
    type.Base<TimedUpdatable>();
    type.Field("animCurve", &CurveUpdatable::animCurve);
    type.Setter("preset", &CurveUpdatable::PresetCurve);
}

void CurveUpdatable::PresetCurve(int type)
{
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

} // namespace OrbPackage
