/*
 * Places scene objects, fills them with children, and adds small helpers for curves, angles and
 * random spreads. Operations on all children walk the list from ChildrenLastFirst. FillObject and
 * AttachObject first try to reuse a child through KeepOnlyCopies, which matches by name alone, and
 * otherwise make a new one with AddCopy. The despawning calls hand each child to Utility, which
 * looks the pool up by name.
 */
#include "framework/core/util/TransformExtension.h"

#include "engine/anim/Animator.h"
#include "engine/base/Text.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/Utility.h"

namespace OrbPackage::TransformExtension {
namespace {

using Engine::Vec3;

// Taken out of a child's name before comparing, so both "Orb" and "Orb(Clone)" match an original
// named "Orb".
constexpr std::string_view CopySuffix = "(Clone)";

// Returns a separate list, so callers can destroy or reparent children while they loop over it.
std::vector<SceneObject*> ChildrenLastFirst(const SceneObject* parent)
{
    std::vector<SceneObject*> children = parent->Children();
    std::ranges::reverse(children);
    return children;
}

// A child that is already destroyed does not count, even if it is still listed under its parent,
// so it is not reused.
bool IsCopyOf(const SceneObject& child, const SceneObject& original)
{
    return !child.IsDestroyed() &&
           Engine::Text::Replace(child.Name(), CopySuffix, "") == original.Name();
}

/// Destroys the children that are no copies of `original`, and gives the first that is one.
SceneObject* KeepOnlyCopies(SceneObject* parent, const SceneObject& original)
{
    SceneObject* kept = nullptr;
    for (SceneObject* child : ChildrenLastFirst(parent)) {
        if (IsCopyOf(*child, original)) {
            // Every copy is activated and reset, not just the one returned.
            child->SetActive(true);
            Reset(child);
            // The walk runs from last to first, so a later assignment replaces an earlier one:
            // with copies at places 0 and 2, the one at 0 is returned.
            kept = child;
        } else {
            child->Destroy();
        }
    }
    return kept;
}

// The reset discards the placement that the copy had from the original.
SceneObject* AddCopy(SceneObject* parent, const SceneObject* original)
{
    SceneObject* copy = Engine::Instantiate(original, parent);
    Reset(copy);
    return copy;
}

// Walks up to the root and inserts each index in front, so the root's index comes first. The third
// child of the second root gives {1, 2}, and null gives an empty list.
std::vector<int> SiblingIndicesFromRoot(const SceneObject* object)
{
    std::vector<int> indices;
    for (; object; object = object->Parent())
        indices.insert(indices.begin(), object->SiblingIndex());
    return indices;
}

} // namespace

void Reset(SceneObject* trans)
{
    trans->SetLocalScale(Vec3(1));
    trans->SetLocalRotation({});
    trans->SetLocalPosition({});
}

void MatchLocalCoodi(SceneObject* trans, const SceneObject* target)
{
    trans->SetLocalPosition(target->LocalPosition());
    trans->SetLocalRotation(target->LocalRotation());
    trans->SetLocalScale(target->LocalScale());
}

// Without a parent, local scale is world scale, so the target's is taken as it is. Under a parent,
// the ratio of the two lengths is used on all axes: a target at (2, 2, 2) under a parent at (4, 4,
// 4) gives 0.5. A parent scaled to zero would mean dividing by zero, so the old scale stays.
void MatchCoodi(SceneObject* trans, const SceneObject* target)
{
    MatchCoodiExceptScale(trans, target);
    if (!trans->Parent())
        trans->SetLocalScale(target->WorldScale());
    else if (const float parentScale = glm::length(trans->Parent()->WorldScale()); parentScale > 0)
        trans->SetLocalScale(Vec3(glm::length(target->WorldScale()) / parentScale));
}

void MatchCoodiExceptScale(SceneObject* trans, const SceneObject* target)
{
    trans->SetPosition(target->Position());
    trans->SetRotation(target->Rotation());
}

SceneObject* SetParentAndPosRot(SceneObject* trans, SceneObject* parent, Vec3 position,
                                Vec3 eulerDegrees)
{
    // The parent comes first because the values set below are relative to it. Nothing of the old
    // placement needs keeping, as all of it is overwritten.
    trans->SetParent(parent, Engine::KeepPlacement::Local);
    trans->SetLocalPosition(position);
    trans->SetLocalEuler(eulerDegrees);
    trans->SetLocalScale(Vec3(1));
    return trans;
}

Engine::AnchoredRect* SetParentAndAnchoredPos(Engine::AnchoredRect* rect, SceneObject* parent,
                                              Engine::Vec2 position)
{
    SetParentAndPosRot(&rect->Owner(), parent, {}, {});
    // Set after the call above, which puts the local position at zero.
    rect->SetAnchoredPosition(position);
    return rect;
}

// Sets position and scale only; the rotation is not touched here.
SceneObject* InstanceAndReset(const SceneObject* trans, SceneObject* parent, Vec3 position)
{
    SceneObject* copy = Engine::Instantiate(trans, parent);
    copy->SetLocalPosition(position);
    copy->SetLocalScale(Vec3(1));
    return copy;
}

void Clear(SceneObject* trans)
{
    for (SceneObject* child : ChildrenLastFirst(trans))
        child->Destroy();
}

// Unlike Clear, uses DestroyNow on each child.
void ClearImmediate(SceneObject* trans)
{
    for (SceneObject* child : ChildrenLastFirst(trans))
        child->DestroyNow();
}

void DisableChild(SceneObject* trans)
{
    for (SceneObject* child : ChildrenLastFirst(trans))
        child->SetActive(false);
}

void Despawn(SceneObject* trans, std::string_view poolName)
{
    for (SceneObject* child : ChildrenLastFirst(trans))
        Utility::Despawn(poolName, child, true);
}

void DespawnToPool(SceneObject* trans, std::string_view poolName)
{
    for (SceneObject* child : ChildrenLastFirst(trans))
        Utility::DespawnToPool(poolName, child, true);
}

void DespawnToParent(SceneObject* trans, std::string_view poolName, SceneObject* parent)
{
    for (SceneObject* child : ChildrenLastFirst(trans))
        Utility::DespawnToParent(poolName, child, parent, true);
}

// A null original returns before anything is cleared, so the present children stay. When reuse is
// asked for but no copy is found, KeepOnlyCopies has already destroyed the others, and the new
// copy takes their place.
SceneObject* FillObject(SceneObject* trans, const SceneObject* original, bool dontTouchSameObj)
{
    if (!original)
        return nullptr;
    if (!dontTouchSameObj)
        Clear(trans);
    else if (SceneObject* kept = KeepOnlyCopies(trans, *original))
        return kept;
    return AddCopy(trans, original);
}

// With reuse on, children that are no copies are destroyed here too. The layer is set on a new
// copy only; a reused one keeps the layer it has.
SceneObject* AttachObject(SceneObject* trans, const SceneObject* original,
                          std::string_view layerName, bool dontTouchSameObj)
{
    if (!original)
        return nullptr;
    if (SceneObject* kept = dontTouchSameObj ? KeepOnlyCopies(trans, *original) : nullptr)
        return kept;
    SceneObject* copy = AddCopy(trans, original);
    copy->SetLayer(Engine::Layer::Named(layerName));
    return copy;
}

SceneObject* FillObjectFromAssetBundle(SceneObject* trans, const SceneObject* original,
                                       bool dontTouchSameObj)
{
    SceneObject* content = FillObject(trans, original, dontTouchSameObj);
    // With reuse on, this is skipped even if FillObject had to make a new copy.
    if (content && !dontTouchSameObj)
        Utility::ReAssignShader(content);
    return content;
}

// Compares the index paths element by element, and a path that is the beginning of another sorts
// first. So a parent {0} comes before its child {0, 1}, which comes before {0, 2}.
int CompareHierchyIndex(const SceneObject* a, const SceneObject* b)
{
    const auto order = SiblingIndicesFromRoot(a) <=> SiblingIndicesFromRoot(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace OrbPackage::TransformExtension

namespace OrbPackage {

bool AnimatorExtension::HasParameter(const Engine::Animator* animator, std::string_view name)
{
    return animator->HasParameter(name);
}

// A type outside 0 to 3 keeps its keys, but still gets the looping.
Engine::Curve& AnimationCurveExtension::PresetCurve(Engine::Curve& curve, int type)
{
    constexpr int PresetCount = 4;
    curve.wrapAfter = Engine::WrapMode::Loop;
    if (type >= 0 && type < PresetCount) {
        // Types 2 and 3 start a quarter period early, so time 0 falls halfway between two keys.
        // Type 2 gets (-0.25, 0), (0.25, 1) and (0.75, 0), and is therefore rising at 0.
        const float start = type < 2 ? 0 : -0.25f;
        const float first = type % 2 == 0 ? 0 : 1;
        curve.keys = {{start, first}, {start + 0.5f, 1 - first}, {start + 1, first}};
    }
    return curve;
}

Engine::Vec2 Vector2Extension::PickRandomSpread(Engine::Vec2 spread)
{
    return {FloatExtension::PickRandomSpread(spread.x), FloatExtension::PickRandomSpread(spread.y)};
}

// With x passed first, atan2 measures clockwise from +y, and subtracting that from a quarter turn
// gives the angle from +x. For (1, 0) that is 90 - 90 = 0, for (-1, 0) it is 90 + 90 = 180. A zero
// vector gives 90.
float Vector2Extension::Angle(Engine::Vec2 direction)
{
    return (Engine::Pi / 2 - std::atan2(direction.x, direction.y)) * Engine::RadToDeg;
}

Engine::Vec3 Vector3Extension::PickRandomSpread(Engine::Vec3 spread)
{
    return {Vector2Extension::PickRandomSpread(spread), FloatExtension::PickRandomSpread(spread.z)};
}

// Ignores z.
float Vector3Extension::Angle(Engine::Vec3 direction)
{
    return Vector2Extension::Angle(direction);
}

} // namespace OrbPackage
