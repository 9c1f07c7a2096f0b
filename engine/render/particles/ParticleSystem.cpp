/*
 * Runs particle systems from emission to drawing. Systems stay in a shared list while they are
 * enabled, and AdvanceAll takes each through Advance, which steps the simulation and calls Finish
 * once emission and particles have both ended. Begin only sets flags, so the first emission waits
 * for the next Advance. World-space particles are converted as they are emitted, local ones as
 * they are drawn, and the emitter's scale follows the same split.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Pool.h"

namespace Engine {

namespace {

// Coarse, to keep catching up cheap: a longest lifetime of 2 seconds takes about 20 steps.
constexpr float PrewarmStepSeconds = 0.1f;
// Keeps the cycle above 0, by which std::fmod would give NaN.
constexpr float ShortestCycleSeconds = 0.01f;

std::vector<ParticleSystem*> running;
// Each enabling takes the next number, so systems enabled together draw different values.
std::uint64_t nextSeed = 1;

} // namespace

// ParticleRecipe has no description of its own, so a field added there needs a line here before
// content can set it.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Base<Renderer>();
    type.Field("burst", &ParticleSystem::burst);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("ratePerUnit", &ParticleSystem::ratePerUnit);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("realTime", &ParticleSystem::realTime);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("whenDone", &ParticleSystem::whenDone);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("box", &ParticleSystem::box);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("space", &ParticleSystem::space);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("color", &ParticleSystem::color);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("flutter", &ParticleSystem::flutter);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("fadeIn", &ParticleSystem::fadeIn);
    type.Field("fadeOut", &ParticleSystem::fadeOut);
    type.Field("mesh", &ParticleSystem::mesh);
    type.Field("sprite", &ParticleSystem::sprite);
    type.Field("blend", &ParticleSystem::blend);
    type.Field("stretch", &ParticleSystem::stretch);
    type.Field("onTop", &ParticleSystem::onTop);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Method("Clear", &ParticleSystem::Clear);
    type.Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnabled()
{
    Renderer::OnEnabled();
    running.push_back(this);
    _random.Seed(nextSeed++);
    // Begins this system alone; Play would also restart those below it.
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisabled()
{
    Renderer::OnDisabled();
    std::erase(running, this);
    _particles.clear();
    // If _awaitsEnd stayed set, a system enabled again without playOnEnable would finish at once.
    _isEmitting = _awaitsEnd = false;
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop()
{
    // Leaves _awaitsEnd set, so whenDone still takes effect after the last particle dies.
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->_isEmitting = false;
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->_particles.clear();
}

bool ParticleSystem::IsAlive() const
{
    const auto isBusy = [](const ParticleSystem* system) {
        return system->_isEmitting || !system->_particles.empty();
    };
    // Counting the systems below makes a parent wait for them: with Destroy it does not take its
    // object away while a child still shows particles.
    return isBusy(this) || std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), isBusy);
}

void ParticleSystem::Begin()
{
    // Only marks the start. _lastPosition is left to Advance, so moving the emitter between Play
    // and the first step does not count as travel.
    _isEmitting = _isFirstStep = _awaitsEnd = true;
    _cycleTime = _owed = 0;
}

void ParticleSystem::AdvanceAll()
{
    // One that ends may disable others.
    for (ParticleSystem* system : std::vector(running)) {
        // Finish can change `running` through OnDisabled. The copy keeps the loop valid, and this
        // check skips systems switched off since it was made.
        if (system->IsRunning())
            system->Advance();
    }
}

void ParticleSystem::Advance()
{
    if (std::exchange(_isFirstStep, false)) {
        _lastPosition = Owner().Position();
        // After the longest lifetime, a steady rate has reached its full number of particles, so
        // running on would add none.
        for (float time = 0; prewarm && time < lifetime.y; time += PrewarmStepSeconds)
            Step(PrewarmStepSeconds);
    }
    // With no time passed, as in a pause, nothing moves, ages or is emitted.
    if (const float deltaTime = realTime ? Clock::RealDeltaTime() : Clock::DeltaTime();
        deltaTime > 0)
        Step(deltaTime);
    // Checked after the step, so that a burst emitted just now keeps the system alive even though
    // its emission is over.
    if (_awaitsEnd && !IsAlive())
        Finish();
}

void ParticleSystem::Step(float deltaTime)
{
    // World-space velocities already include the emitter's scale, but gravity and flutter are
    // written in its units. For local particles ToWorld applies the scale later.
    const float scale = space == Space::World ? EmitterScale() : 1;
    for (Particle& particle : _particles)
        Move(particle, deltaTime, scale);
    std::erase_if(_particles, [](const Particle& it) { return it.remainingSeconds <= 0; });
    // Emission comes last, so new particles are first drawn at age 0, where they were emitted.
    if (_isEmitting)
        EmitDue(deltaTime);
}

void ParticleSystem::EmitDue(float deltaTime)
{
    const float cycle = std::max(duration, ShortestCycleSeconds);
    const float start = _cycleTime;
    _cycleTime += deltaTime;
    // The window includes its start but not its end, so a burst on the border between two steps
    // fires only in the second.
    EmitBursts(start, _cycleTime);

    const Vec3 path = Owner().Position() - std::exchange(_lastPosition, Owner().Position());
    // Without looping, the last step counts only up to the cycle's end: from 0.95 of 1 second, a
    // step of 0.1 adds 0.05 seconds of rate.
    _owed += rate * (loop ? deltaTime : std::min(deltaTime, cycle - start));
    _owed += ratePerUnit * glm::length(path);
    EmitAlongPath(FloorToInt(_owed), path);
    // Carries the fraction over: a rate of 25 at 0.1 seconds a step owes 2.5, emits 2, then owes 3
    // in the next step. Whole particles refused by maxParticles are dropped, not saved up.
    _owed -= std::floor(_owed);

    if (loop && _cycleTime >= cycle) {
        // The new cycle has already begun within this step. With a cycle of 1, a time of 1.05
        // becomes 0.05, and bursts before 0.05 fire now.
        _cycleTime = std::fmod(_cycleTime, cycle);
        EmitBursts(0, _cycleTime);
    } else if (!loop) {
        // With nothing but `burst` to emit, emission ends in its first step, whatever the
        // duration.
        const bool hasMore = rate > 0 || ratePerUnit > 0 || !bursts.empty();
        _isEmitting = hasMore && _cycleTime <= cycle;
    }
}

void ParticleSystem::EmitBursts(float from, float to)
{
    // A cycle that wraps to exactly 0 emits nothing yet; the next step starts from 0 and does it,
    // so `burst` comes once.
    if (from == 0 && to > 0)
        Emit(burst);
    for (const Burst& later : bursts) {
        if (later.time >= from && later.time < to)
            Emit(later.count);
    }
}

/// Spreads new particles over the way that the emitter came, so that a fast one leaves no clumps.
void ParticleSystem::EmitAlongPath(int count, Vec3 path)
{
    // An index, because emitting may reallocate the vector.
    const std::size_t first = _particles.size();
    Emit(count);
    if (space == Space::Local || ratePerUnit <= 0)
        return;
    // Moves each new particle back by a random share of the way. Local particles return above, as
    // they travel with the emitter.
    for (Particle& particle : Particles().subspan(first))
        particle.position -= path * _random.Value();
}

void ParticleSystem::Emit(int count)
{
    // At maxParticles the rest of the count is discarded; a count of 0 or less adds nothing.
    for (; count > 0 && std::ssize(_particles) < maxParticles; --count) {
        Particle& particle = _particles.emplace_back(MakeParticle(_random));
        if (space == Space::Local)
            continue;
        particle.position = Owner().PointToWorld(particle.position);
        // The 0 leaves out the translation: a velocity is turned and scaled, not moved.
        particle.velocity = Owner().WorldMatrix() * Vec4(particle.velocity, 0);
        particle.size *= EmitterScale();
    }
}

void ParticleSystem::Finish()
{
    // Cleared before the object is touched, so each Begin leads to one Finish at most.
    _awaitsEnd = false;
    switch (whenDone) {
    case WhenDone::Stay:
        break;
    case WhenDone::Deactivate:
        Owner().SetActive(false);
        break;
    case WhenDone::Despawn:
        // When no pool takes the object back, it is destroyed instead.
        if (Pool::DespawnFromAny(Owner()))
            break;
        [[fallthrough]];
    case WhenDone::Destroy:
        Owner().Destroy();
        break;
    }
}

float ParticleSystem::EmitterScale() const
{
    // The second column is the emitter's Y axis, so an emitter scaled by (3, 2, 1) counts as 2.
    return glm::length(Owner().WorldMatrix()[1]);
}

Mat4 ParticleSystem::ToWorld() const
{
    return space == Space::Local ? Owner().WorldMatrix() : Mat4(1);
}

Bounds ParticleSystem::WorldBounds() const
{
    if (_particles.empty())
        return {Owner().Position()};
    // Starting at a particle rather than the origin keeps the box from stretching to a point where
    // nothing is.
    Bounds bounds{_particles.front().position};
    for (const Particle& particle : _particles) {
        const Vec3 reach = SizeOf(particle) + glm::abs(particle.velocity) * stretch;
        bounds.Enclose({particle.position, reach});
    }
    return bounds.Transformed(ToWorld());
}

void ParticleSystem::Draw(DrawList& list)
{
    if (mesh)
        DrawMeshes(list);
    else if (!_particles.empty())
        DrawSprites(list);
}

void ParticleSystem::DrawMeshes(DrawList& list) const
{
    for (const Particle& particle : _particles) {
        const Mat4 placement = ComposeMatrix(
            particle.position, AngleAxis(particle.angle, particle.axis), Vec3(SizeOf(particle)));
        DrawParts(list, mesh->geometry, ToWorld() * placement, ColorOf(particle));
    }
}

void ParticleSystem::DrawSprites(DrawList& list) const
{
    const Camera& camera = list.ViewCamera();
    const Vec2 native = sprite ? sprite->NativeSize() : Vec2(1);
    // The largest size in the range decides the sprite's resolution for all particles. At size
    // 0.5, scale 2 and 100 pixels a unit that is 100 pixels; a native height of 2 then asks for 50
    // a unit.
    const float tallestPixels =
        size.y * EmitterScale() * camera.PixelsPerUnitAt(WorldBounds().center);
    const TextureRegion region =
        sprite ? sprite->Region(tallestPixels / native.y) : TexturePages::Shared().SoftDot();

    const Mat4 toWorld = ToWorld();
    // Emit has already scaled the sizes of world-space particles.
    const float scale = space == Space::Local ? EmitterScale() : 1;
    const Vec3 viewRight = camera.Owner().Right();
    const Vec3 viewUp = camera.Owner().Up();

    std::vector<QuadVertex> vertices;
    vertices.reserve(_particles.size() * 4);
    for (const Particle& particle : _particles) {
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        const Vec2 streak =
            Vec2(glm::dot(velocity, viewRight), glm::dot(velocity, viewUp)) * stretch;
        // Turns `up` along the flight: a streak of (1, 0) gives -90 degrees, which makes `up`
        // point to viewRight. Without stretch, or when flying straight at the camera, the particle
        // keeps its own angle.
        const float radians =
            streak == Vec2() ? particle.angle * DegToRad : std::atan2(-streak.x, streak.y);
        const float height = SizeOf(particle) * scale;
        const Vec3 right = (viewRight * std::cos(radians) + viewUp * std::sin(radians)) *
                           (height * native.x / native.y);
        // Only the height grows with the streak; the width keeps to the sprite's proportions.
        const Vec3 up = (viewUp * std::cos(radians) - viewRight * std::sin(radians)) *
                        (height + glm::length(streak));

        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const Pixel tint = Pixel::From(ColorOf(particle));
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            vertices.push_back({center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f),
                                region.At(corner), tint});
    }
    list.AddQuads({region.texture, blend, {}, !onTop}, vertices);
}

} // namespace Engine
