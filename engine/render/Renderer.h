#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Frustum;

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
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// One for each part of the mesh; a part without one uses the material that its model names.
    const std::vector<Handle<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Handle<Material>> materials);
    Handle<Material> SharedMaterial(std::size_t part = 0) const;
    /// For every part.
    void SetSharedMaterial(Handle<Material> material);
    /// Copies that only this renderer uses, made at the first call and destroyed with it.
    const std::vector<Handle<Material>>& OwnMaterials();
    Handle<Material> OwnMaterial();

protected:
    /// Called only in frames that are drawn, once for each camera.
    virtual void Draw(DrawList& list) = 0;
    virtual std::size_t PartCount() const { return 0; }
    virtual Handle<Material> DefaultMaterial(std::size_t /*part*/) const { return {}; }

    /// Overrides call these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsOnLayerOf(const Camera& camera) const;

    std::vector<Handle<Material>> _materials;
    std::vector<Owned<Material>> _ownMaterials;
    int _sortingOrder = 0;
    /// Its place among the enabled renderers, or -1.
    int _slot = -1;
};

} // namespace Engine
