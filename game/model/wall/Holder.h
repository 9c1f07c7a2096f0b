#pragma once

#include "engine/scene/Component.h"
#include "framework/core/OrbAction.h"
#include "game/model/wall/HolderProperty.h"

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace OrbPackage::Climbing {

class FieldItemComp;
class IHolderActiveEffect;

/// One hold of a wall, built by a stage builder from a step's record. It carries the step's item
/// and builds its hazards, which stand beside it under the builder's anchor so that they outlast
/// it.
class Holder : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Holder>& type);

    Engine::SceneObject* Trans() const { return &Owner(); }
    virtual Engine::Vec3 Pos() const { return Owner().Position(); }
    virtual Engine::Vec3 LocalPos() const { return Owner().LocalPosition(); }
    IHolderActiveEffect* ActiveEffect() const;

    /// For a song, whose builder then places the hold.
    virtual void Init(const HolderProperty& prop, Engine::SceneObject* anchor);
    /// For a column wall: `holderIndex` steps above the anchor, on the side of the hand that takes
    /// it (true is the right).
    virtual void Init(const HolderProperty& prop, Engine::SceneObject* anchor, bool handSide,
                      int holderIndex);
    /// Only the look: no place, item or hazard.
    virtual void Init(Engine::Mesh* mesh, Engine::Mesh* activeMesh, const HolderProperty& prop);
    virtual void OnStart(int /*contents*/) {}

    /// The player grabs it. Read its item first, since this clears it.
    virtual void Active();
    /// Gives it back the look of a hold not yet grabbed.
    virtual void Deactive();

    void AttachItem(FieldItemType itemType);
    /// A temporary item, as in coin fever, for a hold that has none.
    void AttachInstantItem(FieldItemType itemType);
    void DetachInstantItem();

    /// Some hold has broken or gives a shock: whoever hangs on it falls.
    static inline OrbAction<Holder*> OnHolderDisable;

    HolderProperty _property;
    OrbAction<> OnHolderActive;
    /// A paid continue resumes the climb on this hold.
    OrbAction<> OnHolderReset;

protected:
    virtual void DoOnActive() {}
    void OnEnabled() override;
    void OnDisabled() override;
    void HideItem();

private:
    void BuildHazard(const HolderEvent& event, float columnCenter);
    void DropRocks() const;

    Engine::Handle<Engine::MeshRenderer> _meshFilter;
    /// Shown once it has been grabbed.
    Engine::Handle<Engine::SceneObject> _activeEffect;
    Engine::Vec3 _itemPos;

    Engine::Handle<Engine::Mesh> _mesh;
    Engine::Handle<Engine::Mesh> _activeMesh;
    Engine::Handle<FieldItemComp> _attachedItem;
    bool _instantItemAttached = false;
};

/// The stump left where a hold broke. It can be climbed, but does nothing when grabbed.
class HolderBone final : public Holder {
public:
    void Active() override { HideItem(); }
};

} // namespace OrbPackage::Climbing
