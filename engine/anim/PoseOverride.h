#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Lets a solver change bones every frame without building on its own earlier result, whether or
/// not an animator writes those bones in between.
class PoseOverride {
public:
    void Add(SceneObject* bone) { _bones.push_back({bone}); }

    /// Before solving: undoes the last result wherever it still stands, and notes the pose.
    void Begin();
    /// After solving.
    void End();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    struct Bone {
        Handle<SceneObject> object;
        Pose before;
        Pose after;
    };

    std::vector<Bone> _bones;
};

/// Turns a bone about its own origin.
void TurnInWorld(SceneObject& bone, const Quat& turn);

/// Turns `from` towards `to` by at most so many degrees.
Quat LimitedTurn(Vec3 from, Vec3 to, float degrees);

} // namespace Engine
