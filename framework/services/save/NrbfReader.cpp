/*
 * Turns the bytes of a save into a live record in two stages: the parser takes the stream apart
 * into plain objects, then a reader copies their values into a newly created record. Shapes
 * derived from the type registry steer the copying, so members are sought by the names that our
 * types have. Those shapes must exist before parsing starts, because the parser asks them about
 * member types that the stream omits. Copied values, text and nesting are counted along the way,
 * and one reader serves one stream.
 */
#include "framework/services/save/NrbfFormat.h"

#include "engine/base/DateTime.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/save/NrbfDocument.h"
#include "framework/services/save/NrbfSchema.h"

namespace OrbPackage::Nrbf {
namespace {

using Kind = Shape::Kind;

/// An object that is referred to many times is copied as often, so a small stream can ask for far
/// more than it holds. The copying is bounded separately.
constexpr std::int64_t MaxCopiedValues = 2 * MaxValues;
// Text needs its own limit because a string counts as one value however long it is. A string of 1
// MiB may be followed 16 times, and the 17th throws.
constexpr std::int64_t MaxCopiedTextBytes = 16 * 1024 * 1024;
constexpr const char* WrongType = "a member holds a value of the wrong type";

// A missing member and one written as null count alike here, so `Fill` has to tell them apart
// before it asks.
bool IsNull(const Value* value)
{
    return !value || std::holds_alternative<std::monostate>(*value);
}

std::int64_t AsWhole(const Value& value)
{
    Require(std::holds_alternative<std::int64_t>(value), WrongType);
    return std::get<std::int64_t>(value);
}

// A whole number is accepted for a real target, so a stored 3 loads as 3.0. The opposite is
// refused, as `AsWhole` throws for a double.
double AsReal(const Value& value)
{
    const double* real = std::get_if<double>(&value);
    return real ? *real : static_cast<double>(AsWhole(value));
}

void FillPrimitive(PrimitiveType type, const Value& value, Engine::ValueRef target)
{
    switch (type) {
    case PrimitiveType::Boolean:
        target.As<bool>() = AsWhole(value) != 0;
        break;
    case PrimitiveType::Int32:
        // The parser has widened the number, so it must be checked before it is narrowed:
        // 2147483647 passes and 2147483648 throws, where a bare cast would change its value.
        Require(std::in_range<int>(AsWhole(value)), WrongType);
        target.As<int>() = static_cast<int>(AsWhole(value));
        break;
    case PrimitiveType::Int64:
        target.As<std::int64_t>() = AsWhole(value);
        break;
    case PrimitiveType::Single:
        target.As<float>() = static_cast<float>(AsReal(value));
        break;
    case PrimitiveType::Double:
        target.As<double>() = AsReal(value);
        break;
    default:
        // DateTime is the one primitive that the schema makes and no case above handles. A new
        // primitive needs its own case, or its target would be treated as a date.
        target.As<Engine::DateTime>() = Engine::DateTime::FromBinary(AsWhole(value));
    }
}

/// Fills our records from a parsed stream. Our types lead the walk, never the stream's.
class Reader {
public:
    std::shared_ptr<Serializable> Run(Engine::ByteView bytes)
    {
        // This has to come before parsing, as `BareTypeOf` can find only shapes that are already
        // made. It also fixes the set of classes that a stream may ask for by name.
        for (const Engine::TypeInfo* type : Engine::Types::All())
            if (type->create && type->IsA(Engine::TypeOf<Serializable>()))
                _constructible[type->fullName] = &_schema.Of(*type);

        _document = Document::Parse(bytes, std::bind_front(&Reader::BareTypeOf, this));
        return Construct(_document.root);
    }

private:
    std::optional<PrimitiveType> BareTypeOf(const std::string& className,
                                            std::string_view memberName) const
    {
        const Shape* shape = _schema.Find(className);
        const Shape::Member* member = shape ? shape->FindMember(memberName) : nullptr;
        // An optional int gives nothing here, since its shape is Optional and its number is boxed
        // in a record.
        if (member && member->shape->kind == Kind::Primitive)
            return member->shape->primitive;
        return std::nullopt;
    }

    const Object& Follow(const Value& value)
    {
        Require(std::holds_alternative<Reference>(value), WrongType);
        const auto found = _document.objects.find(std::get<Reference>(value).id);
        Require(found != _document.objects.end(), "a reference leads nowhere");

        const Object& object = found->second;
        // The charge is made on each visit, not once per object: following an array of 1,000
        // numbers 500 times costs 500,500 values and passes the limit of 500,000. The extra 1
        // makes strings and empty objects count too.
        _copiedValues += std::ssize(object.values) + 1;
        _copiedTextBytes += std::ssize(object.text);
        Require(_copiedValues <= MaxCopiedValues && _copiedTextBytes <= MaxCopiedTextBytes,
                "the record is too large");
        return object;
    }

    const Object& Follow(const Value& value, Object::Kind kind)
    {
        const Object& object = Follow(value);
        Require(object.kind == kind, WrongType);
        return object;
    }

    std::shared_ptr<Serializable> Construct(const Value& value)
    {
        // References in a stream may form a ring, and this count ends it. Counting here is enough
        // because the schema refuses a type that contains itself, so only an AnyRecord member can
        // lead back to this method. A throw leaves the count raised, but the reader is discarded
        // with it.
        Require(++_depth <= MaxDepth, "records nest too deeply");
        const Object& object = Follow(value, Object::Kind::Class);
        const auto found = _constructible.find(object.layout->name);
        Require(found != _constructible.end(), "the stream names a class that is no save record");

        const Shape& shape = *found->second;
        // The shared pointer owns the record before anything is filled, so a throw halfway still
        // frees it.
        std::shared_ptr<Serializable> record(static_cast<Serializable*>(shape.type->create()));
        FillRecord(shape, object, Engine::ValueRef::Of(*record).address);
        --_depth;
        return record;
    }

    void FillRecord(const Shape& shape, const Object& object, void* record)
    {
        // The stream chooses which object a member refers to, so its class must be checked against
        // ours before its values go to our offsets.
        Require(object.layout->name == shape.name, WrongType);
        for (const Shape::Member& member : shape.members)
            Fill(*member.shape, object.FindMember(member.name),
                 static_cast<char*>(record) + member.offset);
    }

    /// Of an array, or of a list, whose array may be longer than the list.
    std::span<const Value> ElementsOf(const Object& object)
    {
        if (object.kind == Object::Kind::Array)
            return object.values;

        // With four slots in `_items` and a `_size` of 3, the first three are elements and the
        // last is ignored. A `_size` of 5 or -1 throws, as the span would otherwise leave the
        // array.
        const Value* items = object.FindMember("_items");
        const Value* size = object.FindMember("_size");
        Require(items && size, WrongType);
        const std::span<const Value> all = Follow(*items, Object::Kind::Array).values;
        Require(AsWhole(*size) >= 0 && AsWhole(*size) <= std::ssize(all),
                "a list is longer than its array");
        return all.first(AsWhole(*size));
    }

    void FillList(const Shape& shape, const Object& object, void* list)
    {
        const std::span<const Value> elements = ElementsOf(object);
        shape.type->clear(list);
        // The list gets its full length before any element is filled, so the loop does not change
        // its size while it writes through the addresses from `at`.
        Require(shape.type->resize(list, elements.size()), "an array is too long");
        for (std::size_t i = 0; i < elements.size(); ++i)
            Fill(*shape.element, &elements[i], shape.type->at(list, i));
    }

    void FillDictionary(const Shape& shape, const Object& object, void* map)
    {
        // Without this check, any class that lacks pairs would pass for an empty dictionary.
        Require(object.FindMember("HashSize"), WrongType);
        shape.type->clear(map);
        // A dictionary that never held anything is written without its pairs.
        const Value* pairs = object.FindMember("KeyValuePairs");
        if (IsNull(pairs))
            return;
        for (const Value& element : Follow(*pairs, Object::Kind::Array).values) {
            const Object& pair = Follow(element, Object::Kind::Class);
            const Value* key = pair.FindMember("key");
            // A missing key fails here, and a null one fails in `Follow` because it is no
            // reference.
            Require(key, WrongType);
            const std::string text(Follow(*key, Object::Kind::String).text);
            Fill(*shape.element, pair.FindMember("value"), shape.type->entry(map, text));
        }
    }

    /// A boxed number is usually written in place, but may be an object of its own.
    const Value* Unboxed(const Value* value)
    {
        if (!std::holds_alternative<Reference>(*value))
            return value;
        const Value* inner = Follow(*value).FindMember("m_value");
        Require(inner, WrongType);
        return inner;
    }

    void Fill(const Shape& shape, const Value* value, void* address)
    {
        const Engine::ValueRef target{address, shape.type};
        // A missing member is tolerated except where any record may stand. One that is present but
        // null passes even there.
        Require(value || shape.kind != Kind::AnyRecord, "an envelope has lost its body");
        // Returning before the switch keeps the default, and keeps `emplace` from filling an
        // optional that the stream leaves null.
        if (IsNull(value))
            return;

        switch (shape.kind) {
        case Kind::Primitive:
            return FillPrimitive(shape.primitive, *Unboxed(value), target);
        case Kind::String:
            target.As<std::string>() = Follow(*value, Object::Kind::String).text;
            return;
        case Kind::Array:
        case Kind::List:
            return FillList(shape, Follow(*value), address);
        case Kind::Dictionary:
            return FillDictionary(shape, Follow(*value), address);
        case Kind::Optional:
            return Fill(*shape.element, value, shape.type->emplace(address));
        case Kind::AnyRecord:
            target.As<std::shared_ptr<Serializable>>() = Construct(*value);
            return;
        // An enumeration comes here too, as a class with one int member at offset 0.
        default:
            return FillRecord(shape, Follow(*value, Object::Kind::Class), address);
        }
    }

    Schema _schema{""};
    std::map<std::string, const Shape*> _constructible;
    Document _document;
    std::int64_t _copiedValues = 0;
    std::int64_t _copiedTextBytes = 0;
    int _depth = 0;
};

} // namespace

std::shared_ptr<Serializable> Read(Engine::ByteView bytes)
{
    return Reader().Run(bytes);
}

} // namespace OrbPackage::Nrbf
