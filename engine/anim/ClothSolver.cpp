/*
 * Moves a cloth mesh as welded particles held in shape by position corrections. The constructor
 * turns vertices and triangles into particles, edges and leashes, and Reset gives the particles
 * their places in the world. Step then cuts the frame into short steps: in each, Integrate moves
 * the particles, KeepLengths and Avoid correct the positions, and the velocity is read back from
 * where they ended. That order gives an obstacle the last word over an edge length and lets the
 * corrections change the speed too.
 */
#include "engine/anim/ClothSolver.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float WeldDistance = 1e-4f;
constexpr float LongestStepSeconds = 1 / 100.0f;
constexpr int MostSteps = 4;
constexpr int LengthPasses = 2;
/// A wearer that moves further than this in one frame was placed, not thrown.
constexpr float TeleportDistance = 1.5f;
constexpr float GustsPerSecond = 0.8f;
constexpr float GustsPerUnit = 1.3f;

Vec3 Transform(const Mat4& matrix, Vec3 point)
{
    return matrix * Vec4(point, 1);
}

/// From 0 to 1; gusts travel down and across the cloth as ripples.
float Gust(Vec3 point, float time)
{
    // Counted in whole waves: at one place a gust returns after 1 / 0.8 = 1.25 s, and a point one
    // unit higher is 1.3 waves ahead.
    const float phase = time * GustsPerSecond + (point.y + point.x / 2) * GustsPerUnit;
    return 0.5f + 0.5f * std::sin(2 * Pi * phase);
}

} // namespace

void ClothSettings::Describe(TypeBuilder<ClothSettings>& type)
{
    type.Field("gravity", &ClothSettings::gravity);
    type.Field("wind", &ClothSettings::wind);
    type.Field("drag", &ClothSettings::drag);
    type.Field("stiffness", &ClothSettings::stiffness);
    type.Field("inertia", &ClothSettings::inertia);
    type.Field("thickness", &ClothSettings::thickness);
}

ClothSolver::ClothSolver(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles,
                         float pinHeight)
{
    for (const Vec3& vertex : vertices) {
        const auto twin = std::ranges::find_if(_particles, [&](const Particle& particle) {
            return glm::distance(particle.rest, vertex) < WeldDistance;
        });
        // Taken before the push, which may invalidate `twin`. Without a twin the index equals the
        // size, which is where the new particle lands.
        _particleOf.push_back(static_cast<int>(twin - _particles.begin()));
        if (twin == _particles.end())
            _particles.push_back({.rest = vertex, .isPinned = vertex.y >= pinHeight});
    }
    FindEdges(triangles);
    FindPins();
}

void ClothSolver::FindEdges(std::span<const std::uint32_t> triangles)
{
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const int a = _particleOf[triangles[first + corner]];
            const int b = _particleOf[triangles[first + (corner + 1) % 3]];
            if (!_particles[a].isPinned || !_particles[b].isPinned)
                _edges.push_back({std::min(a, b), std::max(a, b)});
        }
    }
    // Ordered ends make the shared edge of two triangles compare equal, so sorting puts its copies
    // side by side for std::unique. A copy left in would be corrected twice in each pass.
    std::ranges::sort(_edges);
    _edges.erase(std::unique(_edges.begin(), _edges.end()), _edges.end());
}

// A pinned particle finds itself, at distance 0. With nothing pinned, `pin` stays -1 and
// KeepLengths skips the leash.
void ClothSolver::FindPins()
{
    for (Particle& particle : _particles) {
        float nearest = std::numeric_limits<float>::max();
        for (int i = 0; i < std::ssize(_particles); ++i) {
            const float distance = glm::distance(particle.rest, _particles[i].rest);
            if (_particles[i].isPinned && distance < nearest) {
                nearest = distance;
                particle.pin = i;
            }
        }
    }
}

void ClothSolver::Reset(const Mat4& localToWorld)
{
    _localToWorld = localToWorld;
    for (Particle& particle : _particles) {
        particle.position = Transform(localToWorld, particle.rest);
        particle.velocity = {};
    }
}

void ClothSolver::Step(const Mat4& localToWorld, const ClothSettings& settings,
                       std::span<const ClothObstacle> obstacles, float deltaTime)
{
    // Reset also stores the new matrix, so the jump does not reach the cloth as motion, even in a
    // frame that takes no time.
    if (glm::distance(localToWorld[3], _localToWorld[3]) > TeleportDistance)
        Reset(localToWorld);
    if (deltaTime <= 0)
        return;

    // A frame of 1/60 s becomes 2 steps of about 0.0083 s. One of 0.1 s is held to 4 steps of 0.01
    // s, so the cloth runs slow instead of taking bigger steps.
    const int steps = Clamp(CeilToInt(deltaTime / LongestStepSeconds), 1, MostSteps);
    const float stepSeconds = std::min(deltaTime / static_cast<float>(steps), LongestStepSeconds);
    const float scale = glm::length(Vec3(localToWorld[1]));
    // A copy, because Integrate overwrites _localToWorld in each step.
    const Mat4 start = _localToWorld;
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        Integrate(Lerp(start, localToWorld, share), settings, stepSeconds);
        for (int pass = 0; pass < LengthPasses; ++pass)
            KeepLengths(scale);
        for (const ClothObstacle& obstacle : obstacles)
            Avoid(obstacle, settings.thickness);
        for (Particle& particle : _particles)
            particle.velocity = (particle.position - particle.previous) / stepSeconds;
    }
}

void ClothSolver::Integrate(const Mat4& localToWorld, const ClothSettings& settings,
                            float deltaTime)
{
    // The part of the wearer's move that the cloth simply follows: at inertia 0.6, a move of 0.1
    // carries each particle by 0.04. `previous` is shifted by it too, so it adds no speed. It has
    // to be worked out before _localToWorld is replaced.
    const Vec3 carried = Vec3(localToWorld[3] - _localToWorld[3]) * (1 - settings.inertia);
    const float speedKept = std::exp(-settings.drag * deltaTime);
    _localToWorld = localToWorld;
    _time += deltaTime;

    for (Particle& particle : _particles) {
        const Vec3 modelled = Transform(localToWorld, particle.rest);
        particle.previous = particle.position + carried;
        const Vec3 acceleration = settings.gravity + settings.wind * Gust(particle.rest, _time) +
                                  (modelled - particle.previous) * settings.stiffness;
        const Vec3 velocity = (particle.velocity + acceleration * deltaTime) * speedKept;
        particle.position = particle.isPinned ? modelled : particle.previous + velocity * deltaTime;
    }
}

void ClothSolver::KeepLengths(float scale)
{
    const auto excess = [scale](const Particle& from, const Particle& to) {
        return glm::distance(from.position, to.position) -
               glm::distance(from.rest, to.rest) * scale;
    };
    for (const Edge& edge : _edges) {
        Particle& a = _particles[edge.a];
        Particle& b = _particles[edge.b];
        // Beside a pinned end, the free one takes the whole correction. At scale 1, an edge with a
        // rest length of 0.10 that is now 0.12 moves both ends by 0.01, or a single free end by
        // 0.02.
        const float share = a.isPinned || b.isPinned ? 1 : 0.5f;
        const Vec3 correction = Normalized(b.position - a.position) * (excess(a, b) * share);
        if (!a.isPinned)
            a.position += correction;
        if (!b.isPinned)
            b.position -= correction;
    }
    for (Particle& particle : _particles) {
        if (particle.isPinned || particle.pin < 0)
            continue;
        const Particle& pin = _particles[particle.pin];
        // Works one way only: a particle may come closer to its pin than at rest, but is pulled
        // back when it gets further away.
        if (const float slip = excess(pin, particle); slip > 0)
            particle.position = MoveTowards(particle.position, pin.position, slip);
    }
}

void ClothSolver::Avoid(const ClothObstacle& obstacle, float thickness)
{
    const Vec3 axis = obstacle.end - obstacle.start;
    const float squaredLength = glm::dot(axis, axis);
    for (Particle& particle : _particles) {
        // Both numbers carry the axis length squared: on an axis of length 2, a particle beside
        // the middle gives 2 out of 4, so `along` is 0.5.
        const float along =
            InverseLerp(0, squaredLength, glm::dot(particle.position - obstacle.start, axis));
        const Vec3 center = obstacle.start + axis * along;
        const float radius = Lerp(obstacle.startRadius, obstacle.endRadius, along) + thickness;
        if (!particle.isPinned && glm::distance(particle.position, center) < radius)
            particle.position = center + Normalized(particle.position - center) * radius;
    }
}

} // namespace Engine
