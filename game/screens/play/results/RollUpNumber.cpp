/*
 * Replaces the first run of digits in a label with a tweened count and leaves the text on both
 * sides as it was. OnStarted cuts the text up, and _shown remembers the last text written.
 */
#include "game/screens/play/results/RollUpNumber.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace OrbPackage::Climbing {

void RollUpNumber::Describe(Engine::TypeBuilder<RollUpNumber>& type)
{
    type.Field("_delay", &RollUpNumber::_delay);
    type.Field("_seconds", &RollUpNumber::_seconds);
}

std::string RollUpNumber::FindContentProblem() const
{
    return Owner().Get<Engine::Label>() ? "" : "this object has no Label to roll";
}

void RollUpNumber::OnStarted()
{
    Engine::Label* label = Owner().Get<Engine::Label>();
    const std::string text = label->Text();
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos)
        return;
    // For "+1,250 pts" start is 1 and end is 6, so digits becomes 1250 and grouping stays on. A
    // number at the very end gives npos, hence the min.
    const std::size_t end = std::min(text.find_first_not_of("0123456789,", start), text.size());
    std::string digits = text.substr(start, end - start);
    const bool isGrouped = std::erase(digits, ',') > 0;

    const auto show = [=, this](long long number) {
        if (label->Text() != _shown)
            return;
        _shown = text.substr(0, start) + Engine::Format(isGrouped ? "{0:n0}" : "{0}", number) +
                 text.substr(end);
        label->SetText(_shown);
    };
    // Must precede show(0), which refuses to write when the label differs from _shown.
    _shown = text;
    show(0);
    Engine::Tweens::Value(this, 0LL, std::stoll(digits), _seconds, show).Delayed(_delay);
}

} // namespace OrbPackage::Climbing
