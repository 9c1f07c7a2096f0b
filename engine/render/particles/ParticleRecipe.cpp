/*
 * Turns a recipe's ranges into single particles and computes how each one moves and looks,
 * changing nothing but the particle it is given. MakeParticle draws the starting values once;
 * after that Move updates place and velocity, while SizeOf and ColorOf derive the look from the
 * age without storing it. The caller owns the particles, converts them between spaces and removes
 * those whose time is up.
 */
#include "engine/render/particles/ParticleRecipe.h"

#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"

namespace Engine {

namespace {

using Shape = ParticleRecipe::Shape;

/// Radians a second.
constexpr Vec3 FlutterRates{2.3f, 3.1f, 1.7f};

bool IsFlat(Shape shape)
{
    return shape == Shape::Circle || shape == Shape::Ring;
}

Vec3 PickPlace(const ParticleRecipe& recipe, Vec3 outwards, Random& random)
{
    switch (recipe.shape) {
    case Shape::Sphere:
        // The cube root spreads particles evenly through the volume: a draw of 0.125 gives half
        // the radius, within which an eighth of the sphere lies.
        return outwards * recipe.radius * std::cbrt(random.Value());
    case Shape::Circle:
        // Area grows with the square, so here a draw of 0.25 gives half the radius.
        return outwards * recipe.radius * std::sqrt(random.Value());
    case Shape::Ring:
        return outwards * recipe.radius;
    case Shape::Box:
        return (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * recipe.box;
    }
    return {};
}

Vec3 PickHeading(const ParticleRecipe& recipe, Vec3 outwards, Random& random)
{
    const Vec3 direction = Normalized(recipe.direction);
    if (direction == Vec3())
        return outwards;
    if (IsFlat(recipe.shape))
        return AngleAxis(random.Range(-recipe.spread, recipe.spread), Axis::Forward) * direction;

    // Heights drawn evenly cover the cap of the sphere evenly. A spread of 60 degrees draws from
    // 0.5 to 1, and `aside` makes up the rest of the unit length.
    const float height = random.Range(std::cos(recipe.spread * DegToRad), 1.0f);
    const Vec2 aside = Normalized(random.InsideUnitCircle()) * std::sqrt(1 - height * height);
    return FromToRotation(Axis::Forward, direction) * Vec3(aside, height);
}

} // namespace

void ParticleRecipe::Burst::Describe(TypeBuilder<Burst>& type)
{
    type.Field("time", &Burst::time);
    type.Field("count", &Burst::count);
}

Particle ParticleRecipe::MakeParticle(Random& random) const
{
    const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec3 outwards =
        IsFlat(shape) ? Vec3(Normalized(random.InsideUnitCircle()), 0) : random.OnUnitSphere();

    Particle particle;
    particle.position = PickPlace(*this, outwards, random);
    particle.velocity = PickHeading(*this, outwards, random);
    particle.velocity *= pick(speed);
    particle.remainingSeconds = particle.lifetime = pick(lifetime);
    particle.size = pick(size);
    particle.angle = pick(angle);
    particle.spin = pick(spin);
    particle.axis = random.OnUnitSphere();
    particle.color =
        colors.empty() ? color : color * colors[random.Range(0, static_cast<int>(colors.size()))];
    return particle;
}

void ParticleRecipe::Move(Particle& particle, float deltaTime, float scale) const
{
    particle.remainingSeconds -= deltaTime;
    particle.velocity += gravity * (scale * deltaTime);
    // Dividing keeps the direction however long the step: drag 4 over 0.5 seconds leaves a third
    // of the speed, where multiplying by 1 - 2 would reverse the flight.
    particle.velocity /= 1 + drag * deltaTime;
    particle.position += particle.velocity * deltaTime;
    particle.angle += particle.spin * deltaTime;
    if (flutter != 0) {
        const Vec3 phase = FlutterRates * particle.remainingSeconds + particle.axis * (4 * Pi);
        particle.position += glm::sin(phase) * Vec3(1, 0.3f, 0.3f) * (flutter * scale * deltaTime);
    }
}

float ParticleRecipe::SizeOf(const Particle& particle) const
{
    return particle.size * sizeOverLife.Evaluate(particle.Age());
}

Color ParticleRecipe::ColorOf(const Particle& particle) const
{
    const float age = particle.Age();
    Color shown = particle.color * colorOverLife.Evaluate(age);
    // With a fadeIn of 0.2, an age of 0.05 keeps a quarter of the alpha. A fadeIn of 0 fails the
    // test, so nothing is divided by 0.
    if (age < fadeIn)
        shown.a *= age / fadeIn;
    if (1 - age < fadeOut)
        shown.a *= (1 - age) / fadeOut;
    return shown;
}

} // namespace Engine
