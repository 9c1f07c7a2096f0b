#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/data/ModelList.h"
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

} // namespace OrbPackage::Climbing
