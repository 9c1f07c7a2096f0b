#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/model/ModelAnimation.h"

#include <string_view>

namespace Engine {

/// What a .glb file holds, checked and converted to the engine's space and to sRGB colours.
/// Its parts refer to each other by index; -1 is none.
struct ModelFile {
    struct Node {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        int mesh = -1;
        int skin = -1;
        std::vector<int> children;
    };

    struct Skin {
        std::vector<int> joints;
        std::vector<Mat4> inverseBindMatrices;
    };

    /// Throws std::runtime_error for anything but a sound binary glTF 2.0 file.
    static ModelFile Parse(std::string_view bytes);

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Geometry> meshes;
    std::vector<Skin> skins;
    std::vector<ModelAnimation> animations;
};

} // namespace Engine
