#pragma once

#include "engine/physics/Collider.h"
#include "game/model/obstacles/ObstacleControl.h"

namespace OrbPackage::Climbing {

/// A climber that hazards can touch.
class IObstacleDetect {
public:
    virtual void Detect(ObstacleComp* obstacle) = 0;

protected:
    virtual ~IObstacleDetect() = default;
};

/// Sits beside a climber's trigger volume, on the layer "Playable", and reports the parts that
/// touch it: each at most once a second.
class ObstacleDetect final : public Engine::Component, public Engine::TriggerListener {
public:
    static void Describe(Engine::TypeBuilder<ObstacleDetect>& type);

    IObstacleDetect* DetectReciver() const;

private:
    void OnTriggerEnter(Engine::Collider& other) override { Report(other); }
    void OnTriggerStay(Engine::Collider& other) override { Report(other); }
    void Report(const Engine::Collider& other) const;

    Engine::Handle<Engine::SceneObject> _detectReciver;
};

} // namespace OrbPackage::Climbing
