#pragma once

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleRecipe.h"

namespace Engine {

/// Emits, moves and draws particles; content writes the fields of ParticleRecipe directly on it.
///
///     ParticleSystem: {burst: 12, speed: [1, 2], drag: 4, fadeOut: 0.5, whenDone: Destroy}
///
/// Emission starts late in the frame, so whoever makes the effect may still place it. Play, Stop,
/// Clear and IsAlive include the systems below this one. Disabling removes the particles.
class ParticleSystem final : public Renderer, public ParticleRecipe {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// For the frame loop.
    static void AdvanceAll();

    /// Starts a cycle; living particles stay.
    void Play();
    /// Ends the emission; living particles live on.
    void Stop();
    void Clear();
    /// Adds particles now, whether or not it is playing.
    void Emit(int count);

    /// Still emitting, or some particle lives.
    bool IsAlive() const;

    /// The living particles, to read and to change in place; valid until the next emission.
    std::span<Particle> Particles() { return _particles; }

    Bounds WorldBounds() const override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(DrawList& list) override;
    const Mesh* ShownMesh() const override { return mesh; }

    void Begin();
    void Advance();
    void Step(float deltaTime);
    void EmitDue(float deltaTime);
    void EmitBursts(float from, float to);
    void EmitAlongPath(int count, Vec3 path);
    void Finish();
    void DrawMeshes(DrawList& list) const;
    void DrawSprites(DrawList& list) const;
    float EmitterScale() const;
    /// From the particles' space.
    Mat4 ToWorld() const;

    std::vector<Particle> _particles;
    Random _random;
    bool _isEmitting = false;
    bool _isFirstStep = false;
    bool _awaitsEnd = false;
    float _cycleTime = 0;
    /// The fraction of a particle that the rates have built up.
    float _owed = 0;
    Vec3 _lastPosition;
};

} // namespace Engine
