#pragma once

#include "engine/physics/Collider.h"

namespace OrbPackage::Climbing {

class TriggerComp;

class ITriggerReciever {
public:
    virtual void GetTrigger(TriggerComp* trigger, Engine::Collider* other) = 0;

protected:
    virtual ~ITriggerReciever() = default;
};

/// A hazard's tripwire. It reports every collider that enters, so its layer decides who trips it.
class TriggerComp final : public Engine::Component, public Engine::TriggerListener {
public:
    static void Describe(Engine::TypeBuilder<TriggerComp>& type);

    ITriggerReciever* TriggerReciever() const;

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Handle<Engine::SceneObject> _triggerReciever;
};

} // namespace OrbPackage::Climbing
