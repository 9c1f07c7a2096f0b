/*
 * Derives from a type's registry entry the shape that its values take in a stream, and caches it
 * so that reader and writer follow the same rules. `Of` is the way in: it makes a shape on first
 * request, and the makers call it again for the types of fields and elements. Finished shapes stay
 * at fixed addresses, because other shapes and the caches point to them. Those with members can
 * also be found by plain name, which the reader relies on while parsing.
 */
#include "framework/services/save/NrbfSchema.h"

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/Serializable.h"
#include "framework/services/save/NrbfDocument.h"

#include <algorithm>

#include <fmt/format.h>

namespace OrbPackage::Nrbf {
namespace {

using Engine::TypeInfo;
using Engine::TypeKind;
using Engine::TypeOf;
using Kind = Shape::Kind;

/// The format's own library, as generic arguments name it.
constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

Shape SystemShape(Kind kind, const TypeInfo* type, std::string name)
{
    return {.kind = kind, .type = type, .name = std::move(name), .isSystem = true};
}

Shape PrimitiveShape(const TypeInfo& type, std::string name, PrimitiveType primitive)
{
    Shape shape = SystemShape(Kind::Primitive, &type, std::move(name));
    shape.primitive = primitive;
    return shape;
}

// The element is held by address, so it must be a shape that the schema already keeps, not a
// temporary.
Shape ArrayShape(const TypeInfo* type, const Shape& element)
{
    return {.kind = Kind::Array,
            .type = type,
            .name = element.name + "[]",
            .isSystem = element.isSystem,
            .element = &element};
}

Shape OptionalShape(const TypeInfo& type, const Shape& element)
{
    // An optional number is written boxed, so it is declared as System.Object. Other elements keep
    // their own name: an optional float is a System.Object, but an optional string is a
    // System.String.
    Shape shape = SystemShape(Kind::Optional, &type, "System.Object");
    if (element.kind != Kind::Primitive) {
        shape.name = element.name;
        shape.isSystem = element.isSystem;
    }
    shape.element = &element;
    return shape;
}

} // namespace

const Shape::Member* Shape::FindMember(std::string_view memberName) const
{
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

const Shape& Schema::Of(const TypeInfo& type, bool isArray)
{
    // The null entry goes in before `Make` runs and marks the type as in progress. If A has a
    // field of type B and B one of type A, the inner request for A finds the null and throws
    // instead of recursing without end. `isArray` is part of the key because a list asks for an
    // array of its own type, which would otherwise look like such a loop.
    const auto [entry, isNew] = _byType.try_emplace({&type, isArray});
    if (isNew)
        entry->second = &Keep(Make(type, isArray));
    if (!entry->second)
        throw std::logic_error(type.fullName + " cannot be saved: it contains itself");
    return *entry->second;
}

const Shape* Schema::Find(const std::string& plainName) const
{
    const auto found = _byName.find(plainName);
    return found == _byName.end() ? nullptr : found->second;
}

Shape Schema::Make(const TypeInfo& type, bool isArray)
{
    switch (type.kind) {
    case TypeKind::Bool:
        return PrimitiveShape(type, "System.Boolean", PrimitiveType::Boolean);
    case TypeKind::Int:
        return PrimitiveShape(type, "System.Int32", PrimitiveType::Int32);
    case TypeKind::Long:
        return PrimitiveShape(type, "System.Int64", PrimitiveType::Int64);
    case TypeKind::Float:
        return PrimitiveShape(type, "System.Single", PrimitiveType::Single);
    case TypeKind::Double:
        return PrimitiveShape(type, "System.Double", PrimitiveType::Double);
    case TypeKind::String:
        return SystemShape(Kind::String, &type, "System.String");
    // The value is read and written as an int at offset 0, so a saved enumeration must have the
    // size of an int.
    case TypeKind::Enum:
        return {.type = &type,
                .name = type.fullName,
                .isValue = true,
                .members = {{"value__", &Of(TypeOf<int>())}}};
    case TypeKind::Vec2: {
        const Shape* number = &Of(TypeOf<float>());
        // The offsets take x and y to be two adjacent floats, at 0 and 4.
        return {.type = &type,
                .name = "Engine.Vec2",
                .isValue = true,
                .members = {{"x", number, 0}, {"y", number, sizeof(float)}}};
    }
    case TypeKind::Record:
        // A date is registered as a record but saved as one number, so it must be caught before
        // its fields are looked at.
        if (*type.cppType == typeid(Engine::DateTime))
            return PrimitiveShape(type, "System.DateTime", PrimitiveType::DateTime);
        return MakeRecord(type);
    case TypeKind::List:
        return isArray ? ArrayShape(&type, Of(type.element())) : MakeList(type);
    case TypeKind::Map:
        return MakeDictionary(type);
    case TypeKind::Pointer:
        // No shape is requested for the object pointed to, whose class is known only at run time.
        // A record may therefore hold another of its own class this way without tripping the check
        // in `Of`.
        if (*type.cppType == typeid(std::shared_ptr<Serializable>))
            return SystemShape(Kind::AnyRecord, &type, "System.Object");
        return OptionalShape(type, Of(type.element()));
    default:
        throw std::logic_error(type.fullName + " cannot be saved");
    }
}

Shape Schema::MakeRecord(const TypeInfo& type)
{
    // `isValue` decides whether the writer puts the record in place or refers to it. Fields marked
    // as state are left out of the shape, so they are neither saved nor loaded.
    Shape shape{.type = &type,
                .name = type.fullName,
                .isValue = !type.asObject && type.tag != SaveAs::Class};
    for (const Engine::FieldInfo& field : type.fields)
        if (!field.isState)
            shape.members.push_back(
                {field.name, &Of(field.type(), field.tag == SaveAs::Array), field.offset});
    return shape;
}

Shape Schema::MakeList(const TypeInfo& type)
{
    const Shape* number = &Of(TypeOf<int>());
    const Shape* element = &Of(type.element());
    Shape list = SystemShape(Kind::List, &type, GenericName("List", {element}));
    // The true argument asks for the array shape of this same list type. These members have no
    // offsets, as reader and writer treat lists apart from records.
    list.members = {{"_items", &Of(type, true)}, {"_size", number}, {"_version", number}};
    list.element = element;
    return list;
}

Shape Schema::MakeDictionary(const TypeInfo& type)
{
    const Shape* number = &Of(TypeOf<int>());
    const Shape* key = &Of(TypeOf<std::string>());
    const Shape* value = &Of(type.element());

    // Pairs and comparers have no registered type behind them, hence the null. The array of pairs
    // carries the map's type instead, through which the writer walks the map.
    Shape pair = SystemShape(Kind::Pair, nullptr, GenericName("KeyValuePair", {key, value}));
    pair.isValue = true;
    pair.members = {{"key", key}, {"value", value}};
    Shape comparer =
        SystemShape(Kind::Record, nullptr, GenericName("GenericEqualityComparer", {key}));

    Shape dictionary =
        SystemShape(Kind::Dictionary, &type, GenericName("Dictionary", {key, value}));
    // The writer puts these four values out by hand in this same order, so the two must change
    // together.
    dictionary.members = {{"Version", number},
                          {"Comparer", &Keep(std::move(comparer))},
                          {"HashSize", number},
                          {"KeyValuePairs", &Keep(ArrayShape(&type, Keep(std::move(pair))))}};
    dictionary.element = value;
    return dictionary;
}

const Shape& Schema::Keep(Shape shape)
{
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid.
    const Shape& kept = _shapes.emplace_back(std::move(shape));
    // The first shape of a name wins. A list of optional ints and a list of any records are both
    // lists of System.Object, and their members have the same types in the stream.
    if (!kept.members.empty())
        _byName.emplace(PlainName(kept.name), &kept);
    return kept;
}

std::string Schema::GenericName(std::string_view name,
                                std::initializer_list<const Shape*> arguments) const
{
    // A dictionary of ints gives Dictionary`2[[System.String, ...],[System.Int32, ...]], where 2
    // is the number of arguments and the dots stand for the library of each.
    std::vector<std::string> qualified;
    for (const Shape* argument : arguments)
        qualified.push_back(fmt::format("[{}, {}]", argument->name,
                                        argument->isSystem ? SystemLibrary : _libraryName));
    return fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(),
                       Engine::Text::Join(qualified, ","));
}

} // namespace OrbPackage::Nrbf
