#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Random;

struct Particle {
    /// In the world, or in the emitter's space if the recipe says Local.
    Vec3 position;
    Vec3 velocity;
    /// The particle dies when this reaches 0.
    float remainingSeconds = 0;
    float lifetime = 0;
    float size = 0;
    /// Degrees, and degrees a second.
    float angle = 0;
    float spin = 0;
    /// A random direction: what a mesh tumbles about, and the phase of fluttering.
    Vec3 axis;
    Color color;

    /// From 0 at birth to 1.
    float Age() const { return InverseLerp(lifetime, 0, remainingSeconds); }
};

/// All that content says about a particle system. Each Vec2 is a range from which every particle
/// draws its own value: `speed: [1, 3]`, or `speed: 2`. Lengths are in the emitter's units, so
/// scaling the emitter scales the whole effect.
struct ParticleRecipe {
    /// Circle and Ring lie in the XY plane, like the wall, and keep their particles' flight in it.
    enum class Shape { Sphere, Circle, Ring, Box };
    enum class Space { World, Local };
    enum class WhenDone { Stay, Deactivate, Destroy, Despawn };

    struct Burst {
        static void Describe(TypeBuilder<Burst>& type);

        float time = 0;
        int count = 0;
    };

    // When they appear.
    /// Particles at the start of each cycle; `bursts` adds later ones.
    int burst = 0;
    std::vector<Burst> bursts;
    /// Particles a second, and for each unit that the emitter travels.
    float rate = 0;
    float ratePerUnit = 0;
    /// The length of a cycle, in seconds.
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    bool playOnEnable = true;
    /// Goes on during a pause.
    bool realTime = false;
    int maxParticles = 500;
    WhenDone whenDone = WhenDone::Stay;

    // Where they appear.
    Shape shape = Shape::Sphere;
    float radius = 0;
    Vec3 box{1};
    /// They fly within `spread` degrees of this; without it, outwards from the centre.
    Vec3 direction;
    float spread = 0;
    Space space = Space::World;

    // How they start.
    Vec2 lifetime{1};
    Vec2 speed{1};
    /// The height of a sprite, or the scale of a mesh.
    Vec2 size{0.2f};
    Vec2 angle;
    Vec2 spin;
    Color color;
    /// Each particle takes one of these, multiplied by `color`.
    std::vector<Color> colors;

    // How they change.
    /// An acceleration: `[0, -9.8, 0]` falls.
    Vec3 gravity;
    /// The rate at which speed is lost, per second.
    float drag = 0;
    /// The speed of a lazy side-to-side drift, as of leaves and snow.
    float flutter = 0;
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    /// The shares of its life over which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0;

    // How they look: a mesh, else a sprite, else a soft dot.
    Handle<Mesh> mesh;
    Handle<Sprite> sprite;
    Blend blend = Blend::Alpha;
    /// Turns a sprite's top along its flight, and lengthens it by this many seconds of travel.
    float stretch = 0;
    /// Shows through whatever stands in front of it.
    bool onTop = false;

    /// In the emitter's space.
    Particle MakeParticle(Random& random) const;
    /// `scale` is that of the emitter in the particle's space.
    void Move(Particle& particle, float deltaTime, float scale) const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
};

ENGINE_ENUM(ParticleRecipe::Shape, Sphere, Circle, Ring, Box)
ENGINE_ENUM(ParticleRecipe::Space, World, Local)
ENGINE_ENUM(ParticleRecipe::WhenDone, Stay, Deactivate, Destroy, Despawn)

} // namespace Engine
