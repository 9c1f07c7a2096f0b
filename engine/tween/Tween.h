#pragma once

#include "engine/base/Object.h"
#include "engine/content/Enum.h"
#include "engine/tween/InlineFunction.h"

#include <cstdint>

namespace Engine {

/// How a motion spreads over its time. After `Linear`, each curve comes as an In, Out, InOut trio.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
            OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic,
            OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// The share of the way covered at the share `t` of the time: exactly 0 up to the start and exactly
/// 1 from the end on. In between, the Back and Elastic curves leave that range.
float Eased(Ease ease, float t);

struct TweenState;

/// A handle to a change over time, started by the functions in Tweens.h:
///
///     _slide.Kill();
///     _slide = Tweens::MoveLocal(_panel, shown, 0.3f).Eased(Ease::OutBack).InRealTime();
///
/// A tween plays by itself, in engine time and with Ease::OutQuad unless told otherwise. It goes on
/// while its target is inactive and dies with it. Any call is harmless on an empty or ended handle.
class Tween {
public:
    Tween() = default;

    /// Calls `step` once a frame with the eased progress, the last time with exactly 1. Without a
    /// target, the tween lives until it ends or is killed.
    template <class Step>
    static Tween Start(const Object* target, float seconds, Step step)
    {
        const Tween tween = Allocate(target, seconds);
        tween.StepFunction()->Set(std::move(step));
        return tween;
    }

    /// An empty timeline for Join and Append, played, paused and killed as one. It dies with
    /// `owner`; a member whose own target has died is skipped.
    static Tween Group(const Object* owner = nullptr);

    /// On a group, this replaces the ease of every member.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween InRealTime(bool isRealTime = true) const;
    /// Starts over at its end, for ever. Not for groups or their members.
    Tween Looping() const;

    /// Not called for a tween that was killed or lost its target. Holds one callback.
    template <class Callback>
    Tween OnComplete(Callback callback) const
    {
        if (CompletionHolder* completion = CompletionFunction())
            completion->Set(std::move(callback));
        return *this;
    }

    /// Puts a new tween into this group, after everything that is in it.
    Tween Append(Tween member) const;
    /// Puts a new tween into this group, to start together with the member before it.
    Tween Join(Tween member) const;

    void Pause() const;
    void Resume() const;
    /// Stops it where it stands.
    void Kill() const;
    bool IsAlive() const;
    bool IsPlaying() const;

    /// For the frame loop.
    static void UpdateAll();

private:
    friend struct TweenState;

    using StepHolder = InlineFunction<void(float), 112>;
    using CompletionHolder = InlineFunction<void(), 80>;

    static Tween Allocate(const Object* target, float seconds);
    StepHolder* StepFunction() const;
    CompletionHolder* CompletionFunction() const;

    TweenState* _state = nullptr;
    std::uint32_t _generation = 0;
};

} // namespace Engine
