#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/AnchoredRect.h"

#include <string_view>

/// Placing objects and filling them with children.

namespace Engine {
class AnchoredRect;
class Animator;
} // namespace Engine

namespace OrbPackage::TransformExtension {

using Engine::SceneObject;

/// At its parent's origin, unturned and unscaled.
void Reset(SceneObject* trans);
void MatchLocalCoodi(SceneObject* trans, const SceneObject* target);
/// Takes the target's place in the world. Under a parent, the scale that it gets is uniform.
void MatchCoodi(SceneObject* trans, const SceneObject* target);
void MatchCoodiExceptScale(SceneObject* trans, const SceneObject* target);

// These three take local values and leave the scale at 1.
SceneObject* SetParentAndPosRot(SceneObject* trans, SceneObject* parent, Engine::Vec3 position,
                                Engine::Vec3 eulerDegrees);
Engine::AnchoredRect* SetParentAndAnchoredPos(Engine::AnchoredRect* rect, SceneObject* parent,
                                              Engine::Vec2 position);
SceneObject* InstanceAndReset(const SceneObject* trans, SceneObject* parent, Engine::Vec3 position);

// These work on every child, the last one first.
void Clear(SceneObject* trans);
void ClearImmediate(SceneObject* trans);
void DisableChild(SceneObject* trans);
void Despawn(SceneObject* trans, std::string_view poolName);
void DespawnToPool(SceneObject* trans, std::string_view poolName);
void DespawnToParent(SceneObject* trans, std::string_view poolName, SceneObject* parent);

/// Makes a copy of `original` the only content of `trans`; null for a null original. With
/// `dontTouchSameObj`, a copy that is there already is activated and reset instead.
SceneObject* FillObject(SceneObject* trans, const SceneObject* original, bool dontTouchSameObj);
/// Puts a new copy on the named layer. Without `dontTouchSameObj` the other children stay.
SceneObject* AttachObject(SceneObject* trans, const SceneObject* original,
                          std::string_view layerName, bool dontTouchSameObj);
/// Without `dontTouchSameObj`, the copy gets materials of its own.
SceneObject* FillObjectFromAssetBundle(SceneObject* trans, const SceneObject* original,
                                       bool dontTouchSameObj);

/// -1, 0 or 1, in depth-first order.
int CompareHierchyIndex(const SceneObject* a, const SceneObject* b);

} // namespace OrbPackage::TransformExtension

/// Moving an interface rectangle along one axis.
namespace OrbPackage::RectTransformExtension {

inline void AnchoredPositionX(Engine::AnchoredRect* rect, float x)
{
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

inline void AnchoredPositionY(Engine::AnchoredRect* rect, float y)
{
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

inline void AnchoredPositionXOffset(Engine::AnchoredRect* rect, float xOffset)
{
    AnchoredPositionX(rect, rect->AnchoredPosition().x + xOffset);
}

inline void AnchoredPositionYOffset(Engine::AnchoredRect* rect, float yOffset)
{
    AnchoredPositionY(rect, rect->AnchoredPosition().y + yOffset);
}

/// The anchored position, with the object's local z.
inline Engine::Vec3 AnchoredPosition3D(const Engine::AnchoredRect* rect)
{
    return {rect->AnchoredPosition(), rect->Owner().LocalPosition().z};
}

inline void SetAnchoredPosition3D(Engine::AnchoredRect* rect, Engine::Vec3 position)
{
    if (const Engine::Vec3 local = rect->Owner().LocalPosition(); local.z != position.z)
        rect->Owner().SetLocalPosition({local.x, local.y, position.z});
    rect->SetAnchoredPosition(position);
}

} // namespace OrbPackage::RectTransformExtension

namespace OrbPackage::AnimatorExtension {

bool HasParameter(const Engine::Animator* animator, std::string_view name);

} // namespace OrbPackage::AnimatorExtension

namespace OrbPackage::AnimationCurveExtension {

/// Makes the curve loop, and for types 0 to 3 gives it a smooth wave between 0 and 1 with a period
/// of 1, which starts at the bottom, at the top, halfway up or halfway down.
Engine::Curve& PresetCurve(Engine::Curve& curve, int type);

} // namespace OrbPackage::AnimationCurveExtension

// PickRandomSpread draws each component from between its negative and itself. Angle gives the
// direction of (x, y) in degrees anticlockwise from +x, from -90 (straight down) to 270.

namespace OrbPackage::Vector2Extension {

Engine::Vec2 PickRandomSpread(Engine::Vec2 spread);
float Angle(Engine::Vec2 direction);

} // namespace OrbPackage::Vector2Extension

namespace OrbPackage::Vector3Extension {

Engine::Vec3 PickRandomSpread(Engine::Vec3 spread);
float Angle(Engine::Vec3 direction);

} // namespace OrbPackage::Vector3Extension
