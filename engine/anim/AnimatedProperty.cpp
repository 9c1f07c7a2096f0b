/*
 * Turns a text such as "Body/Hand.position.y" into an AnimatedProperty and the index of a part.
 * The words before the first dot name the object or parameter; those after it name either a
 * property of the object itself or a component and its fields, and what is left over picks the
 * part. A text that does not fit throws std::invalid_argument with a message for whoever wrote the
 * content.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;

// A rotation in text is given as three Euler angles. Kind::Rotation cannot be reached from here.
const std::map<std::string, Kind> OwnProperties{{"position", Kind::Position},
                                                {"rotation", Kind::Euler},
                                                {"scale", Kind::Scale},
                                                {"active", Kind::Active}};

/// Follows the words through a component's fields, as far as they name any, and counts those used.
std::size_t FollowFields(AnimatedProperty& property, std::span<const std::string> words)
{
    property.kind = Kind::Field;
    property.component = Types::Find(words.front());
    if (!property.component)
        throw std::invalid_argument(
            fmt::format("unknown component or property '{}'", words.front()));

    const TypeInfo* type = property.component;
    for (const std::string& word : words.subspan(1)) {
        // Only records have fields to go into. For a component C with a colour field `tint`, the
        // words C, tint and a stop here at `a`: two words are used, and the third is left for
        // ParsePart.
        if (type->kind != TypeKind::Record)
            break;
        const FieldInfo* field = type->FindField(word);
        if (!field)
            throw std::invalid_argument(fmt::format("{} has no field '{}'", type->name, word));
        property.fieldPath.push_back(word);
        type = &field->type();
    }
    // A path that ends on a record has a part count of 0, which makes Parse refuse it.
    property.valueKind = type->kind;
    return 1 + property.fieldPath.size();
}

int ParsePart(const AnimatedProperty& property, const std::string& word)
{
    const std::string_view letters = property.valueKind == TypeKind::Color ? "rgba" : "xyzw";
    // Cutting the letters to the part count refuses z on a Vec2, where only "xy" is left. The
    // length is checked as well, because find would accept "xy" or an empty word at position 0.
    const std::size_t part = letters.substr(0, property.PartCount()).find(word);
    if (word.size() != 1 || part == letters.npos)
        throw std::invalid_argument(fmt::format("it has no part '{}'", word));
    return static_cast<int>(part);
}

} // namespace

AnimatedProperty AnimatedProperty::Parse(std::string_view text, int& part)
{
    const auto [name, rest] = Text::SplitOnce(text, ".");
    AnimatedProperty property{.name = std::string(name)};
    part = -1;
    // Without a dot the text names a parameter, and the defaults of the struct, a float of
    // Kind::Parameter, already fit.
    if (rest.empty())
        return property;

    const std::vector<std::string> words = Text::Split(rest, ".");
    std::size_t used = 1;
    if (const auto own = OwnProperties.find(words.front()); own != OwnProperties.end()) {
        property.kind = own->second;
        property.valueKind = property.kind == Kind::Active ? TypeKind::Bool : TypeKind::Vec3;
    } else {
        used = FollowFields(property, words);
    }

    if (property.PartCount() == 0)
        throw std::invalid_argument("only numbers, switches, vectors and colours can be animated");
    // The leftover words are joined again, so that surplus ones arrive as "x.y" and are refused
    // for their length.
    if (used < words.size())
        part = ParsePart(property, Text::Join(std::span(words).subspan(used), "."));
    return property;
}

int AnimatedProperty::PartCount() const
{
    switch (valueKind) {
    case TypeKind::Bool:
    case TypeKind::Int:
    case TypeKind::Float:
        return 1;
    case TypeKind::Vec2:
        return 2;
    case TypeKind::Vec3:
        return 3;
    case TypeKind::Vec4:
    case TypeKind::Color:
        return 4;
    default:
        return 0;
    }
}

} // namespace Engine
