/*
 * Gives animators their elapsed time and counts numbers in a label. DoOnEnable stores a start
 * time, and OnUpdate passes the seconds since then to the subclass's Animate; CurveUpdatable adds
 * a curve to read them through. NumberAnimText stands apart from these and is driven by its own
 * tween.
 */
#include "framework/ui/animators/TimedUpdatable.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/ui/effects/Fragments.h"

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
    // The start moves into the future, so elapsed begins below zero: with a delay of 0.4 the first
    // values run from about -0.4 up to 0. For a CurveUpdatable the delay can be as long as its
    // curve.
    if (isRandomStart)
        _startTime += EffectRandom().Range(0.0f, RandomStartRange());
}

void TimedUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime)
{
    // The seconds passed on are unscaled; applying timeScale is left to each Animate.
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

namespace {

constexpr float CountSeconds = 0.5f;
constexpr std::int64_t LargestInFull = 999;

} // namespace

void NumberAnimText::Describe(Engine::TypeBuilder<NumberAnimText>& type)
{
    type.Shorthand("text");
    type.Field("text", &NumberAnimText::text);
    type.Field("isFormatted", &NumberAnimText::isFormatted);
    type.Field("stringFormat", &NumberAnimText::stringFormat);
    type.Field("delay", &NumberAnimText::delay);
}

void NumberAnimText::CountTo(std::int64_t number)
{
    if (!_isInited || number == _currentNum)
        return SetNumber(number);
    _number = number;
    // _currentNum is still the old number here, so the label shows that one until the delay is
    // over.
    DisplayNum();
    CountingAnim();
}

void NumberAnimText::SetNumber(std::int64_t number)
{
    _tween.Kill();
    _isInited = true;
    _number = _currentNum = number;
    DisplayNum();
}

void NumberAnimText::CountingAnim()
{
    // The callback holds this, so the object must stay in place while the tween runs; its
    // destructor kills the tween.
    const auto show = [this](std::int64_t number) {
        _currentNum = number;
        DisplayNum();
    };
    _tween.Kill();
    _tween = Engine::Tweens::Value(text.Get(), _currentNum, _number, CountSeconds, show)
                 .Delayed(delay)
                 .InRealTime();
}

void NumberAnimText::DisplayNum() const
{
    if (!text)
        return;
    if (isFormatted && _currentNum > LargestInFull)
        text->SetText(LongExtension::ToFormatted(_currentNum));
    else
        text->SetText(Engine::Format(stringFormat.empty() ? "{0}" : stringFormat, _currentNum));
}

} // namespace OrbPackage
