/*
 * Moves a copy of a renderer's mesh with a solver that works in world space. SimulateAll goes
 * through the enabled cloths: Prepare builds the copy and the solver once a mesh is there, then
 * Simulate gathers obstacles, steps the solver and brings its vertices back into the mesh's local
 * space.
 */
#include "engine/anim/Cloth.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RunningList.h"

namespace Engine {
namespace {

RunningList<Cloth> running;

} // namespace

void Cloth::SpherePair::Describe(TypeBuilder<SpherePair>& type)
{
    type.Field("first", &SpherePair::first);
    type.Field("second", &SpherePair::second);
}

void Cloth::Describe(TypeBuilder<Cloth>& type)
{
    type.Field("pinDepth", &Cloth::_pinDepth);
    type.Field("feel", &Cloth::_settings);
    type.Field("spheres", &Cloth::_spherePairs);
    type.Field("capsules", &Cloth::_capsules);
}

void Cloth::SimulateAll()
{
    running.ForEach([](Cloth& cloth) {
        if (cloth.Prepare())
            cloth.Simulate(Clock::DeltaTime());
    });
}

void Cloth::OnEnabled()
{
    running.Add(this);
    _isAtRest = true;
}

void Cloth::OnDisabled()
{
    running.Remove(this);
    // There is no renderer yet if Prepare has not found a mesh.
    if (_renderer)
        _renderer->SetMesh(_modelledMesh);
}

/// False while there is no mesh to move.
bool Cloth::Prepare()
{
    // The solver is built once, so later changes to `_pinDepth` have no effect, while `_settings`
    // and the obstacles are passed on at each step.
    if (_solver)
        return _renderer != nullptr;

    MeshRenderer* renderer = Owner().GetInChildren<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh())
        return false;
    _renderer = renderer;
    _modelledMesh = renderer->SharedMesh();
    _movingMesh = std::make_unique<Mesh>(*_modelledMesh);
    const Geometry& geometry = _modelledMesh->geometry;
    // With a top at 1.5 and a depth of 0.03, the pin height is 1.47 in the mesh's own space.
    _solver.emplace(geometry.positions, geometry.indices, geometry.bounds.Max().y - _pinDepth);
    return true;
}

void Cloth::GatherObstacles()
{
    _obstacles.clear();
    for (const SpherePair& pair : _spherePairs) {
        if (!pair.first)
            continue;
        const ColliderVolume first = pair.first->Volume();
        // Without a second sphere both ends coincide, which leaves a single sphere.
        const ColliderVolume second = pair.second ? pair.second->Volume() : first;
        _obstacles.push_back({first.center, first.radius, second.center, second.radius});
    }
    for (const Handle<CapsuleCollider>& capsule : _capsules) {
        if (!capsule)
            continue;
        const ColliderVolume volume = capsule->Volume();
        // Half the capsule's axis, turned into place: a centre at y 1 and an upright half of 0.5
        // give ends at 0.5 and 1.5.
        const Vec3 half = volume.rotation * volume.extents;
        _obstacles.push_back(
            {volume.center - half, volume.radius, volume.center + half, volume.radius});
    }
}

void Cloth::Simulate(float deltaTime)
{
    const Mat4& localToWorld = _renderer->Owner().WorldMatrix();
    // A scale of 0 leaves no inverse for the way back to local space. Returning before `_isAtRest`
    // is cleared keeps the reset for a later frame.
    if (glm::determinant(localToWorld) == 0)
        return;
    if (std::exchange(_isAtRest, false))
        _solver->Reset(localToWorld);
    GatherObstacles();
    _solver->Step(localToWorld, _settings, _obstacles, deltaTime);

    const Mat4 worldToLocal = glm::inverse(localToWorld);
    Geometry& geometry = _movingMesh->geometry;
    for (std::size_t i = 0; i < geometry.positions.size(); ++i)
        geometry.positions[i] = worldToLocal * Vec4(_solver->VertexPosition(i), 1);
    geometry.ComputeNormals();
    geometry.Refresh();
    _renderer->SetMesh(_movingMesh.get());
}

} // namespace Engine
