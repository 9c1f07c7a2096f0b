// Numbers, texts and the engine's small value types.

#include "engine/content/ValueReader.h"

#include "engine/base/Curve.h"
#include "engine/base/Format.h"
#include "engine/content/Palette.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Layer.h"

#include <fmt/format.h>

namespace Engine {

// ReadCurve matches the texts of "before" and "after" against these names through
// TypeOf<WrapMode>.
ENGINE_ENUM(WrapMode, Clamp, Loop, PingPong)

namespace {

// Turns a parser's empty result into an error at the node. Fail does not return, so the
// dereference is reached only with a value.
template <class T>
T Require(const ValueReader& reader, const YamlNode& node, std::optional<T> value,
          const char* expected)
{
    if (!value)
        reader.Fail(node, fmt::format("expected {}, found '{}'", expected, node.text));
    return *value;
}

// Exact, lower-case words only: "True", "yes" and "1" give no value and become errors in Require.
std::optional<bool> ParseBool(std::string_view text)
{
    return text == "true"    ? std::optional(true)
           : text == "false" ? std::optional(false)
                             : std::nullopt;
}

Layer ReadLayer(const ValueReader& reader, const YamlNode& node)
{
    // ReadText comes first and rejects sequences and mappings, so node.text can be used directly
    // afterwards.
    if (!Layer::Exists(reader.ReadText(node)))
        reader.Fail(node, fmt::format("unknown layer '{}'", node.text));
    return Layer::Named(node.text);
}

LayerMask ReadLayerMask(const ValueReader& reader, const YamlNode& node)
{
    // A single name stands for a mask of that one layer. "Everything" has its special meaning only
    // here; inside a sequence it is looked up like any other layer name.
    if (!node.IsSequence())
        return node.text == "Everything" ? LayerMask::Everything() : ReadLayer(reader, node);
    LayerMask mask;
    for (const YamlNode& name : node.children)
        mask.Add(ReadLayer(reader, name));
    return mask;
}

int ReadEnumerator(const ValueReader& reader, const YamlNode& node, const TypeInfo& type)
{
    if (const Enumerator* enumerator = type.FindEnumerator(reader.ReadText(node)))
        return enumerator->value;
    // Lists the valid names for the message, as in "Clamp, Loop, PingPong". Nothing is returned
    // after Fail because it always throws.
    std::string known;
    for (const Enumerator& enumerator : type.enumerators)
        known += (known.empty() ? "" : ", ") + enumerator.name;
    reader.Fail(node, fmt::format("unknown {} '{}' (there are {})", type.name, node.text, known));
}

/// Gives each inner key the slope between its neighbours, and the ends none.
void Smooth(Curve& curve)
{
    // Keys (0, 0), (1, 5) and (2, 4) give the middle one (4 - 0) / (2 - 0) = 2, whatever its own
    // value is, and the outer two 0. Earlier tangents are overwritten.
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < curve.keys.size()) {
            const CurveKey& before = curve.keys[i - 1];
            const CurveKey& after = curve.keys[i + 1];
            // ReadCurve accepts keys at equal times, so both neighbours can share one, and the
            // division needs this guard.
            slope = after.time > before.time
                        ? (after.value - before.value) / (after.time - before.time)
                        : 0;
        }
        curve.keys[i].inTangent = curve.keys[i].outTangent = slope;
    }
}

} // namespace

// Returns a reference into the node, which therefore has to outlive the use of the text.
const std::string& ValueReader::ReadText(const YamlNode& node) const
{
    if (!node.IsScalar())
        Fail(node, "expected a single value");
    return node.text;
}

void ValueReader::ReadPlain(const YamlNode& node, ValueRef value) const
{
    switch (value.type->kind) {
    case TypeKind::Bool:
        value.As<bool>() = Require(*this, node, ParseBool(ReadText(node)), "true or false");
        break;
    case TypeKind::Int:
        value.As<int>() = Require(*this, node, ParseInt(ReadText(node)), "a whole number");
        break;
    case TypeKind::Long:
        value.As<std::int64_t>() =
            Require(*this, node, ParseLong(ReadText(node)), "a whole number");
        break;
    case TypeKind::Float:
        value.As<float>() = Require(*this, node, ParseFloat(ReadText(node)), "a number");
        break;
    case TypeKind::Double:
        value.As<double>() = Require(*this, node, ParseDouble(ReadText(node)), "a number");
        break;
    case TypeKind::String:
        value.As<std::string>() = ReadString(node);
        break;
    // Vectors are written as consecutive floats from their address, so their components must lie
    // in order without gaps.
    case TypeKind::Vec2:
        return ReadFloats(node, &value.As<float>(), 2);
    case TypeKind::Vec3:
        return ReadFloats(node, &value.As<float>(), 3);
    case TypeKind::Vec4:
        return ReadFloats(node, &value.As<float>(), 4);
    // Content gives three Euler angles in degrees rather than the quaternion's own components. A
    // single number is used for all three.
    case TypeKind::Quat: {
        Vec3 degrees;
        ReadFloats(node, &degrees.x, 3);
        value.As<Quat>() = FromEuler(degrees);
        break;
    }
    case TypeKind::Color:
        // Reset first, so that a list of three numbers leaves the fourth component at its default.
        // Any length other than 3 is held to 4 by ReadFloats.
        value.As<Color>() = {};
        if (node.IsSequence())
            return ReadFloats(node, &value.As<float>(), node.children.size() == 3 ? 3 : 4);
        value.As<Color>() = Require(*this, node, Palette::Parse(ReadText(node)), "a colour");
        break;
    case TypeKind::Curve:
        // The assignment empties the curve and yields the reference to fill, so ReadCurve starts
        // without old keys.
        return ReadCurve(node, value.As<Curve>() = {});
    case TypeKind::Layer:
        value.As<Layer>() = ReadLayer(*this, node);
        break;
    case TypeKind::LayerMask:
        value.As<LayerMask>() = ReadLayerMask(*this, node);
        break;
    // Enums arrive here, since Read sends the other remaining kinds elsewhere. Writing through an
    // int relies on the size check in TypeOf.h.
    default:
        value.As<int>() = ReadEnumerator(*this, node, *value.type);
    }
}

std::string ValueReader::ReadString(const YamlNode& node) const
{
    const YamlNode* file = node.Find("file");
    // Only a mapping with "file" as its sole key loads a text asset. With further keys it falls
    // through to ReadText, which rejects the mapping.
    if (!file || node.children.size() > 1)
        return node.IsNull() ? "" : ReadText(node);
    const auto* asset = Content::Find<TextAsset>(ReadText(*file));
    if (!asset)
        Fail(node, fmt::format("there is no text file '{}'", file->text));
    return asset->text;
}

void ValueReader::ReadFloats(const YamlNode& node, float* first, std::size_t count) const
{
    // A single number is accepted for any count and repeated: 2 for a Vec3 gives (2, 2, 2). A
    // sequence must have exactly `count` entries, so [1, 2] fails there.
    if (!node.IsScalar() && (!node.IsSequence() || node.children.size() != count))
        Fail(node, fmt::format("expected {} numbers", count));
    for (std::size_t i = 0; i < count; ++i)
        ReadPlain(node.IsScalar() ? node : node.children[i], {first + i, &TypeOf<float>()});
}

void ValueReader::ReadCurve(const YamlNode& node, Curve& curve) const
{
    if (node.IsScalar()) {
        // Replaces the whole curve, wrap modes included.
        curve = Curve::Constant(Require(*this, node, ParseFloat(node.text), "a curve"));
    } else if (node.IsSequence()) {
        bool hasTangents = false;
        for (const YamlNode& entry : node.children) {
            std::array<float, 4> numbers{};
            if (!entry.IsSequence())
                Fail(entry, "expected a key: [time, value]");
            // One key with four numbers is enough to mark the whole curve. Straighten is then
            // skipped, and keys given as [time, value] keep zeros for their last two numbers.
            hasTangents = hasTangents || entry.children.size() == 4;
            // Any length other than 4 is held to 2, so a key of three numbers fails.
            ReadFloats(entry, numbers.data(), entry.children.size() == 4 ? 4 : 2);
            // Equal times pass; only a step backwards fails. For times 0, 2, 1 the error is at the
            // third key.
            if (!curve.keys.empty() && numbers[0] < curve.keys.back().time)
                Fail(entry, "a curve's keys go forwards in time");
            curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
        }
        if (!hasTangents)
            curve.Straighten();
    } else {
        // Only noted in the loop and applied at the end, because smoothing replaces the tangents
        // that reading the keys has set.
        bool isSmooth = false;
        // Read before the other members, wherever it stands in the mapping: a single number under
        // "keys" assigns a whole new curve and would undo wrap modes set earlier.
        if (const YamlNode* keys = node.Find("keys"))
            ReadCurve(*keys, curve);
        for (const YamlNode& member : node.children) {
            if (member.key == "smooth")
                ReadPlain(member, {&isSmooth, &TypeOf<bool>()});
            else if (member.key == "before" || member.key == "after")
                ReadPlain(member, {member.key == "before" ? &curve.wrapBefore : &curve.wrapAfter,
                                   &TypeOf<WrapMode>()});
            else if (member.key != "keys")
                Fail(member, fmt::format("unknown field '{}' of a curve", member.key));
        }
        if (isSmooth)
            Smooth(curve);
    }
}

} // namespace Engine
