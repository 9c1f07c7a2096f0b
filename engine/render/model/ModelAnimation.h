#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

#include <vector>

namespace Engine {

/// The keys of one property of one node. `values` holds x, y, z and, for a rotation, w.
struct NodeTrack {
    enum class Property { Position, Rotation, Scale };

    std::string node;
    Property property = Property::Position;
    /// Each value holds until the next key, in place of moving towards it.
    bool stepped = false;
    std::vector<float> times;
    std::vector<Vec4> values;
    /// The value that the node has when nothing animates it.
    Vec4 rest;
};

/// An animation as a model file holds it, in the engine's space: "Meshes/File#animation".
class ModelAnimation final : public Asset {
public:
    float seconds = 0;
    std::vector<NodeTrack> tracks;
};

} // namespace Engine
