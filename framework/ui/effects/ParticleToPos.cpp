/*
 * Pulls live particles toward a target each frame and lets them expire on arrival, sometimes with
 * a sound. The particles are changed in place in their system, and the remaining lifetime doubles
 * as the mark that one has arrived.
 */
#include "framework/ui/effects/ParticleToPos.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/effects/EffectRandom.h"

namespace OrbPackage {
namespace {

/// What is left to a particle that has arrived.
constexpr float LastMomentSeconds = 0.01f;
constexpr float SoundChance = 0.3f;
constexpr float QuietestVolume = 0.2f;

void PlayArrival()
{
    Engine::Random& random = EffectRandom();
    // Only a draw below 0.3 is heard, at a random volume, so that a burst of arrivals does not
    // play a sound for each.
    if (random.Value() < SoundChance)
        Audio::PlayOneShot("coinCollect", random.Range(QuietestVolume, 1.0f));
}

} // namespace

void ParticleToPos::Describe(Engine::TypeBuilder<ParticleToPos>& type)
{
    type.Field("_target", &ParticleToPos::_target);
    type.Field("_partSys", &ParticleToPos::_partSys);
    type.Field("_lerpSpeed", &ParticleToPos::_lerpSpeed);
    type.Field("_minDist", &ParticleToPos::_minDist);
    // One switch shared by all instances, not a setting of each.
    type.Static("_enableParticleSound", &_enableParticleSound);
}

void ParticleToPos::OnCreated()
{
    if (!_partSys)
        _partSys = Owner().Get<Engine::ParticleSystem>();
}

void ParticleToPos::OnFrame()
{
    if (!_target || !_partSys)
        return;
    const Engine::SceneObject& emitter = _partSys->Owner();
    const bool isLocal = _partSys->space == Engine::ParticleRecipe::Space::Local;
    const Engine::Vec3 goal = _target->Position();
    const float step = Engine::Clock::DeltaTime() * _lerpSpeed;

    for (Engine::Particle& particle : _partSys->Particles()) {
        // Passes over particles already marked as arrived, so that each is heard at most once.
        if (particle.remainingSeconds <= LastMomentSeconds)
            continue;
        // Movement is done in world space, where the goal is given; a local system's positions are
        // converted there and back.
        const Engine::Vec3 place = Engine::MoveTowards(
            isLocal ? emitter.PointToWorld(particle.position) : particle.position, goal, step);
        particle.position = isLocal ? emitter.PointToLocal(place) : place;
        // Both sides are squared: a limit of 0.04 means a distance of 0.2.
        if (glm::dot(goal - place, goal - place) >= _minDist)
            continue;
        particle.remainingSeconds = LastMomentSeconds;
        if (_enableParticleSound)
            PlayArrival();
    }
}

} // namespace OrbPackage
