/*
 * Draws all parts of one mesh with the object's world matrix, through Renderer::DrawParts.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::_mesh);
    type.Field("tint", &MeshRenderer::_tint);
    type.Shorthand("mesh");
}

Bounds MeshRenderer::WorldBounds() const
{
    // Renderer::DrawAll asks for this before Draw, so it has to give an answer even without a
    // mesh.
    return (_mesh ? _mesh->geometry.bounds : Bounds{}).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list)
{
    if (_mesh)
        DrawParts(list, _mesh->geometry, Owner().WorldMatrix(), _tint);
}

} // namespace Engine
