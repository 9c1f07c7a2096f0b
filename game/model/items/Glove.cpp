/*
 * Maps glove content onto the class's fields, with `model` going through a setter that keeps just
 * the skin renderer.
 */
#include "game/model/items/Glove.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void Glove::Describe(Engine::TypeBuilder<Glove>& type)
{
    type.Base<Item>();
    type.Field("_isOpenFinger", &Glove::_isOpenFinger);
    type.Field("_skinMesh", &Glove::_skinMesh);
    type.Field("_playerGloveMat", &Glove::_playerGloveMat);
    type.Field("_rivalGloveMat", &Glove::_rivalGloveMat);
    type.Setter("model", &Glove::SetModel);
}

void Glove::SetModel(Engine::Handle<Engine::SceneObject> model)
{
    // Assigned in both cases, so a null model drops a skin set earlier.
    _skinMesh = model ? model->GetInChildren<Engine::SkinnedMeshRenderer>() : nullptr;
}

} // namespace OrbPackage::Climbing
