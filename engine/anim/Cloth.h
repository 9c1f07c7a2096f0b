#pragma once

#include "engine/anim/ClothSolver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <optional>

namespace Engine {

class MeshRenderer;

/// Lets the mesh of the MeshRenderer on or below its object hang and flutter: a cape, a scarf, a
/// flag. `Cloth: {pinDepth: 0.03, feel: {wind: [0, 2, -4], drag: 3, stiffness: 12, inertia: 0.6}}`
///
/// Vertices within `pinDepth` of the mesh's top are fixed to the object. The mesh should be a
/// single sheet of about a hundred vertices, with a two-sided material. Switched off, the cloth
/// shows its modelled shape; switched on, it starts from there.
class Cloth final : public Component {
public:
    /// The cloth stays out of both spheres and of the cone between them.
    struct SpherePair {
        static void Describe(TypeBuilder<SpherePair>& type);

        Handle<SphereCollider> first;
        Handle<SphereCollider> second;
    };

    static void Describe(TypeBuilder<Cloth>& type);

    void SetSpherePairs(std::vector<SpherePair> pairs) { _spherePairs = std::move(pairs); }
    void SetCapsules(std::vector<Handle<CapsuleCollider>> capsules)
    {
        _capsules = std::move(capsules);
    }

    /// For the frame loop.
    static void SimulateAll();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool Prepare();
    void GatherObstacles();
    void Simulate(float deltaTime);

    float _pinDepth = 0.03f;
    ClothSettings _settings;
    std::vector<SpherePair> _spherePairs;
    std::vector<Handle<CapsuleCollider>> _capsules;

    Handle<MeshRenderer> _renderer;
    Handle<Mesh> _modelledMesh;
    std::unique_ptr<Mesh> _movingMesh;
    std::optional<ClothSolver> _solver;
    std::vector<ClothObstacle> _obstacles;
    bool _isAtRest = true;
};

} // namespace Engine
