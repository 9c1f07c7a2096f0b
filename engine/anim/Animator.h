#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

class BoundPose;

/// Plays the states of an AnimatorController on its object and what lies below it.
/// `Animator: Animators/Toast`, or `Animator: {controller: Animators/Toast, realTime: true}`.
///
/// Each state belongs to one layer, so no call names a layer. Deactivating the object returns to
/// the first states; switching the component off only holds it. An unknown state is reported as
/// missing content.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    void SetController(Handle<AnimatorController> controller);

    /// From its start, also when it is playing already.
    void Play(std::string_view state) { PlayAt(state, 0); }
    /// From a share of its length.
    void PlayAt(std::string_view state, float normalizedTime);
    /// Starts the state and blends into it from the present pose.
    void CrossFade(std::string_view state, float seconds);
    /// Takes the trigger's transition now, or as soon as a state has one.
    void SetTrigger(std::string_view trigger);

    /// True from the call that starts the state on.
    bool IsIn(std::string_view state) const;
    bool HasState(std::string_view state) const;

    /// True for a float parameter or a trigger.
    bool HasParameter(std::string_view name) const;
    /// As of the latest pose; 0 for an unknown name.
    float Parameter(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetRealTime(bool isRealTime) { _isRealTime = isRealTime; }

    /// For the frame loop.
    static void UpdateAll();

private:
    /// Where one layer stands.
    struct Playhead {
        /// -1 until the layer's first state has been entered.
        int state = -1;
        /// Differs for each entry, which tells whether an event's method played something else.
        int entry = 0;
        float time = 0;
        /// The first of the state's events that has not been sent.
        std::size_t nextEvent = 0;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        /// Play shows the very moment that it was asked for before time moves on.
        bool isFresh = false;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDeactivated() override { Rewind(); }

    void Rewind();
    int StateOf(int layer) const;
    int FindState(std::string_view name) const;
    Playhead& Enter(int state, float fadeSeconds);
    bool TakeTransition(std::string_view trigger);
    void Update(float deltaTime);
    void Advance(Playhead& playhead, float deltaTime);
    void ShowPose();
    /// False when a method that it called stopped the state.
    bool SendEvents(Playhead& playhead);
    /// True when the state has ended, and starts over or has given way to the next.
    bool PassEnd(Playhead& playhead);

    Handle<AnimatorController> _controller;
    float _speed = 1;
    bool _isRealTime = false;

    std::array<Playhead, AnimatorController::LayerCount> _playheads;
    std::vector<std::string> _waitingTriggers;
    std::shared_ptr<BoundPose> _pose;
    bool _isPoseStale = true;
    int _entryCount = 0;
};

} // namespace Engine
