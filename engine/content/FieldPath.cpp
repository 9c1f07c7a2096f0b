/*
 * Turns a dotted path into a typed address by walking the type descriptions, then prints,
 * overwrites or compares what it finds there. Follow checks the path with FindProblem and resolves
 * every name but the last into a Place; Member resolves one name against a Place and so serves
 * both the walk and its final step. Read and Write treat the last name themselves where it is a
 * method, a size or a setter. Holds compares the text that Read gives. A null on the way travels
 * on as an empty ValueRef, while an unknown name throws.
 */
#include "engine/content/FieldPath.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/ValueReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Engine::FieldPath {
namespace {

/// A path followed up to its last name.
struct Place {
    // Used for class-wide lookups when there is no holder. It stays null for a path that starts at
    // a scene object until a further name is followed.
    const TypeInfo* type = nullptr;
    /// Empty when the way led through a null.
    ValueRef holder;
    // Not looked up yet: whoever receives the Place resolves it, mostly through Member.
    std::string name;
    /// Whether `name` directly follows the class, and so may be class-wide.
    bool followsClass = false;
};

[[noreturn]] void FailOn(const TypeInfo& type, std::string_view name)
{
    throw std::runtime_error(fmt::format("{} has no '{}'", type.name, name));
}

// A component of an unregistered class gives an empty ValueRef and is skipped. Derived classes
// count, and the result carries the component's own class, so fields that only the derived class
// describes can be reached.
ValueRef FirstOfType(const std::vector<Component*>& components, const TypeInfo& type)
{
    for (Component* component : components)
        if (const ValueRef value = ValueRef::Of(*component); value && value.type->IsA(type))
            return value;
    return {};
}

ValueRef InstanceOf(const TypeInfo& type)
{
    // A described Instance decides alone: when it is null, the result is empty and the scene is
    // not searched.
    if (const StaticInfo* instance = type.FindStatic("Instance"))
        return instance->get();
    return FirstOfType(FindComponents<Component>(Inactive::Include), type);
}

/// The x, y or z of a vector; empty for anything else.
ValueRef Coordinate(ValueRef value, std::string_view name)
{
    const TypeKind kind = value.type->kind;
    const std::string_view axes = kind == TypeKind::Vec2   ? "xy"
                                  : kind == TypeKind::Vec3 ? "xyz"
                                                           : "";
    // The position of the letter is the number of floats past the start of the vector: "y" gives
    // 1. The length check keeps "xy" from being found at 0.
    const std::size_t axis = name.size() == 1 ? axes.find(name) : axes.npos;
    return axis == axes.npos ? ValueRef{} : ValueRef{&value.As<float>() + axis, &TypeOf<float>()};
}

// Finds `name` in the holder. An empty result means that there is no value now, such as a null
// holder or an index past the end; a name that the type cannot have ends in FailOn.
ValueRef Member(const Place& place)
{
    // Comes before the test for a null holder, because a class-wide value can be read without any
    // instance.
    if (const StaticInfo* value = place.followsClass ? place.type->FindStatic(place.name) : nullptr)
        return value->get();
    if (!place.holder)
        return {};

    const auto [address, type] = place.holder;
    if (type->kind == TypeKind::List) {
        // Text that is no number becomes -1, which as an unsigned index is larger than any size,
        // so it fails the range check just as 3 does in a list of three.
        const auto index = static_cast<std::size_t>(ParseInt(place.name).value_or(-1));
        return index < type->size(address) ? ValueRef{type->at(address, index), &type->element()}
                                           : ValueRef{};
    }
    if (type->kind == TypeKind::Map) {
        // The key is looked for first because entry can add it: CopyValue fills a cleared map
        // through the same call.
        const bool hasKey = std::ranges::count(type->keys(address), place.name) > 0;
        return hasKey ? ValueRef{type->entry(address, place.name), &type->element()} : ValueRef{};
    }
    if (const ValueRef field = place.holder.Field(place.name))
        return field;
    if (const ValueRef coordinate = Coordinate(place.holder, place.name))
        return coordinate;
    // Only a scene object takes a class name here. A registered class that the object lacks gives
    // an empty result, an unregistered one falls through to the error.
    if (const TypeInfo* wanted = type == &TypeOf<SceneObject>() ? Types::Find(place.name) : nullptr)
        return FirstOfType(place.holder.As<SceneObject>().GetAll<Component>(), *wanted);
    FailOn(*type, place.name);
}

Place Follow(std::string_view path)
{
    // Past this check the path has at least two names, and a path without `$` starts at a
    // registered class, so names[1] and the result of Types::Find need no checks below.
    if (const std::string problem = FindProblem(path); !problem.empty())
        throw std::runtime_error(problem);
    const std::vector<std::string> names = Text::Split(path, ".");
    Place place{.name = names[1]};
    if (path.starts_with('$')) {
        // An object that is not in the scene leaves the holder empty, so the path reads as null
        // instead of failing.
        SceneObject* object = FindObjectByPath(std::string_view(names[0]).substr(1));
        place.holder = object ? ValueRef::Of(*object) : ValueRef{};
    } else {
        place.type = Types::Find(names[0]);
        place.holder = InstanceOf(*place.type);
        place.followsClass = true;
    }
    // For `UserData._inventory.0._quantity` the rounds resolve `_inventory` and then `0`, and
    // leave `_quantity` as the name in the returned Place.
    for (std::size_t i = 2; i < names.size(); ++i) {
        const ValueRef holder = Member(place).Unwrapped();
        // Leaving out followsClass resets it to false, so class-wide values are found only right
        // after the class. Once the holder is empty, it stays empty for the names that follow.
        place = {holder.type, holder, names[i]};
    }
    return place;
}

// Expects a value that is already unwrapped; handles and pointers have no case of their own.
std::string ToText(ValueRef value)
{
    if (!value)
        return "null";
    switch (value.type->kind) {
    case TypeKind::Bool:
        return fmt::format("{}", value.As<bool>());
    case TypeKind::Int:
        return fmt::format("{}", value.As<int>());
    case TypeKind::Long:
        return fmt::format("{}", value.As<std::int64_t>());
    case TypeKind::Float:
        return fmt::format("{}", value.As<float>());
    case TypeKind::Double:
        return fmt::format("{}", value.As<double>());
    case TypeKind::String:
        return value.As<std::string>();
    case TypeKind::Vec2:
        return fmt::format("[{}, {}]", value.As<Vec2>().x, value.As<Vec2>().y);
    case TypeKind::Vec3:
        return fmt::format("[{}, {}, {}]", value.As<Vec3>().x, value.As<Vec3>().y,
                           value.As<Vec3>().z);
    case TypeKind::Variant:
        return ToString(value.As<Variant>());
    case TypeKind::Enum: {
        const Enumerator* enumerator = value.type->FindEnumerator(value.As<int>());
        return enumerator ? enumerator->name : fmt::format("{}", value.As<int>());
    }
    case TypeKind::List: {
        const std::size_t count = value.type->size(value.address);
        std::vector<std::string> elements;
        elements.reserve(count);
        // Elements are unwrapped one by one, so a null among them shows as "null" within the
        // brackets.
        for (std::size_t i = 0; i < count; ++i)
            elements.push_back(ToText(
                ValueRef{value.type->at(value.address, i), &value.type->element()}.Unwrapped()));
        return "[" + Text::Join(elements, ", ") + "]";
    }
    // A record or object reads as its type's name, which still lets a comparison tell it from
    // "null".
    default:
        return value.type->name;
    }
}

} // namespace

// Looks at the class and the first name after it only, without touching the scene. Setters and
// methods pass too, since Write accepts the former and Read the latter.
std::string FindProblem(std::string_view path)
{
    const auto [start, rest] = Text::SplitOnce(path, ".");
    if (rest.empty())
        return fmt::format("'{}' names no field", path);
    if (start.starts_with('$'))
        return {};
    const TypeInfo* type = Types::Find(start);
    if (!type)
        return fmt::format("unknown type '{}'", start);
    const std::string_view name = Text::SplitOnce(rest, ".").first;
    if (type->FindField(name) || type->FindStatic(name) || type->FindSetter(name) ||
        type->FindMethod(name))
        return {};
    return fmt::format("{} has no '{}'", type->name, name);
}

std::string Read(std::string_view path)
{
    const Place place = Follow(path);
    const auto [address, type] = place.holder;
    // A list is asked for its size directly; a map has its keys counted.
    if (address && place.name == "size" && (type->size || type->keys))
        return fmt::format("{}", type->size ? type->size(address) : type->keys(address).size());
    // Without an instance the class itself is searched, so that a static method can still be
    // called.
    const TypeInfo* owner = address ? type : place.type;
    const bool isValue = owner && (owner->FindField(place.name) || owner->FindStatic(place.name));
    if (const MethodInfo* method = owner && !isValue ? owner->FindMethod(place.name) : nullptr) {
        Object* target = address && type->asObject ? type->asObject(address) : nullptr;
        // An instance method without an object is not called and reads as "null". A method that
        // returns nothing reads as empty text.
        return target || method->isStatic ? ToString(method->call(target, {})) : "null";
    }
    return ToText(Member(place).Unwrapped());
}

void Write(std::string_view path, std::string_view text)
{
    const Place place = Follow(path);
    ValueReader reader{std::string(path), {}};
    YamlNode node = YamlNode::Parse(text, std::string(path));
    node.key = place.name;
    // A setter goes before a field of the same name. ReadMember gets no separate name, which is
    // why the node carries it as its key.
    if (place.holder && place.holder.type->FindSetter(place.name))
        reader.ReadMember(node, place.holder);
    else if (const ValueRef value = Member(place))
        reader.Read(node, value);
    if (place.holder && place.holder.type->asObject)
        place.holder.type->asObject(place.holder.address)->OnFieldsWritten();
}

bool Holds(std::string_view path, std::string_view comparison, std::string_view value)
{
    const std::string actual = Read(path);
    const std::optional<double> left = ParseDouble(actual);
    const std::optional<double> right = ParseDouble(value);
    // Texts have no order, so that "null" is never more than a number.
    const std::partial_ordering order = left && right     ? *left <=> *right
                                        : actual == value ? std::partial_ordering::equivalent
                                                          : std::partial_ordering::unordered;
    // Unordered makes "!=" true and the other five false: "null" against "5" fails both "<" and
    // ">=". Two equal texts satisfy "==", "<=" and ">=".
    const std::pair<std::string_view, bool> outcomes[] = {{"==", order == 0}, {"!=", order != 0},
                                                          {"<", order < 0},   {"<=", order <= 0},
                                                          {">", order > 0},   {">=", order >= 0}};
    for (const auto& [symbol, holds] : outcomes)
        if (symbol == comparison)
            return holds;
    throw std::runtime_error(fmt::format("unknown comparison '{}'", comparison));
}

} // namespace Engine::FieldPath
