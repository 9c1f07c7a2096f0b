/*
 * Turns the bytes of a binary glTF file into a `ModelFile`, throwing as soon as something does not
 * fit. `Parse` lets tinygltf read the container, then converts nodes, meshes, skins and animations
 * one kind at a time, and finally runs `FindRoots`, which checks the references between them.
 * Numbers come in through `ReadAccessor`, which checks bounds and finiteness, and the Mirror
 * functions change handedness right after. Later code can thus index the result without repeating
 * these checks.
 */
#include "engine/render/model/ModelFile.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace Engine {

namespace {

// The checks in this file end here, so a bad model surfaces as one kind of exception with a common
// prefix.
void Require(bool condition, std::string_view otherwise)
{
    if (!condition)
        throw std::runtime_error(fmt::format("not a usable model: {}", otherwise));
}

// The sign is tested before the cast, which would turn -1 into a huge index. As glTF's "none" is
// -1, callers with an optional reference must test for it before they come here.
template <class T>
const T& At(const std::vector<T>& items, int index)
{
    Require(index >= 0 && static_cast<std::size_t>(index) < items.size(),
            "an index is out of range");
    return items[static_cast<std::size_t>(index)];
}

// glTF is right-handed: negating z mirrors it into our space.
Vec3 MirrorPoint(Vec3 point)
{
    return {point.x, point.y, -point.z};
}

// Mirroring z reverses turns about x and y but keeps those about z. A quarter turn about y, (0,
// 0.707, 0, 0.707), takes +x to -z; mirrored it must take +x to +z, which is (0, -0.707, 0,
// 0.707).
Vec4 MirrorRotation(Vec4 rotation)
{
    return {-rotation.x, -rotation.y, rotation.z, rotation.w};
}

// The right-hand mirror takes a point of our space to glTF's, and the left-hand one brings the
// result back. The mirror is its own inverse, so the same matrix serves for both.
Mat4 MirrorMatrix(const Mat4& matrix)
{
    Mat4 mirror(1);
    mirror[2][2] = -1;
    return mirror * matrix * mirror;
}

// The standard sRGB curve: a short straight piece near black, then a power. Linear 0.5 becomes
// about 0.735.
float LinearToSrgb(float value)
{
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized)
{
    T value;
    // Copying the bytes avoids reading a number through a pointer that may not be aligned for its
    // type.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is a fraction of its type's largest value, so an unsigned byte of 51
    // reads as 0.2. Floats are left alone even if the flag is set.
    const bool scales = normalized && std::is_integral_v<T>;
    return static_cast<float>(value) /
           (scales ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

// The instances of `ReadNumber` share one signature, so a plain function pointer can be picked
// once for an accessor and used for each of its numbers.
auto NumberReaderFor(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return &ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return &ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return &ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return &ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return &ReadNumber<std::uint32_t>;
    default:
        Require(componentType == TINYGLTF_COMPONENT_TYPE_FLOAT, "unknown kind of number");
        return &ReadNumber<float>;
    }
}

/// Reads an accessor as floats, vectors or matrices; numbers that it lacks come from `fill`.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& gltf, int index, T fill = {})
{
    const tinygltf::Accessor& accessor = At(gltf.accessors, index);
    Require(!accessor.sparse.isSparse, "sparse data is not supported");
    const tinygltf::BufferView& view = At(gltf.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = At(gltf.buffers, view.buffer).data;
    const auto read = NumberReaderFor(accessor.componentType);
    const auto numberSize =
        static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(accessor.componentType));
    const auto numbers = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type));
    // The loop below writes into T as a row of floats, so an element may have fewer numbers than T
    // but not more. A three-number colour read as Vec4 passes and keeps the fill's w.
    Require(numbers * sizeof(float) <= sizeof(T), "data of the wrong type");

    // A view without a stride is tightly packed, such as 12 bytes for three floats.
    const std::size_t stride = view.byteStride > 0 ? view.byteStride : numbers * numberSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The parts are compared with the buffer's size one by one, so that a single huge offset,
    // count or stride is refused before the sum is relied on.
    const std::size_t largest =
        std::max({view.byteOffset, accessor.byteOffset, accessor.count, stride});
    // The last element needs just its own bytes, not a full stride. Two positions at stride 32 end
    // at start + 32 + 12. The count must be tested first, because an empty accessor would wrap
    // `count - 1`.
    Require(accessor.count > 0 && largest <= bytes.size() &&
                start + (accessor.count - 1) * stride + numbers * numberSize <= bytes.size(),
            "data lies outside its buffer");

    std::vector<T> items(accessor.count, fill);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* target = reinterpret_cast<float*>(&items[i]);
        for (std::size_t n = 0; n < numbers; ++n) {
            target[n] = read(&bytes[start + i * stride + n * numberSize], accessor.normalized);
            Require(std::isfinite(target[n]), "a number is not finite");
        }
    }
    return items;
}

/// One value for each of `count` vertices, or `fill` for each when the attribute is missing.
template <class T>
std::vector<T> ReadAttribute(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive,
                             const std::string& name, std::size_t count, T fill = {})
{
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end())
        return std::vector<T>(count, fill);
    // The fill also reaches numbers that the accessor lacks, such as the alpha of a colour with
    // three.
    std::vector<T> items = ReadAccessor(gltf, found->second, fill);
    Require(items.size() == count, "vertex data of uneven length");
    return items;
}

// Puts the strongest bone first and makes the weights sum to 1. Weights (0.1, 0.6, 0, 0.1) sum to
// 0.8 and become 0.75, 0.125, 0.125, 0 for joints 1, 0, 3, 2. A vertex whose weights are all zero
// follows its first joint fully. Unused slots end up last, which lets `AddBones` stop at the first
// zero.
BoneWeights ToBoneWeights(Vec4 joints, Vec4 weights)
{
    std::array order{0, 1, 2, 3};
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return weights[i]; });
    const float total = weights.x + weights.y + weights.z + weights.w;
    BoneWeights sorted;
    for (int slot = 0; const int i : order) {
        // The clamp keeps the conversion defined, as a float outside the range of the target type
        // has no defined result.
        sorted.bones[slot] = static_cast<std::uint16_t>(Clamp(joints[i], 0.0f, 65535.0f));
        sorted.weights[slot] = total > 0 ? weights[i] / total : slot == 0;
        ++slot;
    }
    return sorted;
}

/// A primitive without vertex colours shows its material's base colour.
Vec4 BaseColorOf(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive)
{
    if (primitive.material < 0)
        return Vec4(1);
    const auto& factor =
        At(gltf.materials, primitive.material).pbrMetallicRoughness.baseColorFactor;
    return factor.size() == 4 ? Vec4(glm::make_vec4(factor.data())) : Vec4(1);
}

std::vector<std::uint32_t> ReadTriangles(const tinygltf::Model& gltf, int accessor,
                                         std::size_t firstVertex, std::size_t vertexCount)
{
    std::vector<std::uint32_t> triangles;
    // Without indices the vertices are taken in order, three to a triangle. Either way
    // `firstVertex` is added, since the primitives of a mesh share one list of vertices: corner 2
    // of a primitive that starts at vertex 100 becomes 102.
    if (accessor < 0) {
        triangles.resize(vertexCount);
        std::iota(triangles.begin(), triangles.end(), firstVertex);
        return triangles;
    }
    for (const float index : ReadAccessor<float>(gltf, accessor)) {
        Require(index >= 0 && index < static_cast<float>(vertexCount), "a corner has no vertex");
        triangles.push_back(static_cast<std::uint32_t>(firstVertex + std::size_t(index)));
    }
    return triangles;
}

// Appends one primitive to the mesh. Positions, normals and colours must each grow by `count` so
// that one index fits them all. `isSkinned` speaks for the whole mesh, because weights for some of
// the vertices would no longer line up with the positions.
void AddPrimitive(Geometry& geometry, const tinygltf::Model& gltf,
                  const tinygltf::Primitive& primitive, bool isSkinned)
{
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
            "only triangles are supported");
    const std::size_t firstVertex = geometry.positions.size();
    for (const Vec3& position : ReadAccessor<Vec3>(gltf, primitive.attributes.at("POSITION")))
        geometry.positions.push_back(MirrorPoint(position));
    const std::size_t count = geometry.positions.size() - firstVertex;

    for (const Vec3& normal : ReadAttribute<Vec3>(gltf, primitive, "NORMAL", count))
        geometry.normals.push_back(MirrorPoint(normal));
    // The material's own alpha is dropped here, and 1 is also what a colour without alpha
    // receives. Where the file does have colours, the base colour's rgb plays no part.
    const Vec4 fill(Vec3(BaseColorOf(gltf, primitive)), 1);
    for (const Vec4& linear : ReadAttribute(gltf, primitive, "COLOR_0", count, fill))
        geometry.colors.push_back(
            {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b), linear.a});
    if (isSkinned) {
        std::ranges::transform(ReadAttribute<Vec4>(gltf, primitive, "JOINTS_0", count),
                               ReadAttribute<Vec4>(gltf, primitive, "WEIGHTS_0", count),
                               std::back_inserter(geometry.weights), ToBoneWeights);
    }
    geometry.AddPart(primitive.material < 0 ? "" : At(gltf.materials, primitive.material).name,
                     ReadTriangles(gltf, primitive.indices, firstVertex, count));
}

Geometry ReadMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& mesh)
{
    // One primitive without the attribute decides for the whole mesh: without joints nothing is
    // skinned, and without normals they are computed for the entire geometry, after zeros have
    // held their places.
    const auto allHave = [&](const char* attribute) {
        return std::ranges::all_of(mesh.primitives, [&](const tinygltf::Primitive& primitive) {
            return primitive.attributes.contains(attribute);
        });
    };
    Geometry geometry;
    for (const tinygltf::Primitive& primitive : mesh.primitives)
        AddPrimitive(geometry, gltf, primitive, allHave("JOINTS_0"));
    if (!allHave("NORMAL"))
        geometry.ComputeNormals();
    // Both calls need the complete geometry, so they wait until the last primitive is in.
    geometry.OrderVerticesByUse();
    geometry.Refresh();
    return geometry;
}

void Decompose(const Mat4& matrix, ModelFile::Node& node)
{
    const glm::mat3 axes(matrix);
    node.position = matrix[3];
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Lengths cannot show a reflection, but a negative determinant does. Any reflection is put on
    // x, because the rotation is built from the y and z axes alone. A matrix that scales by (1, 1,
    // -2) gives scale (-1, 1, 2) and a half turn about y, which together are the same.
    if (glm::determinant(axes) < 0)
        node.scale.x = -node.scale.x;
    node.rotation = LookRotation(axes[2], axes[1]);
}

ModelFile::Node ReadNode(const tinygltf::Node& source)
{
    ModelFile::Node node{
        .name = source.name, .mesh = source.mesh, .skin = source.skin, .children = source.children};
    // tinygltf leaves absent properties empty, so sizes tell what the file gave. Separate
    // properties come after the matrix and would override its parts.
    if (source.matrix.size() == 16)
        Decompose(MirrorMatrix(glm::make_mat4(source.matrix.data())), node);
    if (source.translation.size() == 3)
        node.position = MirrorPoint(glm::make_vec3(source.translation.data()));
    if (source.rotation.size() == 4) {
        const Vec4 turn = MirrorRotation(glm::make_vec4(source.rotation.data()));
        // The constructor of a glm quaternion takes w first, while glTF stores it last.
        node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
    }
    // Scale stays as it is, since mirroring an axis does not change how far things stretch along
    // it.
    if (source.scale.size() == 3)
        node.scale = glm::make_vec3(source.scale.data());
    return node;
}

ModelFile::Skin ReadSkin(const tinygltf::Model& gltf, const tinygltf::Skin& source)
{
    ModelFile::Skin skin{source.joints};
    if (source.inverseBindMatrices >= 0) {
        for (const Mat4& matrix : ReadAccessor<Mat4>(gltf, source.inverseBindMatrices))
            skin.inverseBindMatrices.push_back(MirrorMatrix(matrix));
    }
    // Fills up with identity, glTF's default, and drops any surplus, so there is exactly one
    // matrix for each joint.
    skin.inverseBindMatrices.resize(skin.joints.size(), Mat4(1));
    // Called just for the check: the importer looks joints up among the nodes without testing
    // them.
    for (const int joint : skin.joints)
        At(gltf.nodes, joint);
    return skin;
}

Vec4 RestValue(const ModelFile::Node& node, NodeTrack::Property property)
{
    if (property == NodeTrack::Property::Rotation)
        return {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    return {property == NodeTrack::Property::Scale ? node.scale : node.position, 0};
}

NodeTrack ReadTrack(const tinygltf::Model& gltf, const tinygltf::AnimationChannel& channel,
                    const tinygltf::AnimationSampler& sampler)
{
    using Property = NodeTrack::Property;
    // A track finds its node by name, not by index. `At` also refuses a channel that has no target
    // node.
    NodeTrack track{.node = At(gltf.nodes, channel.target_node).name,
                    .property = channel.target_path == "rotation" ? Property::Rotation
                                : channel.target_path == "scale"  ? Property::Scale
                                                                  : Property::Position,
                    .stepped = sampler.interpolation == "STEP",
                    .times = ReadAccessor<float>(gltf, sampler.input)};

    // Going through `ReadNode` puts the rest value in the same mirrored space as the keys.
    track.rest = RestValue(ReadNode(At(gltf.nodes, channel.target_node)), track.property);

    // A spline keeps each value between two tangents, which are dropped.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = ReadAccessor<Vec4>(gltf, sampler.output);
    Require(values.size() == track.times.size() * valuesPerKey, "keys of uneven length");
    // For a spline the start is 3 / 2 = 1, so two keys with six values yield values 1 and 4;
    // otherwise it is 0 and nothing is skipped.
    for (std::size_t i = valuesPerKey / 2; i < values.size(); i += valuesPerKey) {
        track.values.push_back(track.property == Property::Rotation ? MirrorRotation(values[i])
                               : track.property == Property::Scale
                                   ? values[i]
                                   : Vec4(MirrorPoint(values[i]), 0));
    }
    return track;
}

ModelAnimation ReadAnimation(const tinygltf::Model& gltf, const tinygltf::Animation& source)
{
    ModelAnimation animation;
    animation.SetName(source.name);
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        // Morph weights are not a position, rotation or scale, and would otherwise be taken for a
        // position.
        if (channel.target_path == "weights")
            continue;
        animation.tracks.push_back(ReadTrack(gltf, channel, At(source.samplers, channel.sampler)));
        // `times` is never empty, because `ReadAccessor` refuses a count of zero. The length
        // relies on a track's last key being its latest.
        animation.seconds = std::max(animation.seconds, animation.tracks.back().times.back());
    }
    return animation;
}

/// Also checks that the nodes form trees, and that what they refer to is there.
std::vector<int> FindRoots(const ModelFile& model)
{
    // With at most one parent for a node, a walk down from the roots meets none twice. Nodes that
    // form a ring all have a parent, so none of them is a root and the walk does not reach them.
    std::vector<int> parentCounts(model.nodes.size());
    for (const ModelFile::Node& node : model.nodes) {
        for (const int child : node.children) {
            Require(At(parentCounts, child) == 0, "a node has two parents");
            ++parentCounts[static_cast<std::size_t>(child)];
        }
        if (node.mesh == -1)
            continue;
        const Geometry& mesh = At(model.meshes, node.mesh);
        if (node.skin == -1)
            continue;
        const std::size_t jointCount = At(model.skins, node.skin).joints.size();
        // All four slots are checked, even those with zero weight.
        for (const auto& [bones, weights] : mesh.weights)
            Require(std::max({bones.x, bones.y, bones.z, bones.w}) < jointCount,
                    "a vertex follows a bone that is not there");
    }
    std::vector<int> roots;
    for (std::size_t i = 0; i < parentCounts.size(); ++i) {
        if (parentCounts[i] == 0)
            roots.push_back(static_cast<int>(i));
    }
    return roots;
}

tinygltf::Model Load(std::string_view bytes)
{
    tinygltf::TinyGLTF loader;
    // Accepts images without decoding them, as nothing here reads pixels.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    const bool loaded = loader.LoadBinaryFromMemory(
        &gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
        static_cast<unsigned>(bytes.size()));
    // Keeps the first line of the error, or all of it when there is no line break.
    Require(loaded, error.substr(0, error.find('\n')));
    return gltf;
}

} // namespace

ModelFile ModelFile::Parse(std::string_view bytes)
{
    const tinygltf::Model gltf = Load(bytes);
    ModelFile model;
    for (const tinygltf::Node& node : gltf.nodes)
        model.nodes.push_back(ReadNode(node));
    model.meshes.reserve(gltf.meshes.size());
    for (const tinygltf::Mesh& mesh : gltf.meshes)
        model.meshes.push_back(ReadMesh(gltf, mesh));
    for (const tinygltf::Skin& skin : gltf.skins)
        model.skins.push_back(ReadSkin(gltf, skin));
    for (const tinygltf::Animation& animation : gltf.animations)
        model.animations.push_back(ReadAnimation(gltf, animation));
    // Must come last, since it looks into the nodes, meshes and skins filled above.
    model.roots = FindRoots(model);
    return model;
}

} // namespace Engine
