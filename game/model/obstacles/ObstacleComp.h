#pragma once

#include "engine/scene/Component.h"
#include "game/model/wall/HolderEvent.h"

namespace OrbPackage::Climbing {

class ObstacleControl;

/// A part of a hazard that hurts the climber who touches its collider.
class ObstacleComp : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ObstacleComp>& type);

    virtual void Init(const HolderEvent& e) { _event = e; }
    /// It has hit a climber.
    virtual void DestroyObstable() {}

    Engine::Handle<ObstacleControl> _obstacleControl;
    HolderEvent _event;
    /// When it was last reported to any climber.
    float _recentDetectTime = 0;
};

} // namespace OrbPackage::Climbing
