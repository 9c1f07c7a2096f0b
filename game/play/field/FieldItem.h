#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WorldLabel.h"
#include "framework/core/data/Model.h"
#include "game/model/FieldItemType.h"
#include <map>

namespace OrbPackage::Climbing {

/// The catalogue entry that says how one kind of item looks on a hold.
class FieldItem final : public ModelList<FieldItem> {
public:
    static void Describe(Engine::TypeBuilder<FieldItem>& type);

    void Init() override;
    /// An index out of range gives the first; null when there is none.
    Engine::SceneObject* GetPrefab(int index) const;

    static inline std::map<FieldItemType, Engine::Handle<FieldItem>> _of;

    FieldItemType _type = FieldItemType::None;
    std::vector<Engine::Handle<Engine::SceneObject>> _prefab;
    /// For the stage editor.
    Engine::Handle<Engine::SceneObject> _showcasePrefab;
};

class Holder;

/// The root of an item that lies on a hold. What the item gives is up to the rules.
class FieldItemComp : public Engine::Component {
public:
    /// It has been put on the hold.
    virtual void OnEnter(Holder* /*holder*/) { Owner().SetActive(true); }
    /// The hold has been grabbed.
    virtual void OnExit(Holder* /*holder*/) { Owner().SetActive(false); }
};

/// A block across the wall, labelled with its height, that bursts as the climber breaks through.
class FieldItemCheckPoint final : public FieldItemComp {
public:
    static void Describe(Engine::TypeBuilder<FieldItemCheckPoint>& type);

    void OnEnter(Holder* holder) override;
    void OnExit(Holder* holder) override;

private:
    void ShowEffects(bool isShown) const;

    Engine::Handle<Engine::WorldLabel> _tHeight;
    std::vector<Engine::Handle<Engine::SceneObject>> _oEffect;
};

/// Lets its object take the place of another, as wreckage does that of what broke.
class HideWhileShown final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HideWhileShown>& type);

private:
    void OnEnabled() override { _target->SetActive(false); }
    void OnDisabled() override;

    Engine::Handle<Engine::SceneObject> _target;
};

} // namespace OrbPackage::Climbing
