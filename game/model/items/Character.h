#pragma once

#include "engine/scene/SceneObject.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// A climber, with a template for each of its roles.
class Character final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Character>& type);

    Character() { _type = ItemType::Character; }

    /// Chooses the voice.
    bool _isFemale = false;
    /// The object registry's name for what plays at the goal.
    std::string _endAnimName = "bAnim01";
    /// For the column modes.
    Engine::Handle<Engine::SceneObject> _speedPrafab;
    Engine::Handle<Engine::SceneObject> _rhythmPrefab;
    Engine::Handle<Engine::SceneObject> _rivalPrefab;
    Engine::Handle<Engine::SceneObject> _showcasePrefab;
    Engine::Handle<Engine::SceneObject> _rivalShowcasePrefab;
};

} // namespace OrbPackage::Climbing
