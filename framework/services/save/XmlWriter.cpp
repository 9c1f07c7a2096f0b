/*
 * Turns a registered record into indented XML by walking its type description, so no class needs
 * writing code of its own. ToXml hands the record to Element, which resolves pointers and asks
 * PlainText for a direct value. When there is none, Children calls Element again for list items,
 * map entries and fields. Each call returns its finished text to its caller, and the depth passed
 * down sets the indent.
 */
#include "framework/services/save/NrbfFormat.h"

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/content/TypeInfo.h"

namespace OrbPackage {
namespace {

using Engine::TypeKind;
using Engine::ValueRef;

constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view SchemaNamespaces =
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
constexpr int IndentWidth = 2;

// The ampersand must go first, or it would also match the ones that the other two replacements add
// and escape them twice. Quotes stay as they are, so attribute values need a further step.
std::string Escaped(std::string_view text)
{
    using Engine::Text::Replace;
    return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

// Names list items and map entries by their declared type, looking through pointers. Kinds outside
// the table use the name of the type itself.
std::string ElementName(const Engine::TypeInfo& type)
{
    static const std::map<TypeKind, std::string> plainNames = {
        {TypeKind::Bool, "boolean"}, {TypeKind::Int, "int"},        {TypeKind::Long, "long"},
        {TypeKind::Float, "float"},  {TypeKind::Double, "double"},  {TypeKind::String, "string"},
        {TypeKind::List, "Array"},   {TypeKind::Map, "Dictionary"}, {TypeKind::Vec2, "Vec2"},
    };
    if (type.kind == TypeKind::Pointer)
        return ElementName(type.element());
    return plainNames.contains(type.kind) ? plainNames.at(type.kind) : type.name;
}

/// Nothing for a value that is made of further elements.
std::optional<std::string> PlainText(ValueRef value)
{
    switch (value.type->kind) {
    case TypeKind::Bool:
        return fmt::to_string(value.As<bool>());
    case TypeKind::Int:
        return fmt::to_string(value.As<int>());
    case TypeKind::Long:
        return fmt::to_string(value.As<std::int64_t>());
    case TypeKind::Float:
        return fmt::to_string(value.As<float>());
    case TypeKind::Double:
        return fmt::to_string(value.As<double>());
    case TypeKind::String:
        return Escaped(value.As<std::string>());
    case TypeKind::Vec2:
        // Counts as plain although it holds two tags, so Element keeps it on one line.
        return fmt::format("<x>{}</x><y>{}</y>", value.As<Engine::Vec2>().x,
                           value.As<Engine::Vec2>().y);
    case TypeKind::Enum: {
        // A number that matches no enumerator is written as the number, so the value is not lost.
        const Engine::Enumerator* named = value.type->FindEnumerator(value.As<int>());
        return named ? named->name : fmt::to_string(value.As<int>());
    }
    default:
        // Dates are recognised by their C++ type. A space in the text becomes T, the separator
        // that XML Schema uses between date and time.
        if (*value.type->cppType == typeid(Engine::DateTime))
            return Engine::Text::Replace(value.As<Engine::DateTime>().ToString(), " ", "T");
        return std::nullopt;
    }
}

ValueRef Pointee(ValueRef pointer)
{
    // A null pointer gives an empty reference, which must be tested before asObject may use the
    // address. For objects the reference is made anew from the object itself, so a pointer to a
    // base class can still write the fields of the derived one.
    const ValueRef value{pointer.type->pointee(pointer.address), &pointer.type->element()};
    return value && value.type->asObject ? ValueRef::Of(*value.type->asObject(value.address))
                                         : value;
}

// Declared early because Element and Children call each other. The default for the attributes may
// stand only here, not again at the definition.
std::string Element(std::string_view name, ValueRef value, int depth,
                    std::string_view attributes = {});

std::string Children(ValueRef value, int depth)
{
    const Engine::TypeInfo& type = *value.type;
    std::string text;
    if (type.kind == TypeKind::List)
        for (std::size_t i = 0; i < type.size(value.address); ++i)
            text += Element(ElementName(type.element()),
                            {type.at(value.address, i), &type.element()}, depth);
    // The key sits inside a double-quoted attribute, so its quotes are replaced on top of the
    // usual escaping.
    if (type.kind == TypeKind::Map)
        for (const std::string& key : type.keys(value.address))
            text += Element(
                ElementName(type.element()), {type.entry(value.address, key), &type.element()},
                depth,
                fmt::format(" key=\"{}\"", Engine::Text::Replace(Escaped(key), "\"", "&quot;")));
    for (const Engine::FieldInfo& field : type.fields)
        if (!field.isState)
            text += Element(field.name, field.In(value), depth);
    return text;
}

std::string Element(std::string_view name, ValueRef value, int depth, std::string_view attributes)
{
    if (value.type->kind == TypeKind::Pointer)
        value = Pointee(value);
    if (!value)
        return {};

    // At depth 2 this is a line break and four spaces. It also precedes the closing tag when the
    // content consists of child elements.
    const std::string newLine = "\n" + std::string(depth * IndentWidth, ' ');
    const std::optional<std::string> plain = PlainText(value);
    const std::string inner = plain ? *plain : Children(value, depth + 1);
    // An empty string or list still leaves a self-closing element, which tells it apart from a
    // null.
    if (inner.empty())
        return fmt::format("{}<{}{} />", newLine, name, attributes);
    return fmt::format("{0}<{1}{2}>{3}{4}</{1}>", newLine, name, attributes, inner,
                       plain ? "" : newLine);
}

} // namespace

std::string ToXml(const Serializable& record)
{
    // The cast only satisfies the parameter of ValueRef::Of; the functions here just read through
    // the reference.
    const auto root = ValueRef::Of(const_cast<Serializable&>(record));
    ENGINE_ASSERT(root);
    return std::string(Declaration) + Element(root.type->name, root, 0, SchemaNamespaces);
}

} // namespace OrbPackage
