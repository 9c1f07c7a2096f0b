#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/model/Tools.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

/// Authoring aid: tries a glove and accessories on a model, without a player record.
class CharOption final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharOption>& type);

    static constexpr auto AttachGloveToCha = &Tools::AttachGloveToCha;

    void UpdateModel();

private:
    Engine::Handle<CharComp> _comp;
    Engine::Handle<Engine::SceneObject> _chaObj;
    Engine::Handle<Engine::SkinnedMeshRenderer> _glove;
    Engine::Handle<Engine::Material> _mat;
    std::vector<std::string> _accNames;
};

} // namespace OrbPackage::Climbing
