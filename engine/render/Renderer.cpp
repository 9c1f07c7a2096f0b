/*
 * Keeps a list of the enabled renderers and offers those in a camera's view to a draw list. For
 * each one DrawAll checks state, layer and bounds, sets the sorting position, then calls Draw,
 * which can hand a mesh to DrawParts. Materials are resolved part by part: those set on the
 * renderer win over those of the mesh, and OwnMaterials swaps them for private copies.
 */
#include "engine/render/Renderer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {

std::vector<Renderer*> running;

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Field("materials", &Renderer::_materials);
    type.Field("sortingOrder", &Renderer::_sortingOrder);
    type.Setter("material", &Renderer::SetSharedMaterial);
}

void Renderer::DrawAll(DrawList& list)
{
    const LayerMask layers = list.ViewCamera().CullingMask();
    // A copy, so that a Draw which enables or disables a renderer does not upset the loop.
    for (Renderer* renderer : std::vector(running)) {
        if (!renderer->IsRunning() || !layers.Contains(renderer->Owner().OnLayer()))
            continue;
        if (const Bounds bounds = renderer->WorldBounds(); list.Sees(bounds)) {
            list.SetSortPosition(renderer->_sortingOrder, bounds.center);
            renderer->Draw(list);
        }
    }
}

bool Renderer::IsVisible() const
{
    return IsRunning() && Camera::AnySees(WorldBounds(), Owner().OnLayer());
}

std::vector<Handle<Material>> Renderer::SharedMaterials() const
{
    const std::size_t partCount = ShownMesh() ? ShownMesh()->geometry.parts.size() : 0;
    std::vector<Handle<Material>> materials;
    // Going by the larger count keeps surplus materials when OwnMaterials stores this list back.
    for (std::size_t part = 0; part < std::max(partCount, _materials.size()); ++part)
        materials.emplace_back(SharedMaterial(part));
    return materials;
}

void Renderer::SetSharedMaterials(std::vector<Handle<Material>> materials)
{
    _materials = std::move(materials);
}

Material* Renderer::SharedMaterial(std::size_t part) const
{
    if (!_materials.empty()) {
        // The last one serves all further parts: with two set and five parts, parts 1 to 4 share
        // the second. An empty entry falls through to the mesh's material.
        if (Material* chosen = _materials[std::min(part, _materials.size() - 1)])
            return chosen;
    }
    const Mesh* mesh = ShownMesh();
    return mesh && part < mesh->materials.size() ? mesh->materials[part].Get() : nullptr;
}

void Renderer::SetSharedMaterial(Handle<Material> material)
{
    _materials = {material};
}

std::vector<Handle<Material>> Renderer::OwnMaterials()
{
    _materials = SharedMaterials();
    for (Handle<Material>& material : _materials) {
        const auto isThis = [&](const auto& own) { return own.get() == material.Get(); };
        // Copies made earlier are recognised and kept; two parts that share a material get a copy
        // each.
        if (material && std::ranges::none_of(_ownMaterials, isThis))
            material = _ownMaterials.emplace_back(std::make_unique<Material>(*material)).get();
    }
    return _materials;
}

Material* Renderer::OwnMaterial()
{
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::DrawParts(DrawList& list, const Geometry& geometry, const Mat4& toWorld,
                         Color tint) const
{
    // Static because the draw list holds a pointer to the material after this call returns.
    static const Material Plain;
    for (std::size_t part = 0; part < geometry.parts.size(); ++part) {
        const Material* material = SharedMaterial(part);
        list.AddMesh(geometry, part, material ? *material : Plain, toWorld, tint);
    }
}

void Renderer::OnEnabled()
{
    running.push_back(this);
}

void Renderer::OnDisabled()
{
    std::erase(running, this);
}

} // namespace Engine
