#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AnchoredRect;
}

/// Placing objects and filling them with children.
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
