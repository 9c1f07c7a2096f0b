#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Draws a mesh bent by bones, which are scene objects. Where a bone is missing, its vertices stay
/// as modelled and follow the renderer's own object. Only meshes that are drawn are bent.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// One for each of the mesh's bones.
    const std::vector<Handle<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Handle<SceneObject>> bones) { _bones = std::move(bones); }
    /// Follows the bones of `other` that have the names of this mesh's; the rest become empty.
    void BindToBonesOf(const SkinnedMeshRenderer& other);

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list) override;
    bool IsSkinned() const;
    const SceneObject* BoneAt(std::size_t index) const;
    void CopyShape(const Geometry& source);
    void Pose(const Mesh& mesh, Vec3 origin, float side);

    std::vector<Handle<SceneObject>> _bones;
    Geometry _posed;
    std::weak_ptr<int> _copiedFrom;
    int _copiedRevision = 0;
    std::vector<glm::mat4x3> _boneMatrices;
};

} // namespace Engine
