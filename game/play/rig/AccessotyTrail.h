#pragma once

#include "engine/render/TrailRenderer.h"

namespace OrbPackage::Climbing {

/// On the root of an accessory's part: lets its wearer reach the trails inside it.
class AccessotyTrail final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AccessotyTrail>& type);

    /// Forgets the path, now and again in the next frame, since the wearer may yet be moved.
    void Reset();
    void EnableTrail();
    void DisableTrail();

private:
    void OnDisabled() override { StopAllSequences(); }
    Engine::Sequence ClearTwice();
    void Clear();

    std::vector<Engine::Handle<Engine::TrailRenderer>> _trail;
};

} // namespace OrbPackage::Climbing
