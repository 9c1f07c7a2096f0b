#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its object.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Mesh* SharedMesh() const { return _mesh; }
    void SetMesh(Mesh* mesh) { _mesh = mesh; }
    /// Multiplies the colours of this renderer alone; an alpha below 1 makes it see-through.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    Bounds WorldBounds() const override;

protected:
    void Draw(DrawList& list) override;
    const Mesh* ShownMesh() const override { return _mesh; }

private:
    Handle<Mesh> _mesh;
    Color _tint;
};

} // namespace Engine
