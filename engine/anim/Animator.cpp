/*
 * Moves one playhead per layer through the controller's states each frame, shows the resulting
 * pose if it has changed and then sends the events that were passed. Play, CrossFade, triggers and
 * the end of a state all go through Enter, which replaces the layer's playhead and marks the pose
 * as stale for the next update. Event methods and activation callbacks can call back into the
 * animator, so entry numbers and the stale flag are used to notice what they changed.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/BoundPose.h"
#include "engine/base/Clock.h"
#include "engine/content/Content.h"
#include "engine/content/MethodCall.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/RunningList.h"

#include <algorithm>

namespace Engine {
namespace {

// Holds plain pointers, which OnEnabled adds and OnDisabled takes out again.
RunningList<Animator> running;

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Shorthand("controller");
    type.Field("controller", &Animator::_controller);
    type.Field("speed", &Animator::_speed);
    type.Field("realTime", &Animator::_isRealTime);
    type.Method("Play", &Animator::Play);
    type.Method("CrossFade", &Animator::CrossFade);
    type.Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetController(Handle<AnimatorController> controller)
{
    _controller = controller;
    // The pose was bound for the old controller, and ShowPose builds a new one when needed. The
    // rewind has to follow, since the playheads hold indices into the old controller's states.
    _pose.reset();
    Rewind();
}

void Animator::PlayAt(std::string_view state, float normalizedTime)
{
    const int index = FindState(state);
    if (index < 0)
        return;

    const Motion& motion = _controller->Compiled().states[index];
    // A loop wraps and other states stop at their ends: 1.25 becomes 0.25 in a loop and 1
    // elsewhere, which in a motion of 2 seconds is 0.5 or 2 seconds.
    const float share =
        _controller->States()[index].loops ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime);
    Playhead& playhead = Enter(index, 0);
    playhead.isFresh = true;
    playhead.time = share * motion.seconds;
    // Skips the events before the starting point but keeps one that lies exactly on it: with
    // events at 0, 0.5 and 1 and a start at 0.5, the next is index 1. The search needs them sorted
    // by time.
    playhead.nextEvent =
        std::ranges::lower_bound(motion.events, playhead.time, {}, &MotionEvent::time) -
        motion.events.begin();
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    if (const int index = FindState(state); index >= 0)
        Enter(index, seconds);
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (!_controller || TakeTransition(trigger))
        return;
    // A trigger waits once, however often it is set before a state takes it.
    if (std::ranges::count(_waitingTriggers, trigger) == 0)
        _waitingTriggers.emplace_back(trigger);
}

bool Animator::IsIn(std::string_view state) const
{
    const int index = _controller ? _controller->IndexOf(state) : -1;
    // StateOf falls back on the layer's first state, so this is true for that state even before
    // the first update.
    return index >= 0 && StateOf(_controller->States()[index].layer) == index;
}

bool Animator::HasState(std::string_view state) const
{
    return _controller && _controller->IndexOf(state) >= 0;
}

bool Animator::HasParameter(std::string_view name) const
{
    if (!_controller)
        return false;
    for (int state = 0; state < std::ssize(_controller->States()); ++state) {
        // TargetOf also looks at the controller's general transitions, so those triggers count
        // too.
        if (_controller->TargetOf(state, name) >= 0)
            return true;
    }
    return _controller->Parameters().contains(name);
}

float Animator::Parameter(std::string_view name) const
{
    if (!_controller)
        return 0;
    const auto& parameters = _controller->Parameters();
    const auto found = parameters.find(name);
    if (found == parameters.end())
        return 0;
    // The pose numbers its parameters in the order of this map, so the name's position is its
    // index. Before there is a pose, the controller's own value is given.
    return _pose ? _pose->Value(std::distance(parameters.begin(), found)).x : found->second;
}

void Animator::UpdateAll()
{
    running.ForEach([](Animator& animator) {
        const float deltaTime = animator._isRealTime ? Clock::RealDeltaTime() : Clock::DeltaTime();
        // A negative speed counts as 0: the animator stands still and never plays backwards.
        if (animator._controller)
            animator.Update(deltaTime * std::max(animator._speed, 0.0f));
    });
}

void Animator::OnEnabled()
{
    running.Add(this);
    // An object that appears after this frame's animators must not be drawn unposed.
    if (_controller)
        ShowPose();
}

void Animator::OnDisabled()
{
    running.Remove(this);
}

void Animator::Rewind()
{
    // Sets the entry numbers to 0, which no entered state has, so SendEvents notices a rewind made
    // by one of its methods. The bound pose can stay, as the controller is the same.
    _playheads = {};
    _waitingTriggers.clear();
    _isPoseStale = true;
}

int Animator::StateOf(int layer) const
{
    const int state = _playheads[layer].state;
    return state >= 0 ? state : _controller->FirstStateOf(layer);
}

int Animator::FindState(std::string_view name) const
{
    if (!_controller)
        return -1;
    const int index = _controller->IndexOf(name);
    if (index < 0)
        Content::ReportMissing("animator state", _controller->Name() + ": " + std::string(name));
    return index;
}

Animator::Playhead& Animator::Enter(int state, float fadeSeconds)
{
    const int layer = _controller->States()[state].layer;
    // A fade needs an earlier pose to blend from, so none is started before the first one exists.
    if (_pose && fadeSeconds > 0)
        _pose->StartFade(layer);
    _isPoseStale = true;
    // The fresh playhead clears time, events and fade. PlayAt and PassEnd set the time afterwards
    // through the returned reference.
    return _playheads[layer] = {.state = state, .entry = ++_entryCount, .fadeSeconds = fadeSeconds};
}

bool Animator::TakeTransition(std::string_view trigger)
{
    bool isTaken = false;
    // Goes on after a hit, since one trigger may move both layers.
    for (int layer = 0; layer < AnimatorController::LayerCount; ++layer) {
        const int state = StateOf(layer);
        const int target = state < 0 ? -1 : _controller->TargetOf(state, trigger);
        if (target >= 0) {
            Enter(target, _controller->States()[target].fadeSeconds);
            isTaken = true;
        }
    }
    return isTaken;
}

void Animator::Update(float deltaTime)
{
    // A trigger taken here changes the state that the following ones are tried against; those that
    // no layer takes stay for a later frame.
    std::erase_if(_waitingTriggers, [&](const std::string& name) { return TakeTransition(name); });
    for (int layer = 0; layer < AnimatorController::LayerCount; ++layer) {
        // The first state is entered only now. Until then it is shown as a pose, but has no
        // playhead that could move or send events.
        if (_playheads[layer].state < 0 && StateOf(layer) >= 0)
            Enter(StateOf(layer), 0);
        Advance(_playheads[layer], deltaTime);
    }
    if (_isPoseStale)
        ShowPose();

    for (Playhead& playhead : _playheads) {
        // Events up to the end go out before the end is passed. The second round sends those of
        // the new pass or the next state that already lie behind its playhead.
        if (playhead.state >= 0 && SendEvents(playhead) && PassEnd(playhead))
            SendEvents(playhead);
    }
    // A method called above may have switched the animator off or taken its controller away.
    if (_isPoseStale && IsRunning() && _controller)
        ShowPose();
}

void Animator::Advance(Playhead& playhead, float deltaTime)
{
    // Reading the flag also clears it, so Play holds time back for a single update.
    if (playhead.state < 0 || std::exchange(playhead.isFresh, false))
        return;

    const AnimatorController::State& state = _controller->States()[playhead.state];
    const float seconds = _controller->Compiled().states[playhead.state].seconds;
    // A finished state stops marking the pose as stale, unless its fade is longer: a motion of 0.2
    // seconds with a fade of 0.5 goes on until the fade is done.
    const bool isMoving = playhead.time < seconds || playhead.fadeElapsed < playhead.fadeSeconds;
    if (isMoving && deltaTime > 0) {
        // The state's speed scales the motion but not the fade. At speed 2, a step of 0.1 seconds
        // moves them by 0.2 and 0.1.
        playhead.time += deltaTime * state.speed;
        playhead.fadeElapsed += deltaTime;
        _isPoseStale = true;
    }
}

void Animator::ShowPose()
{
    if (!_pose)
        _pose = std::make_shared<BoundPose>(*_controller, Owner());
    // Cleared before the pose is shown, so that a callback that changes the state can set it
    // again.
    _isPoseStale = false;

    // Showing a pose activates objects, whose callbacks may set another controller.
    const std::shared_ptr<BoundPose> pose = _pose;
    pose->Begin();
    for (int layer = 0; layer < AnimatorController::LayerCount; ++layer) {
        if (StateOf(layer) < 0)
            continue;
        const Playhead& playhead = _playheads[layer];
        const Motion& motion = _controller->Compiled().states[StateOf(layer)];
        // With 0.1 of 0.4 seconds gone the share is 0.25; without a fade it is 1 from the start.
        const float fade =
            playhead.fadeSeconds > 0 ? playhead.fadeElapsed / playhead.fadeSeconds : 1;
        pose->AddLayer(layer, motion, std::min(playhead.time, motion.seconds), fade);
    }
    pose->Show();
}

bool Animator::SendEvents(Playhead& playhead)
{
    const int entry = playhead.entry;
    const Motion& motion = _controller->Compiled().states[playhead.state];
    const auto isStillPlaying = [&] { return IsRunning() && playhead.entry == entry; };

    while (isStillPlaying() && playhead.nextEvent < motion.events.size() &&
           motion.events[playhead.nextEvent].time <= std::min(playhead.time, motion.seconds)) {
        // The index moves on before the call, because the method may put a new playhead in this
        // place, whose index must not be touched.
        const MotionEvent& event = motion.events[playhead.nextEvent++];
        SceneObject* receiver = FindAnimatedObject(Owner(), event.object);
        if (!receiver || !CallByName(*receiver, event.method, event.arguments))
            Content::ReportMissing("receiver of an event", Owner().Path() + ": " + event.method);
    }
    return isStillPlaying();
}

bool Animator::PassEnd(Playhead& playhead)
{
    const AnimatorController::State& state = _controller->States()[playhead.state];
    const float seconds = _controller->Compiled().states[playhead.state].seconds;
    const float overshoot = playhead.time - seconds;
    if (overshoot < 0)
        return false;

    // At 2.3 seconds in a loop of 2, the time becomes 0.3. A loop without length has no span to
    // wrap in and stays where it is.
    if (state.loops && seconds > 0) {
        playhead.time = Repeat(overshoot, seconds);
        playhead.nextEvent = 0;
        _isPoseStale = true;
        return true;
    }
    if (state.next.empty())
        return false;
    const int next = _controller->IndexOf(state.next);
    // Handing on the overshoot keeps a chain of states from losing time at each change. The index
    // is used unchecked, which relies on FindContentProblem having accepted the controller.
    Enter(next, _controller->States()[next].fadeSeconds).time = overshoot;
    return true;
}

} // namespace Engine
