#pragma once

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// A pair of gloves, whose skin is bound to the bones of whoever wears it.
class Glove final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Glove>& type);

    Glove() { _type = ItemType::Glove; }

    bool _isOpenFinger = false;
    Engine::Handle<Engine::SkinnedMeshRenderer> _skinMesh;
    Engine::Handle<Engine::Material> _playerGloveMat;
    Engine::Handle<Engine::Material> _rivalGloveMat;
};

} // namespace OrbPackage::Climbing
