/*
 * Builds a small binary glTF file in memory, so that tests need no model on disk. Vertex and
 * animation data form one binary block, a JSON text describes that block by byte offsets, and both
 * become length-prefixed chunks behind a 12 byte header. The offsets are written by hand, so a
 * change to the arrays must be carried into the accessors and both byteLength values.
 */
#pragma once

#include <string>

namespace Testing {

/// A .glb with a white square, "Square", of side 1 that faces the player, and a grey copy, "Flag",
/// whose top edge follows the bone "Top". The animation "lift" moves that bone.
/// `from` is replaced by `to` in the JSON, to damage it.
inline std::string TinyModel(std::string_view from = {}, std::string_view to = {})
{
    const float g = 0.216f; // Linear for #808080.
    // clang-format off
    const float numbers[] = {
        -.5f, -.5f, 0, .5f, -.5f, 0, .5f, .5f, 0, -.5f, .5f, 0,                  // positions
        g, g, g, g, g, g, g, g, g, g, g, g,                                      // colours
        1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0,                          // weights
        0, 2,                                                                    // times
        0, 0, 0, 0, 1, 3};                                                       // keys
    // These bytes follow 48 floats, so joints start at 192 and triangles at 208. Two zeros pad the
    // six indices, which brings the block to 216 bytes, a multiple of four.
    const char bytes[] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0,        // joints
                          0, 1, 2, 0, 2, 3, 0, 0};                               // triangles
    // clang-format on
    std::string data(reinterpret_cast<const char*>(numbers), sizeof numbers);
    data.append(bytes, sizeof bytes);

    // Joint 0 is node 3 and joint 1 is node 4. The weights tie the lower two corners to the first
    // and the upper two to the second.
    std::string json = R"({"asset": {"version": "2.0"},
        "nodes": [{"name": "Square", "mesh": 0},
                  {"name": "Rig", "translation": [0, 0, -2], "children": [2, 3, 4]},
                  {"name": "Flag", "mesh": 1, "skin": 0}, {"name": "Foot"}, {"name": "Top"}],
        "skins": [{"joints": [3, 4]}],
        "materials": [{"name": "Unlit"}],
        "meshes": [
          {"primitives": [{"attributes": {"POSITION": 0}, "indices": 6, "material": 0}]},
          {"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1, "WEIGHTS_0": 2, "JOINTS_0": 5},
                           "indices": 6, "material": 0}]}],
        "animations": [{"name": "lift", "samplers": [{"input": 3, "output": 4}],
          "channels": [{"sampler": 0, "target": {"node": 4, "path": "translation"}}]}],
        "buffers": [{"byteLength": 216}],
        "bufferViews": [{"buffer": 0, "byteLength": 216}],
        "accessors": [
          {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
          {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
          {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 4, "type": "VEC4"},
          {"bufferView": 0, "byteOffset": 160, "componentType": 5126, "count": 2, "type": "SCALAR"},
          {"bufferView": 0, "byteOffset": 168, "componentType": 5126, "count": 2, "type": "VEC3"},
          {"bufferView": 0, "byteOffset": 192, "componentType": 5121, "count": 4, "type": "VEC4"},
          {"bufferView": 0, "byteOffset": 208, "componentType": 5121, "count": 6, "type": "SCALAR"}]})";
    // The default empty `from` is found at 0 and changes nothing. One that does not occur gives
    // npos, and replace throws std::out_of_range.
    json.replace(json.find(from), from.size(), to);
    // Chunks must fill whole groups of four bytes, so 1001 bytes become 1004. The replacement
    // above may change the length and has to come first.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const auto word = [](std::size_t value) {
        const auto narrow = static_cast<std::uint32_t>(value);
        return std::string(reinterpret_cast<const char*>(&narrow), sizeof narrow);
    };
    // The explicit 4 keeps the zero byte that belongs to the chunk type.
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN\0", 4) + data;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

} // namespace Testing
