#include "engine/anim/BipedSolver.h"

#include "engine/base/Assert.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunningList.h"

#include <cmath>

namespace Engine {
namespace {

/// A limb keeps this much of a bend: a joint that locks straight snaps visibly.
constexpr float ComfortableReach = 0.97f;
/// The share of the arm's length beyond which the shoulder starts to help.
constexpr float ShoulderHelpReach = 0.6f;
/// The shortfall, in arm's lengths, at which the spine leans as far as it can.
constexpr float FullLeanShortfall = 0.6f;
constexpr int PullPasses = 8;
/// In limb lengths from the pelvis: what a figure's stretched arms reach, and as much again.
constexpr float UnseenMargin = 2;

/// For the right side: elbows out, down and away from the wall; knees out and towards it.
const Vec3 NaturalElbow{1, -0.6f, -0.5f};
const Vec3 NaturalKnee{0.8f, 0.2f, 0.7f};
/// A limb that is bent less than this does not show which way its hinge lies.
constexpr float StraightDegrees = 3;

RunningList<BipedSolver> running;

bool IsBelow(const SceneObject& object, const SceneObject& ancestor)
{
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above == &ancestor)
            return true;
    }
    return false;
}

Vec3 Across(Vec3 vector, Vec3 unitAxis)
{
    return vector - unitAxis * glm::dot(vector, unitAxis);
}

/// In degrees: the angle of a triangle between its sides `a` and `b`.
float CornerAngle(float a, float b, float opposite)
{
    const float cosine = (a * a + b * b - opposite * opposite) / (2 * a * b);
    return std::acos(Clamp(cosine, -1.0f, 1.0f)) * RadToDeg;
}

} // namespace

void BipedSolver::Effector::Describe(TypeBuilder<Effector>& type)
{
    type.Field("target", &Effector::target);
    type.Field("positionWeight", &Effector::positionWeight);
    type.Field("rotationWeight", &Effector::rotationWeight);
    type.Field("bendGoal", &Effector::bendGoal);
    type.Field("bendWeight", &Effector::bendWeight);
}

void BipedSolver::Describe(TypeBuilder<BipedSolver>& type)
{
    type.Field("root", &BipedSolver::_root);
    type.Field("bonePrefix", &BipedSolver::_bonePrefix);
    type.Field("leftHand", &BipedSolver::leftHand);
    type.Field("rightHand", &BipedSolver::rightHand);
    type.Field("leftFoot", &BipedSolver::leftFoot);
    type.Field("rightFoot", &BipedSolver::rightFoot);
    type.Field("shoulderLift", &BipedSolver::_shoulderLift);
    type.Field("spineLean", &BipedSolver::_spineLean);
    type.Field("armStretch", &BipedSolver::_armStretch);
}

float BipedSolver::Limb::Weight() const
{
    return effector->target ? Clamp01(effector->positionWeight) : 0;
}

float BipedSolver::Limb::Length() const
{
    return glm::distance(upper->Position(), lower->Position()) +
           glm::distance(lower->Position(), end->Position());
}

Vec3 BipedSolver::Limb::Shortfall(Vec3 rootShift) const
{
    if (Weight() == 0)
        return {};
    return goal - MoveTowards(upper->Position() + rootShift, goal, Length() * ComfortableReach);
}

void BipedSolver::Limb::BendToSpan(float span, Vec3 bendDirection) const
{
    const Vec3 toJoint = lower->Position() - upper->Position();
    const Vec3 toEnd = end->Position() - lower->Position();
    const float bend = AngleBetween(toJoint, toEnd);
    const Vec3 hinge = bend > StraightDegrees ? glm::cross(Normalized(toJoint), Normalized(toEnd))
                                              : glm::cross(bendDirection, Normalized(toJoint));
    const float wantedBend = 180 - CornerAngle(glm::length(toJoint), glm::length(toEnd), span);
    const Vec3 wanted = AngleAxis(wantedBend, Normalized(hinge)) * toJoint;
    TurnInWorld(*lower, FromToRotation(toEnd, wanted));
}

void BipedSolver::Limb::RollTowards(Vec3 bendDirection, float weight) const
{
    const Vec3 axis = Normalized(end->Position() - upper->Position());
    const Vec3 present = Normalized(Across(lower->Position() - upper->Position(), axis));
    const Vec3 wanted = Lerp(present, Across(bendDirection, axis), weight);
    TurnInWorld(*upper, AngleAxis(SignedAngle(present, wanted, axis), axis));
}

void BipedSolver::SolveAll()
{
    running.ForEach([](BipedSolver& solver) {
        if (!solver._pelvis && !solver.FindBones())
            solver.SetEnabled(false);
        // Each frame starts again from the animated pose, so a figure that comes into view is
        // solved in full in that frame.
        else if (solver.IsSeen())
            solver.Solve();
    });
}

void BipedSolver::OnEnabled()
{
    running.Add(this);
}

void BipedSolver::OnDisabled()
{
    running.Remove(this);
    _override.Begin();
}

/// The camera may still move after the solvers, so a figure counts as seen from a little way
/// out of view on.
bool BipedSolver::IsSeen() const
{
    return Camera::AnySees({_pelvis->Position(), Vec3(_seenReach)}, _pelvis->OnLayer());
}

bool BipedSolver::FindBones()
{
    bool isWhole = true;
    _override = {};
    const auto find = [&](const std::string& name) {
        SceneObject* bone = (_root ? *_root : Owner()).FindDescendant(_bonePrefix + name);
        if (!bone) {
            Content::ReportMissing("bone", _bonePrefix + name);
            isWhole = false;
        }
        _override.Add(bone);
        return bone;
    };

    for (const int side : {0, 1}) {
        const std::string letter = side == 0 ? "L " : "R ";
        const Vec3 mirror{side == 0 ? -1 : 1, 1, 1};
        _arms[side] = {.effector = side == 0 ? &leftHand : &rightHand,
                       .clavicle = find(letter + "Clavicle"),
                       .upper = find(letter + "UpperArm"),
                       .lower = find(letter + "Forearm"),
                       .end = find(letter + "Hand"),
                       .naturalBend = NaturalElbow * mirror};
        _legs[side] = {.effector = side == 0 ? &leftFoot : &rightFoot,
                       .upper = find(letter + "Thigh"),
                       .lower = find(letter + "Calf"),
                       .end = find(letter + "Foot"),
                       .naturalBend = NaturalKnee * mirror};
    }
    _spine = find("Spine");
    SceneObject* pelvis = find("Pelvis");
    _pelvis = isWhole ? pelvis : nullptr;
    if (isWhole)
        _seenReach = UnseenMargin * (_arms[0].Length() + _legs[0].Length());
    // Pulling the body moves the arms by moving the pelvis.
    ENGINE_ASSERT(!isWhole ||
                  (IsBelow(*_arms[0].upper, *pelvis) && IsBelow(*_arms[1].upper, *pelvis)));
    return isWhole;
}

void BipedSolver::Solve()
{
    _override.Begin();
    for (Limb* limb : {&_arms[0], &_arms[1], &_legs[0], &_legs[1]}) {
        if (limb->Weight() > 0)
            limb->goal =
                Lerp(limb->end->Position(), limb->effector->target->Position(), limb->Weight());
    }

    for (const Limb& arm : _arms)
        LiftShoulder(arm);
    LeanSpine();
    PullBody();
    for (const Limb& arm : _arms) {
        Stretch(arm);
        Reach(arm);
    }
    for (const Limb& leg : _legs)
        Reach(leg);
    _override.End();
}

void BipedSolver::LiftShoulder(const Limb& arm)
{
    if (arm.Weight() == 0)
        return;
    const Vec3 pivot = arm.clavicle->Position();
    const Vec3 shoulder = arm.upper->Position();
    const float need = SmoothStep(
        0, 1, InverseLerp(ShoulderHelpReach, 1, glm::distance(shoulder, arm.goal) / arm.Length()));
    TurnInWorld(*arm.clavicle, LimitedTurn(shoulder - pivot, arm.goal - pivot,
                                           _shoulderLift * need * arm.Weight()));
}

/// Each arm turns the spine towards its goal, so two that pull apart leave it upright.
void BipedSolver::LeanSpine()
{
    Quat lean;
    for (const Limb& arm : _arms) {
        const float need =
            InverseLerp(0, arm.Length() * FullLeanShortfall, glm::length(arm.Shortfall()));
        const Vec3 pivot = _spine->Position();
        if (need > 0)
            lean *= LimitedTurn(arm.upper->Position() - pivot, arm.goal - pivot, _spineLean * need);
    }
    if (lean != Quat())
        TurnInWorld(*_spine, lean);
}

/// Both arms pull at once; when the hands are too far apart, the body ends up between them.
/// The arms hang below the pelvis and move as it does, so the passes only add up the pull, and
/// the bones are placed again once.
void BipedSolver::PullBody()
{
    Vec3 pull;
    for (int pass = 0; pass < PullPasses; ++pass) {
        const Vec3 both = _arms[0].Shortfall(pull) + _arms[1].Shortfall(pull);
        if (both == Vec3())
            break;
        pull += both / 2.0f;
    }
    if (pull != Vec3())
        _pelvis->SetPosition(_pelvis->Position() + pull);
}

void BipedSolver::Stretch(const Limb& arm)
{
    const float growth = glm::length(arm.Shortfall()) / (arm.Length() * ComfortableReach);
    if (growth > 0) {
        for (SceneObject* bone : {arm.lower, arm.end})
            bone->SetLocalPosition(bone->LocalPosition() * (1 + std::min(growth, _armStretch)));
    }
}

Vec3 BipedSolver::BendDirection(const Limb& limb) const
{
    if (limb.effector->bendGoal)
        return Normalized(limb.effector->bendGoal->Position() - limb.upper->Position());

    const Vec3 leftHip = _legs[0].upper->Position();
    const Vec3 rightHip = _legs[1].upper->Position();
    const Vec3 chest = _arms[0].clavicle->Position() + _arms[1].clavicle->Position();
    const Vec3 up = chest - (leftHip + rightHip);
    return LookRotation(glm::cross(rightHip - leftHip, up), up) * Normalized(limb.naturalBend);
}

void BipedSolver::Reach(const Limb& limb)
{
    const Effector& effector = *limb.effector;
    if (limb.Weight() > 0 && limb.Length() > 0) {
        const Vec3 bendDirection = BendDirection(limb);
        const Vec3 root = limb.upper->Position();
        limb.BendToSpan(glm::distance(root, limb.goal), bendDirection);
        TurnInWorld(*limb.upper, FromToRotation(limb.end->Position() - root, limb.goal - root));
        limb.RollTowards(bendDirection, effector.bendWeight);
    }
    if (effector.target && effector.rotationWeight > 0)
        limb.end->SetRotation(
            Slerp(limb.end->Rotation(), effector.target->Rotation(), effector.rotationWeight));
}

} // namespace Engine
