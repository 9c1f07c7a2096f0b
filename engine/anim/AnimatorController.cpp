/*
 * Describes the states of an animator to the content reader, looks them up by name, layer or
 * trigger, and checks a controller's content. A state is referred to by its index in _states, with
 * -1 for none. The motions are compiled on first demand and kept; since the content check compiles
 * them too, a controller that passed it has them ready for Animator.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Motions.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/model/ModelAnimation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

using State = AnimatorController::State;

// Gives the first problem found, without the state's name, which the caller puts in front. An
// empty text means that there is none.
std::string FindStateProblem(const AnimatorController& controller, const State& state)
{
    if (state.layer < 0 || state.layer >= AnimatorController::LayerCount)
        return "its layer must be 0 or 1";
    if (state.speed < 0 || state.seconds.value_or(0) < 0)
        return "its speed and seconds cannot be negative";
    // At its end a loop starts over, so Animator would not get to the next state.
    if (state.loops && !state.next.empty())
        return "a loop has no next state";

    std::vector<std::string> targets;
    if (!state.next.empty())
        targets.push_back(state.next);
    for (const auto& [trigger, target] : state.transitions)
        targets.push_back(target);
    // Entering a state replaces only the playhead of that state's layer. A target in the other
    // layer would leave this one standing where it was.
    for (const std::string& target : targets) {
        const int index = controller.IndexOf(target);
        if (index < 0 || controller.States()[index].layer != state.layer)
            return fmt::format("its layer has no state '{}'", target);
    }
    return {};
}

} // namespace

void AnimatorController::State::Describe(TypeBuilder<State>& type)
{
    type.Key("name");
    type.Field("name", &State::name);
    type.Field("layer", &State::layer);
    type.Field("clip", &State::clip);
    type.Field("tracks", &State::tracks);
    type.Field("ease", &State::ease);
    type.Field("events", &State::events);
    type.Field("seconds", &State::seconds);
    type.Field("speed", &State::speed);
    type.Field("loop", &State::loops);
    type.Field("fade", &State::fadeSeconds);
    type.Field("next", &State::next);
    type.Field("on", &State::transitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type)
{
    type.Field("parameters", &AnimatorController::_parameters);
    // These triggers work from any state whose layer holds the target, while the `on` of a state
    // belongs to that state alone.
    type.Field("on", &AnimatorController::_transitions);
    type.Field("states", &AnimatorController::_states);
}

int AnimatorController::IndexOf(std::string_view stateName) const
{
    // Of two states with the same name, only the first can be found.
    const auto found = std::ranges::find(_states, stateName, &State::name);
    return found == _states.end() ? -1 : static_cast<int>(found - _states.begin());
}

int AnimatorController::FirstStateOf(int layer) const
{
    // The order in the content counts: the first state listed for a layer is the one it begins
    // with.
    const auto found = std::ranges::find(_states, layer, &State::layer);
    return found == _states.end() ? -1 : static_cast<int>(found - _states.begin());
}

int AnimatorController::TargetOf(int state, std::string_view trigger) const
{
    // The state's own transitions win over the general ones. If a general trigger leads to Jump in
    // layer 0, a state of layer 1 passes it over and gets -1, so the trigger moves layer 0 alone.
    for (const TextMap* transitions : {&_states[state].transitions, &_transitions}) {
        const auto found = transitions->find(trigger);
        const int target = found == transitions->end() ? -1 : IndexOf(found->second);
        if (target >= 0 && _states[target].layer == _states[state].layer)
            return target;
    }
    return -1;
}

const Motions& AnimatorController::Compiled() const
{
    // When Compile throws, nothing is stored, and the next call tries again.
    if (!_compiled)
        _compiled = std::make_shared<Motions>(Motions::Compile(*this));
    return *_compiled;
}

std::string AnimatorController::FindContentProblem() const
{
    for (const auto& [trigger, target] : _transitions) {
        // Only the name is checked here, since TargetOf compares the layers for each state.
        if (IndexOf(target) < 0)
            return fmt::format("the trigger '{}' leads to the unknown state '{}'", trigger, target);
    }
    for (const State& state : _states) {
        if (const std::string problem = FindStateProblem(*this, state); !problem.empty())
            return fmt::format("state '{}': {}", state.name, problem);
    }
    try {
        // Comes last, so that simple mistakes are reported with the state's name before the
        // motions are built.
        Compiled();
        return {};
    } catch (const std::invalid_argument& problem) {
        return problem.what();
    }
}

} // namespace Engine
