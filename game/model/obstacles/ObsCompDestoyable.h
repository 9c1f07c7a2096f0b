#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/obstacles/ObstacleComp.h"

namespace OrbPackage::Climbing {

/// A part that breaks when it hits a climber. The event's arguments are its movers' shift in time,
/// where 100 means any, and their speed.
class ObsCompDestoyable final : public ObstacleComp {
public:
    static void Describe(Engine::TypeBuilder<ObsCompDestoyable>& type);

    void Init(const HolderEvent& e) override;
    void DestroyObstable() override;

private:
    Engine::Handle<Engine::SceneObject> _destroyEffect;
    std::vector<Engine::Handle<UpdatableMonobehaviour>> _obsMove;
    /// Parts that break together with this one.
    std::vector<Engine::Handle<ObsCompDestoyable>> _destroyLink;
    std::string _destroySound;
    bool _isDestroyed = false;
};

} // namespace OrbPackage::Climbing
