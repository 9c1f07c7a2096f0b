#pragma once

#include "engine/anim/PoseOverride.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

/// Bends an animated figure so that its hands, and optionally its feet, lie on their targets.
/// A hand out of reach first lifts its shoulder, then leans the spine, then pulls the whole body,
/// and at last stretches the arm. Feet never move the body.
///
///     BipedSolver:
///       leftHand: {target: $LeftTrace, positionWeight: 1}
///       rightHand: {target: $RightTrace, bendGoal: $RightElbow}
///
/// It finds the bones below its object, or below `root`, by name: `bonePrefix` ("Bip001 ") and
/// "Pelvis", "Spine", "L Clavicle", "L UpperArm", "L Forearm", "L Hand", "L Thigh", "L Calf",
/// "L Foot", and the same with "R". It solves after the animators, and only while a camera has the
/// figure in view or nearly so.
class BipedSolver final : public Component {
public:
    /// Where one hand or foot should be. Weights run from 0, the animated pose, to 1.
    struct Effector {
        static void Describe(TypeBuilder<Effector>& type);

        /// Where the wrist or ankle goes.
        Handle<SceneObject> target;
        float positionWeight = 0;
        float rotationWeight = 0;
        /// The elbow or knee points at this; without it, outwards as a climber's does.
        Handle<SceneObject> bendGoal;
        float bendWeight = 0;
    };

    static void Describe(TypeBuilder<BipedSolver>& type);

    Effector leftHand;
    Effector rightHand;
    Effector leftFoot;
    Effector rightFoot;

    /// For the frame loop.
    static void SolveAll();

private:
    struct Limb {
        const Effector* effector = nullptr;
        /// Null for a leg.
        SceneObject* clavicle = nullptr;
        SceneObject* upper = nullptr;
        SceneObject* lower = nullptr;
        SceneObject* end = nullptr;
        /// Where the joint points without a bend goal, as the body's right, up and forward.
        Vec3 naturalBend;
        /// This frame's place for the end, with the weight taken into account.
        Vec3 goal;

        float Weight() const;
        float Length() const;
        /// The way that the limb's root would have to move for a comfortable reach, when it has
        /// been moved by `rootShift` already.
        Vec3 Shortfall(Vec3 rootShift = {}) const;
        /// Opens or closes the joint about its animated hinge, so that it never bends sideways.
        void BendToSpan(float span, Vec3 bendDirection) const;
        /// Turns the limb about the line from its root to its end.
        void RollTowards(Vec3 bendDirection, float weight) const;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool FindBones();
    /// Whether some camera may see the figure in this frame.
    bool IsSeen() const;
    void Solve();
    void LiftShoulder(const Limb& arm);
    void LeanSpine();
    void PullBody();
    void Stretch(const Limb& arm);
    Vec3 BendDirection(const Limb& limb) const;
    void Reach(const Limb& limb);

    Handle<SceneObject> _root;
    std::string _bonePrefix = "Bip001 ";
    /// The most that a clavicle and the spine turn, in degrees.
    float _shoulderLift = 25;
    float _spineLean = 12;
    /// The most that an arm grows, as a share of its length.
    float _armStretch = 0.6f;

    Handle<SceneObject> _pelvis;
    SceneObject* _spine = nullptr;
    std::array<Limb, 2> _arms;
    std::array<Limb, 2> _legs;
    /// How far from the pelvis a camera's view counts as seeing the figure.
    float _seenReach = 0;
    PoseOverride _override;
};

} // namespace Engine
