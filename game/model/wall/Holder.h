#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "framework/core/Observable.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/wall/HolderProperty.h"

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace OrbPackage::Climbing {

class FieldItemComp;
class GameState;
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
    void BuildHazard(const GameState& climb, const HolderEvent& event, float columnCenter);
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

/// Counts the seconds since a cracking hold was grabbed. It stands still during fever.
class CrackTimer {
public:
    bool IsRunning() const { return _seconds > 0; }
    /// Makes a running count start over.
    void Rewind() { _seconds = JustStarted; }
    void Stop() { _seconds = 0; }
    /// Counts from the next frame on, and ends when the limit is reached.
    Engine::Sequence CountTo(const GameState& climb, float limitSeconds);

private:
    static constexpr float JustStarted = 0.001f;

    float _seconds = 0;
};

/// A hold that breaks a set time after it is grabbed. In a race it stays for the other climbers.
class HolderCracked final : public Holder {
public:
    static void Describe(Engine::TypeBuilder<HolderCracked>& type);

private:
    void DoOnActive() override;
    void OnDisabled() override;
    Engine::Sequence TimerForCrack();

    Engine::Vec3 _destroyEffectOffset;
    CrackTimer crackTimer;
};

/// The hold of a note, with several looks of which the climber's judgement picks one.
class HolderRhythm final : public Holder {
public:
    static void Describe(Engine::TypeBuilder<HolderRhythm>& type);

    void SelectActive(int num);

private:
    TabSelectValue _activeState;
};

/// The line from the hold of one note towards the next.
class HolderLine final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HolderLine>& type);

    void SetColor(Engine::Color color) { _spr->SetTint(color); }

private:
    Engine::Handle<Engine::SpriteRenderer> _spr;
};

/// What a hold shows once it has been grabbed.
class IHolderActiveEffect {
public:
    virtual void SetHolderXPos(int xIndex) = 0;
    virtual void Active() = 0;
    virtual void Deactive() = 0;

protected:
    virtual ~IHolderActiveEffect() = default;
};

/// Shows and hides its own object.
class HolderActive : public Engine::Component, public IHolderActiveEffect {
public:
    void SetHolderXPos(int /*xIndex*/) override {}
    void Active() override { Owner().SetActive(true); }
    void Deactive() override { Owner().SetActive(false); }
};

/// The same, with sprites in the colour of the hold's column.
class HolderActiveSprColor final : public HolderActive {
public:
    static void Describe(Engine::TypeBuilder<HolderActiveSprColor>& type);

    void SetHolderXPos(int xIndex) override;

private:
    std::vector<Engine::Handle<Engine::SpriteRenderer>> _spr;
};

} // namespace OrbPackage::Climbing
