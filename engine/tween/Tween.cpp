/*
 * Keeps a pool of tween states behind the handles and plays them on each UpdateAll. Allocate takes
 * a free state or adds one; a handle matches it until Release raises the generation. Advance moves
 * the tweens outside groups, and Seek runs the step, hands the time down to members and calls the
 * completion. Ending, killing or losing the target just makes a state count as dead; it is
 * released after the whole round, so a callback can kill its own tween while it runs.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace Engine {

/// States are used again and again; the generation tells a handle whether it is still its own.
struct TweenState {
    std::uint32_t generation = 0;
    bool isAlive = false;
    bool isPaused = false;
    bool isRealTime = false;
    bool isLooping = false;
    bool isMember = false;
    bool hasTarget = false;
    Handle<const Object> target;
    std::optional<Ease> ease;
    float delay = 0;
    float seconds = 0;
    float elapsed = 0;

    /// A member's place on its group's timeline.
    float start = 0;
    TweenState* firstMember = nullptr;
    TweenState* lastMember = nullptr;
    TweenState* nextMember = nullptr;

    Tween::StepHolder step;
    Tween::CompletionHolder completion;

    // hasTarget tells a tween that lost its target, which is dead, from one that was started
    // without any, which lives on.
    bool IsLive() const { return isAlive && (!hasTarget || (target && !target->IsDestroyed())); }
    float End() const { return start + delay + seconds; }
};

namespace {

constexpr Ease DefaultEase = Ease::OutQuad;
/// A stall, such as a scene load, must not swallow the transition that follows it.
constexpr float LongestRealFrameSeconds = 0.1f;

// A deque leaves its elements in place when it grows at the end, so the raw pointers in handles,
// lists and groups stay good.
std::deque<TweenState> states;
std::vector<TweenState*> freeStates;
/// In order of creation, so that of two tweens on one value the later wins.
std::vector<TweenState*> running;

void Release(TweenState& state)
{
    // The next link is read before the member is released, because releasing resets its fields.
    for (TweenState* member = state.firstMember; member;)
        Release(*std::exchange(member, member->nextMember));

    const std::uint32_t generation = state.generation + 1;
    // Rebuilding destroys the stored callables with their captures and puts the fields back to
    // their defaults; the higher generation then turns old handles away.
    std::destroy_at(&state);
    std::construct_at(&state)->generation = generation;
    freeStates.push_back(&state);
}

/// Shows the state as it is at `time` on its group's timeline, or on its own.
void Seek(TweenState& state, float time, std::optional<Ease> groupEase)
{
    // Negative while the delay or the wait for a member's turn still runs. Members that have ended
    // are no longer live and are left alone while the group plays on.
    const float ownTime = time - state.start - state.delay;
    if (ownTime < 0 || !state.IsLive())
        return;

    const bool hasEnded = time >= state.End() && !state.isLooping;
    const std::optional<Ease> ease = groupEase ? groupEase : state.ease;
    const float progress = hasEnded ? 1 : InverseLerp(0, state.seconds, ownTime);
    // The default is filled in here and not passed down, so a group without an ease leaves its
    // members their own.
    state.step(Eased(ease.value_or(DefaultEase), progress));
    // A callback may kill the group, which stops the remaining members at once. An ended group
    // passes its exact length, since ownTime may round to just below it and leave the last member
    // unfinished.
    for (TweenState* member = state.firstMember; member && state.isAlive;
         member = member->nextMember)
        Seek(*member, hasEnded ? state.seconds : ownTime, ease);

    if (hasEnded && state.IsLive()) {
        // Cleared before the call, so that the callback finds this tween ended and cannot replace
        // itself through OnComplete while it runs.
        state.isAlive = false;
        state.completion();
    }
}

void Advance(TweenState& state, float deltaTime)
{
    state.elapsed += deltaTime;
    if (state.isLooping && state.seconds > 0 && state.elapsed >= state.End())
        state.elapsed = state.delay + Repeat(state.elapsed - state.delay, state.seconds);
    Seek(state, state.elapsed, std::nullopt);
}

void Adopt(TweenState& group, TweenState& member, float start)
{
    ENGINE_ASSERT(!member.isMember && &member != &group);
    member.isMember = true;
    member.start = start;
    (group.lastMember ? group.lastMember->nextMember : group.firstMember) = &member;
    group.lastMember = &member;
    // Appending 0.3 and 0.2 seconds and then joining 0.5 gives starts 0, 0.3 and 0.3, ends 0.3,
    // 0.5 and 0.8, and a group of 0.8 seconds. The end is read once, here, so a member needs its
    // delay before it is added.
    group.seconds = std::max(group.seconds, member.End());
}

} // namespace

Tween Tween::Allocate(const Object* target, float seconds)
{
    if (freeStates.empty())
        freeStates.push_back(&states.emplace_back());
    TweenState* state = freeStates.back();
    freeStates.pop_back();
    ENGINE_ASSERT(!state->isAlive && !state->isMember && !state->firstMember);
    running.push_back(state);

    state->isAlive = true;
    state->hasTarget = target != nullptr;
    state->target = target;
    state->seconds = std::max(seconds, 0.0f);

    Tween tween;
    tween._state = state;
    tween._generation = state->generation;
    return tween;
}

Tween Tween::Group(const Object* owner)
{
    return Allocate(owner, 0);
}

Tween::StepHolder* Tween::StepFunction() const
{
    // Looks at the generation alone: Start must be able to store its step even when the target is
    // already destroyed and IsAlive says no.
    ENGINE_ASSERT(_state && _state->generation == _generation);
    return &_state->step;
}

Tween::CompletionHolder* Tween::CompletionFunction() const
{
    return IsAlive() ? &_state->completion : nullptr;
}

Tween Tween::Eased(Ease ease) const
{
    if (IsAlive())
        _state->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const
{
    if (IsAlive())
        _state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::InRealTime(bool isRealTime) const
{
    if (IsAlive())
        _state->isRealTime = isRealTime;
    return *this;
}

Tween Tween::Looping() const
{
    if (IsAlive())
        _state->isLooping = true;
    return *this;
}

Tween Tween::Append(Tween member) const
{
    if (IsAlive() && member.IsAlive())
        Adopt(*_state, *member._state, _state->seconds);
    return *this;
}

Tween Tween::Join(Tween member) const
{
    if (IsAlive() && member.IsAlive())
        Adopt(*_state, *member._state, _state->lastMember ? _state->lastMember->start : 0);
    return *this;
}

void Tween::Pause() const
{
    if (IsAlive())
        _state->isPaused = true;
}

void Tween::Resume() const
{
    if (IsAlive())
        _state->isPaused = false;
}

void Tween::Kill() const
{
    if (IsAlive())
        _state->isAlive = false;
}

bool Tween::IsAlive() const
{
    return _state && _state->generation == _generation && _state->IsLive();
}

bool Tween::IsPlaying() const
{
    return IsAlive() && !_state->isPaused;
}

void Tween::UpdateAll()
{
    const float deltaTime = Clock::DeltaTime();
    const float realDeltaTime = std::min(Clock::RealDeltaTime(), LongestRealFrameSeconds);

    // Tweens that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Looked up by index on each pass, as a callback that starts a tween may make the vector
        // move its storage.
        TweenState& state = *running[i];
        if (!state.isMember && !state.isPaused)
            Advance(state, state.isRealTime ? realDeltaTime : deltaTime);
    }

    // Members leave first: their groups release them.
    std::erase_if(running, [](const TweenState* state) { return state->isMember; });
    std::erase_if(running, [](TweenState* state) {
        const bool isOver = !state->IsLive();
        if (isOver)
            Release(*state);
        return isOver;
    });
}

namespace {

/// Gives an overshoot of ten per cent.
constexpr float BackPull = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float InBounce(float t)
{
    struct Arc {
        float end, middle, height;
    };
    static constexpr std::array<Arc, 4> Arcs{
        {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}}};

    // The arcs are laid out backwards from the end: t = 0.5 gives x = 1.375, which falls in the
    // second arc and yields 0.25 - 0.125 * 0.125 = 0.234375.
    const float x = (1 - t) * Arcs.back().end;
    for (const Arc& arc : Arcs) {
        if (x < arc.end)
            return arc.height - (x - arc.middle) * (x - arc.middle);
    }
    return 0;
}

float InExpo(float t)
{
    return std::exp2(10 * (t - 1));
}

/// The In form of each trio, in the order of `Ease`.
constexpr std::array<float (*)(float), 10> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    InExpo,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BackPull + 1) * t - BackPull); },
    [](float t) { return InExpo(t) * std::cos((t - 1) * 2 * Pi / ElasticPeriod); },
    InBounce,
};

enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

} // namespace

float Eased(Ease ease, float t)
{
    // The ends are answered here because a curve may miss them: InExpo(0) is 2 to the power of
    // -10, not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InCurves[index / FormCount];
    const auto form = static_cast<Form>(index % FormCount);
    if (form == Form::In)
        return in(t);
    if (form == Form::Out)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace Engine
