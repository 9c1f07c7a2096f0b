#pragma once

#include "engine/ui/WorldLabel.h"
#include "game/play/field/FieldItemComp.h"

namespace OrbPackage::Climbing {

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

} // namespace OrbPackage::Climbing
