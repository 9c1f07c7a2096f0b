#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace Engine {

/// A shape that renderers share: "Meshes/File#Node" in content. To change one at run time, copy it
/// (`std::make_unique<Mesh>(*source)`), keep the copy and give it to the renderer.
class Mesh final : public Asset {
public:
    struct Bone {
        std::string name;
        /// From the mesh's space to the bone's, in the pose in which it was modelled.
        Mat4 inverseBind;
        /// How far from the bone its vertices lie, in its own space; below 0 when it moves none.
        float reach = -1;
    };

    /// The colours are sRGB. Their alpha is free to serve as a key unless the material blends.
    const std::vector<Color>& Colors() const { return geometry.colors; }
    /// One for each vertex.
    void SetColors(std::vector<Color> colors);

    Geometry geometry;
    /// One for each part: those that the model names.
    std::vector<Handle<Material>> materials;
    std::vector<Bone> bones;
};

} // namespace Engine
