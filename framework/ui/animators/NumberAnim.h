#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace OrbPackage {

/// A label that counts to each new number, in real time. Content may write just the label.
class NumberAnimText {
public:
    static void Describe(Engine::TypeBuilder<NumberAnimText>& type);

    ~NumberAnimText() { _tween.Kill(); }

    std::int64_t Number() const { return _number; }
    /// The first number ever is shown at once.
    void CountTo(std::int64_t number);
    /// Shows it at once, and ends any count.
    void SetNumber(std::int64_t number);

    void DisplayNum() const;
    void CountingAnim();

    Engine::Handle<Engine::Label> text;
    /// From a thousand on, shows the short form: "2.5K".
    bool isFormatted = false;
    /// A pattern for Engine::Format; empty for plain digits.
    std::string stringFormat;
    /// Seconds before a count begins.
    float delay = 0;

private:
    std::int64_t _number = 0;
    std::int64_t _currentNum = 0;
    bool _isInited = false;
    Engine::Tween _tween;
};

using NumberAnimQuill = NumberAnimText;

} // namespace OrbPackage
