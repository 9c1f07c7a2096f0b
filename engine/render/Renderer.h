#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Anything that cameras draw. While it is enabled, each camera that sees its layer and its bounds
/// asks it to add itself to the camera's draw list.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Fills `list` with what its camera sees.
    static void DrawAll(DrawList& list);

    /// In the world.
    virtual Bounds WorldBounds() const = 0;
    /// Whether some camera sees it now. Works with drawing off.
    bool IsVisible() const;

    /// Among things that blend, a higher order draws over a lower one.
    int SortingOrder() const { return _sortingOrder; }

    /// One for each part of the mesh. A short list's last entry serves the remaining parts, and
    /// with none the parts use the materials that their model names.
    std::vector<Handle<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<Handle<Material>> materials);
    Material* SharedMaterial(std::size_t part = 0) const;
    /// For every part; content writes `material`.
    void SetSharedMaterial(Handle<Material> material);
    /// Copies that only this renderer uses, made at the first call and destroyed with it.
    std::vector<Handle<Material>> OwnMaterials();
    Material* OwnMaterial();

protected:
    /// Called only in frames that are drawn, once for each camera.
    virtual void Draw(DrawList& list) = 0;
    /// The mesh that the materials are for.
    virtual const Mesh* ShownMesh() const { return nullptr; }
    /// Adds every part of `geometry` with its material.
    void DrawParts(DrawList& list, const Geometry& geometry, const Mat4& toWorld, Color tint) const;

    /// Overrides call these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Handle<Material>> _materials;
    std::vector<std::unique_ptr<Material>> _ownMaterials;
    int _sortingOrder = 0;
};

} // namespace Engine
