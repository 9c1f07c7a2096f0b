#pragma once

#include "engine/content/Asset.h"
#include "engine/tween/Tween.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ModelAnimation;
struct Motions;

/// The states that an Animator plays: a file under "Animators/", used as `Animator:
/// Animators/Toast`.
///
///     asset: AnimatorController
///     parameters: {grip: 0}             # floats that tracks write and code reads, at rest
///     on: {exitTrigger: out}            # trigger: state, from any state of that state's layer
///     states:                           # each layer starts in its first state
///       pop:
///         ease: OutQuad                 # towards keys that name no ease; Linear by default
///         tracks:                       # property: {seconds: value and ease, ...}
///           .scale: {0: 0, 0.3: 1 OutBack}
///           Panel/Icon.position: {0: 0 -1 0, 0.2: 0 0 0}
///           Icon.rotation.z: {0: 0, 0.5: 360}
///           Icon.Image.color: {0: "#ffcc00", 0.2: ink 0.5}
///           Panel.Rect.pos.y: {0: -200, 0.2: 0}
///           Spark.active: {0: false, 0.1: true}
///           grip: {0: 1}
///         events: {0.3: Live, 0.4: AudioPlay(ok); Child.Flash}
///         next: idle                    # entered at the end; otherwise the last pose is held
///       idle: {clip: "Meshes/Box#idle", loop: true, speed: 2, on: {shake: pop}}
///       out: {seconds: 0.2, fade: 0.2}  # `fade` blends into a state entered by `next` or `on`
///       calm: {layer: 1}                # layer 1 plays over layer 0
///
/// A property is "Object.what". The object is a path or the name of a descendant, or nothing for
/// the animator's own. `what` is the local `position`, `rotation` (degrees) or `scale`, `active`,
/// or "Component.field" for a number, switch, vector or colour, also inside a record. A last
/// ".x", ".y", ".z", ".r", ".g", ".b" or ".a" picks one part. A bare name is a parameter. One
/// number stands for all parts of a vector; switches and whole numbers change at their keys.
///
/// A clip moves the descendants that its tracks name. Its positions count from each bone's own
/// rest, so that characters of different proportions share it; a track that never leaves its rest
/// is left out. A state lasts as long as its clip, keys and events, unless it gives `seconds`.
/// What the current state does not animate, and another does, returns to its authored value.
///
/// An event calls a registered method on the components of the animator's object or of a
/// descendant, with at most one argument.
class AnimatorController final : public Asset {
public:
    static constexpr int LayerCount = 2;

    using TextMap = std::map<std::string, std::string, std::less<>>;

    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        int layer = 0;
        Handle<ModelAnimation> clip;
        std::map<std::string, TextMap> tracks;
        Ease ease = Ease::Linear;
        TextMap events;
        std::optional<float> seconds;
        float speed = 1;
        bool loops = false;
        float fadeSeconds = 0;
        std::string next;
        TextMap transitions;
    };

    static void Describe(TypeBuilder<AnimatorController>& type);

    const std::vector<State>& States() const { return _states; }
    /// -1 when there is no such state.
    int IndexOf(std::string_view stateName) const;
    /// -1 for a layer without states.
    int FirstStateOf(int layer) const;
    /// Where a trigger leads from a state; -1 for nowhere.
    int TargetOf(int state, std::string_view trigger) const;
    const std::map<std::string, float, std::less<>>& Parameters() const { return _parameters; }

    /// The states' tracks and events, ready to be played.
    const Motions& Compiled() const;

    std::string FindContentProblem() const override;

private:
    std::vector<State> _states;
    TextMap _transitions;
    std::map<std::string, float, std::less<>> _parameters;
    mutable std::shared_ptr<const Motions> _compiled;
};

} // namespace Engine
