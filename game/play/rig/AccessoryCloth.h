#pragma once

#include "engine/anim/Cloth.h"

namespace OrbPackage::Climbing {

/// On the root of an accessory's part: lets its wearer reach the cloth inside it.
class AccessoryCloth final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AccessoryCloth>& type);

    /// Takes the spheres in pairs, leaving out an odd last one.
    void InitCollider(const std::vector<Engine::Handle<Engine::SphereCollider>>& collider);
    /// Null changes nothing.
    void InitCapsuleCollider(Engine::CapsuleCollider* collider);
    /// Starts again from the modelled shape.
    void Reset();
    void EnableCloth() { Switch(true); }
    void DisableCloth() { Switch(false); }

private:
    void OnEnabled() override { Reset(); }
    void Switch(bool isOn);

    std::vector<Engine::Handle<Engine::Cloth>> _cloth;
};

} // namespace OrbPackage::Climbing
