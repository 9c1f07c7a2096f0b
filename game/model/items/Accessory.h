#pragma once

#include "engine/scene/SceneObject.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// Something to wear, made of a template for each anchor that it uses.
class Accessory final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Accessory>& type);

    Accessory() { _type = ItemType::Accessory; }

    /// Authoring aid: sets `_order` from the number in the id.
    void MakeOrder();

    /// The place in the shop.
    int _order = 0;
    Engine::Handle<Engine::SceneObject> _headLeft;
    Engine::Handle<Engine::SceneObject> _headCenter;
    Engine::Handle<Engine::SceneObject> _headRight;
    Engine::Handle<Engine::SceneObject> _backLeft;
    Engine::Handle<Engine::SceneObject> _backCenter;
    Engine::Handle<Engine::SceneObject> _backRight;
    Engine::Handle<Engine::SceneObject> _handLeft;
    Engine::Handle<Engine::SceneObject> _handRight;
};

} // namespace OrbPackage::Climbing
