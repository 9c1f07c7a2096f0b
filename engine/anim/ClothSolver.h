#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Two spheres and the cone between them, in world space: a shape that cloth stays out of.
struct ClothObstacle {
    Vec3 start;
    float startRadius = 0;
    Vec3 end;
    float endRadius = 0;
};

struct ClothSettings {
    static void Describe(TypeBuilder<ClothSettings>& type);

    Vec3 gravity{0, -9.81f, 0};
    /// The acceleration at the height of a gust.
    Vec3 wind;
    /// The rate, per second, at which the air takes speed away.
    float drag = 3;
    /// The acceleration back towards the modelled shape, for each unit of distance from it.
    float stiffness = 12;
    /// How much of the wearer's motion the cloth lags behind: 0 carries it along rigidly.
    float inertia = 0.6f;
    /// The gap kept to obstacles, which leaves room for a belt or a bag.
    float thickness = 0.05f;
};

/// Simulates a triangle mesh as particles that keep the lengths of its edges. Vertices that share a
/// position are one particle, so a faceted mesh does not tear.
class ClothSolver {
public:
    /// Vertices at `pinHeight` or above, in the mesh's own space, are fixed to the wearer.
    ClothSolver(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles,
                float pinHeight);

    /// Puts the cloth at rest in its modelled shape.
    void Reset(const Mat4& localToWorld);
    void Step(const Mat4& localToWorld, const ClothSettings& settings,
              std::span<const ClothObstacle> obstacles, float deltaTime);

    /// In world space.
    Vec3 VertexPosition(std::size_t vertex) const
    {
        return _particles[_particleOf[vertex]].position;
    }

private:
    struct Particle {
        Vec3 rest;
        Vec3 position;
        Vec3 previous;
        Vec3 velocity;
        bool isPinned = false;
        /// The nearest pinned particle. A leash to it stops the cloth from stretching in a jerk.
        int pin = -1;
    };
    struct Edge {
        int a = 0, b = 0;
        auto operator<=>(const Edge&) const = default;
    };

    void FindEdges(std::span<const std::uint32_t> triangles);
    void FindPins();
    void Integrate(const Mat4& localToWorld, const ClothSettings& settings, float deltaTime);
    void KeepLengths(float scale);
    void Avoid(const ClothObstacle& obstacle, float thickness);

    std::vector<Particle> _particles;
    std::vector<int> _particleOf;
    std::vector<Edge> _edges;
    Mat4 _localToWorld;
    float _time = 0;
};

} // namespace Engine
