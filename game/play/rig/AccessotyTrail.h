#pragma once

#include "engine/render/TrailRenderer.h"

namespace OrbPackage::Climbing {

/// On the root of an accessory's part: lets its wearer reach the trails inside it.
class AccessotyTrail final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AccessotyTrail>& type);

    /// Forgets the path, now and again in the next frame, since the wearer may yet be moved. The
    /// trails draw nothing until then.
    void Reset();
    void EnableTrail();
    void DisableTrail();

private:
    void OnCreated() override;
    /// Gives the trails back their length, since the reset they were in will not finish.
    void OnDisabled() override;
    Engine::Sequence ClearTwice();
    void Clear();
    void RestoreLengths();

    std::vector<Engine::Handle<Engine::TrailRenderer>> _trail;
    /// Each trail's authored length in seconds, taken once: a reset that interrupts another
    /// would otherwise take the zero length of the first for the authored one.
    std::vector<float> _authoredSeconds;
};

} // namespace OrbPackage::Climbing
