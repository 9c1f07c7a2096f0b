/*
 * Counts a label towards a new number with a tween. CountTo chooses between a jump and a count,
 * and both end in DisplayNum, which writes _currentNum, the number on screen, while _number holds
 * the goal.
 */
#include "framework/ui/animators/NumberAnim.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage {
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
    // A number equal to the one on screen also ends a running count: at 40 on the way to 90,
    // CountTo(40) stops there.
    if (!_isInited || number == _currentNum)
        return SetNumber(number);
    _number = number;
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
    const auto show = [this](std::int64_t number) {
        _currentNum = number;
        DisplayNum();
    };
    // _currentNum moves with the tween, so a new count starts from wherever the old one had got
    // to.
    _tween.Kill();
    _tween = Engine::Tweens::Value(text.Get(), _currentNum, _number, CountSeconds, show)
                 .Delayed(delay)
                 .InRealTime();
}

void NumberAnimText::DisplayNum() const
{
    if (!text)
        return;
    // 999 goes through stringFormat; 1000 takes the short form, which ignores it.
    if (isFormatted && _currentNum > LargestInFull)
        text->SetText(LongExtension::ToFormatted(_currentNum));
    else
        text->SetText(Engine::Format(stringFormat.empty() ? "{0}" : stringFormat, _currentNum));
}

} // namespace OrbPackage
