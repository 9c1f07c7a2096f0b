#pragma once

#include "engine/render/particles/ParticleSystem.h"

namespace OrbPackage {

/// Draws the particles of a burst to a target, such as coins to their counter, where they vanish.
class ParticleToPos final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ParticleToPos>& type);

    /// Whether some arrivals are heard.
    static inline bool _enableParticleSound = false;

    Engine::Handle<Engine::SceneObject> _target;

private:
    void OnCreated() override;
    void OnFrame() override;

    /// Unless authored, the one on this object.
    Engine::Handle<Engine::ParticleSystem> _partSys;
    /// World units a second.
    float _lerpSpeed = 10;
    /// Compared with the squared distance.
    float _minDist = 0.04f;
};

} // namespace OrbPackage
