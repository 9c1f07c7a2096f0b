/*
 * Bends a mesh on the CPU and draws the result. For each draw, CopyShape brings the private copy
 * up to date with the mesh, Pose overwrites its positions and normals from the bones' current
 * places, and DrawParts adds it to the list. That order matters, since Pose writes by index into
 * arrays that CopyShape has sized. A mesh without bones takes the plain MeshRenderer path.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type)
{
    type.Base<MeshRenderer>();
    type.Field("bones", &SkinnedMeshRenderer::_bones);
}

void SkinnedMeshRenderer::BindToBonesOf(const SkinnedMeshRenderer& other)
{
    if (!SharedMesh())
        return;
    // Built apart from the current list, so `other` may be this same renderer. The first bone with
    // a matching name wins.
    std::vector<Handle<SceneObject>> bones;
    for (const Mesh::Bone& wanted : SharedMesh()->bones) {
        const auto namesake = std::ranges::find_if(other._bones, [&](const SceneObject* bone) {
            return bone && bone->Name() == wanted.name;
        });
        bones.push_back(namesake == other._bones.end() ? nullptr : *namesake);
    }
    _bones = std::move(bones);
}

bool SkinnedMeshRenderer::IsSkinned() const
{
    return SharedMesh() && !SharedMesh()->bones.empty();
}

const SceneObject* SkinnedMeshRenderer::BoneAt(std::size_t index) const
{
    // A list shorter than the mesh's gives null here, which callers treat like a missing bone.
    return index < _bones.size() ? _bones[index].Get() : nullptr;
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    std::optional<Bounds> all;
    for (std::size_t i = 0; IsSkinned() && i < SharedMesh()->bones.size(); ++i) {
        const float reach = SharedMesh()->bones[i].reach;
        // A negative reach leaves the bone out of the bounds; if that leaves none, the unbent
        // mesh's bounds serve.
        if (reach < 0)
            continue;
        const SceneObject* bone = BoneAt(i);
        const Bounds around = bone ? Bounds{{}, Vec3(reach)}.Transformed(bone->WorldMatrix())
                                   : MeshRenderer::WorldBounds();
        if (all)
            all->Enclose(around);
        else
            all = around;
    }
    return all ? *all : MeshRenderer::WorldBounds();
}

void SkinnedMeshRenderer::Draw(DrawList& list)
{
    if (!IsSkinned())
        return MeshRenderer::Draw(list);

    const Vec3 origin = Owner().Position();
    CopyShape(SharedMesh()->geometry);
    // Mirroring moves from the bones to the draw's matrix, where the device sees it.
    const float side = glm::determinant(glm::mat3(Owner().WorldMatrix())) < 0 ? -1.0f : 1.0f;
    Pose(*SharedMesh(), origin, side);
    // The two signs cancel: with side -1, a vertex that belongs at 2 from the origin is posed at
    // -2, and this matrix brings it back to 2.
    DrawParts(list, _posed, ComposeMatrix(origin, Quat(), Vec3(side)), Tint());
}

void SkinnedMeshRenderer::CopyShape(const Geometry& source)
{
    const std::shared_ptr<int>& revision = source.revision.Count();
    // Both the counter's identity and its value must match. Once the source is gone the lock gives
    // null, so a new mesh is copied even if its count is the same.
    if (_copiedFrom.lock() == revision && _copiedRevision == *revision)
        return;
    _posed = source;
    _copiedFrom = revision;
    _copiedRevision = *revision;
}

/// Leaves the vertices relative to `origin`, which keeps their precision high up the wall.
void SkinnedMeshRenderer::Pose(const Mesh& mesh, Vec3 origin, float side)
{
    _boneMatrices.clear();
    for (std::size_t i = 0; i < mesh.bones.size(); ++i) {
        const SceneObject* bone = BoneAt(i);
        Mat4 placement = (bone ? *bone : Owner()).WorldMatrix();
        // Done before the product with the inverse bind, so the large world offsets cancel first.
        // A missing bone skips that inverse, as its vertices are already in the object's space.
        placement[3] -= Vec4(origin, 0);
        _boneMatrices.emplace_back((bone ? placement * mesh.bones[i].inverseBind : placement) *
                                   side);
    }

    const Geometry& source = mesh.geometry;
    for (std::size_t i = 0; i < source.positions.size(); ++i) {
        const auto& [bones, weights] = source.weights[i];
        glm::mat4x3 blend = _boneMatrices[bones[0]] * weights[0];
        // Stops at the first weight that is not positive, so used slots must come first: weights
        // 0.7, 0.3, 0, 0 blend two bones.
        for (int slot = 1; slot < 4 && weights[slot] > 0; ++slot)
            blend += _boneMatrices[bones[slot]] * weights[slot];
        _posed.positions[i] = blend * Vec4(source.positions[i], 1);
        // The 0 keeps the bones' translation out of the normals.
        _posed.normals[i] = blend * Vec4(source.normals[i], 0);
    }
    // The arrays were changed in place, so the count must advance for the device to renew its
    // copy.
    _posed.revision.Advance();
}

} // namespace Engine
