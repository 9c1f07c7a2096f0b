#pragma once

#include "engine/anim/PoseOverride.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Lets a bone, and the chain of first children below it, swing after the body: a tail, a plait.
/// `SpringBone: {stiffness: 120, drag: 9, gravity: [0, -2, 0], maxAngle: 60}` on the first bone.
class SpringBone final : public Component {
public:
    static void Describe(TypeBuilder<SpringBone>& type);

    /// Where the spring draws the first bone, in that bone's animated space. Bones point along +y,
    /// so that is the animated pose, and a changing x or z wags the chain.
    Vec3 BoneAxis() const { return _boneAxis; }
    void SetBoneAxis(Vec3 axis) { _boneAxis = axis; }

    /// For the frame loop.
    static void SimulateAll();

private:
    struct Link {
        Handle<SceneObject> bone;
        float length = 0;
        /// The end of the bone, as a particle in the world.
        Vec3 tip;
        Vec3 velocity;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Simulate(float deltaTime);
    void Swing(Link& link, Vec3 axis, float deltaTime) const;

    Vec3 _boneAxis = Axis::Up;
    /// The acceleration for each unit of distance from the animated pose.
    float _stiffness = 120;
    /// The rate, per second, at which a swing dies down.
    float _drag = 9;
    Vec3 _gravity;
    float _maxAngle = 60;

    std::vector<Link> _links;
    PoseOverride _override;
    bool _isAtRest = true;
};

} // namespace Engine
