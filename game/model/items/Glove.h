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

    /// Content writes `model:` with a model file, which holds the skin among its bones.
    void SetModel(Engine::Handle<Engine::SceneObject> model);

    bool _isOpenFinger = false;
    Engine::Handle<Engine::SkinnedMeshRenderer> _skinMesh;
    Engine::Handle<Engine::Material> _playerGloveMat;
    Engine::Handle<Engine::Material> _rivalGloveMat;
};

} // namespace OrbPackage::Climbing
