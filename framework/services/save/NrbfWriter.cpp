/*
 * Turns a registered record into a complete stream: a header, the library, the objects and an end
 * mark. Shapes from the schema decide how each value is written, and a queue holds the objects
 * that have been referred to but not yet written. Queued entries are bare addresses, so the record
 * and all that it holds must stay alive and unchanged until the run ends. Ids come from one shared
 * counter, and the first object of a class also describes that class for later ones.
 */
#include "framework/services/save/NrbfFormat.h"

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "framework/services/save/NrbfSchema.h"

#include <queue>

namespace OrbPackage::Nrbf {
namespace {

using Kind = Shape::Kind;

// The header names the root's id before the root is written, so this id and the library's are
// fixed, and the counter starts after them.
constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t NoHeaders = -1;

/// A reader sizes its hash table by this, and expects a prime.
std::int32_t HashSizeFor(std::int32_t count)
{
    const auto isPrime = [](std::int32_t number) {
        for (std::int32_t divisor = 2; divisor * divisor <= number; ++divisor)
            if (number % divisor == 0)
                return false;
        return true;
    };
    // A count of 8 gives 11, as 8, 9 and 10 all have divisors; an empty dictionary gives 3.
    std::int32_t size = std::max(count, 3);
    while (!isPrime(size))
        ++size;
    return size;
}

BinaryType BinaryTypeOf(const Shape& shape)
{
    // Primitives must be caught first, since they are system shapes too and would end up as
    // SystemClass.
    if (shape.kind == Kind::Primitive)
        return BinaryType::Primitive;
    if (shape.kind == Kind::Array && shape.element->kind == Kind::Primitive)
        return BinaryType::PrimitiveArray;
    // From here the name decides rather than the kind, so an optional string is declared as a
    // String and an optional int, named System.Object, as an Object.
    if (shape.name == "System.String")
        return BinaryType::String;
    if (shape.name == "System.String[]")
        return BinaryType::StringArray;
    if (shape.name == "System.Object")
        return BinaryType::Object;
    if (shape.name == "System.Object[]")
        return BinaryType::ObjectArray;
    return shape.isSystem ? BinaryType::SystemClass : BinaryType::Class;
}

/// Writes breadth first: strings and value records where they are used, and every other object
/// after the one that refers to it.
class Writer {
public:
    explicit Writer(const std::string& libraryName) : _schema(libraryName)
    {
        Put(RecordType::StreamHeader, RootId, NoHeaders, MajorVersion, MinorVersion);
        Put(RecordType::Library, LibraryId);
        PutText(libraryName);
    }

    Engine::Bytes Run(const Serializable& root)
    {
        const Engine::ValueRef record = Registered(root);
        _waiting.push({RootId, &_schema.Of(*record.type), record.address});
        // Writing an object may add to the queue, so emptiness is tested again after each one. The
        // front is removed only once it has been written.
        for (; !_waiting.empty(); _waiting.pop())
            WriteObject(_waiting.front().id, *_waiting.front().shape, _waiting.front().address);
        Put(RecordType::MessageEnd);
        // The buffer is moved out, so a writer can run only once.
        return std::move(_bytes);
    }

private:
    struct Waiting {
        std::int32_t id;
        const Shape* shape;
        void* address;
    };

    static Engine::ValueRef Registered(const Serializable& object)
    {
        // Value references are mutable, hence the cast; the writer uses them to read.
        const auto record = Engine::ValueRef::Of(const_cast<Serializable&>(object));
        if (!record)
            throw std::logic_error("a record's class must be registered to be saved");
        return record;
    }

    // Each argument goes out as its raw bytes, in the machine's order and at the size of its own
    // type. The type passed is therefore part of the format: a RecordType takes one byte and an
    // int32 four.
    void Put(auto... values)
    {
        (_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    /// The length comes first, seven bits to a byte.
    void PutText(std::string_view text)
    {
        // A set high bit means that another length byte follows. For 300 bytes of text, the low
        // seven bits, 44, go out as 0xAC, and the remaining 2 as 0x02.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        _bytes += text;
    }

    // Adds what the BinaryType byte alone leaves open. Strings, objects and arrays of them need
    // nothing more.
    void PutTypeDetails(const Shape& shape)
    {
        const BinaryType type = BinaryTypeOf(shape);
        if (type == BinaryType::Primitive)
            Put(shape.primitive);
        if (type == BinaryType::PrimitiveArray)
            Put(shape.element->primitive);
        if (type == BinaryType::SystemClass || type == BinaryType::Class)
            PutText(shape.name);
        if (type == BinaryType::Class)
            Put(LibraryId);
    }

    /// Describes a class the first time, and from then on refers to that object.
    void BeginClass(std::int32_t id, const Shape& shape)
    {
        // Classes are told apart by name, so shapes that share a name must have the same members
        // and member types. The id referred to later may be negative, when the first of the class
        // was a value record.
        const auto [first, isNew] = _firstOfClass.try_emplace(shape.name, id);
        if (!isNew)
            return Put(RecordType::ClassWithId, id, first->second);

        Put(shape.isSystem ? RecordType::SystemClassWithMembersAndTypes
                           : RecordType::ClassWithMembersAndTypes,
            id);
        PutText(shape.name);
        Put(static_cast<std::int32_t>(shape.members.size()));
        for (const Shape::Member& member : shape.members)
            PutText(member.name);
        // Names, types and details form three separate runs in member order. Joining these loops
        // would interleave them and make the stream unreadable.
        for (const Shape::Member& member : shape.members)
            Put(BinaryTypeOf(*member.shape));
        for (const Shape::Member& member : shape.members)
            PutTypeDetails(*member.shape);
        if (!shape.isSystem)
            Put(LibraryId);
    }

    void BeginArray(std::int32_t id, const Shape& array, std::int32_t count)
    {
        switch (BinaryTypeOf(array)) {
        case BinaryType::PrimitiveArray:
            return Put(RecordType::ArraySinglePrimitive, id, count, array.element->primitive);
        case BinaryType::StringArray:
            return Put(RecordType::ArraySingleString, id, count);
        case BinaryType::ObjectArray:
            return Put(RecordType::ArraySingleObject, id, count);
        // Arrays of classes, lists and pairs have no short record of their own, so the element
        // type is spelled out after the count.
        default:
            constexpr std::int32_t Rank = 1;
            Put(RecordType::BinaryArray, id, ArrayType::Single, Rank, count,
                BinaryTypeOf(*array.element));
            PutTypeDetails(*array.element);
        }
    }

    // No type byte is written here. The class description, the array header or the byte from
    // `WriteOptional` has already given it.
    void WritePrimitive(PrimitiveType type, Engine::ValueRef value)
    {
        switch (type) {
        case PrimitiveType::Boolean:
            return Put(value.As<bool>());
        case PrimitiveType::Int32:
            return Put(value.As<int>());
        case PrimitiveType::Int64:
            return Put(value.As<std::int64_t>());
        case PrimitiveType::Single:
            return Put(value.As<float>());
        case PrimitiveType::Double:
            return Put(value.As<double>());
        // DateTime is the only primitive shape left for this case.
        default:
            return Put(value.As<Engine::DateTime>().ToBinary());
        }
    }

    void WriteString(std::string_view text)
    {
        Put(RecordType::ObjectString, _nextId++);
        // The text is repaired before `PutText` measures it, so the length matches the bytes that
        // follow.
        PutText(Engine::Text::Repair(text));
    }

    void WriteReference(const Shape& shape, void* address)
    {
        // The queued object and the reference must carry the same id, so the counter moves on only
        // in the second use. Nothing looks for an earlier object at this address: a record held by
        // two pointers is written twice, under two ids.
        _waiting.push({_nextId, &shape, address});
        Put(RecordType::MemberReference, _nextId++);
    }

    void WriteOptional(const Shape& element, void* address)
    {
        if (!address)
            return Put(RecordType::ObjectNull);
        // An optional record is referred to even when its shape is a value, which elsewhere is
        // written in place.
        if (element.kind == Kind::Record)
            return WriteReference(element, address);
        // The member is declared as System.Object, so the number needs its type in front of it.
        if (element.kind == Kind::Primitive)
            Put(RecordType::MemberPrimitiveTyped, element.primitive);
        WriteValue(element, address);
    }

    void WriteAnyRecord(const Serializable* object)
    {
        if (!object)
            return Put(RecordType::ObjectNull);
        // The shape comes from the object's actual class, as the member says only that it is some
        // record.
        const Engine::ValueRef record = Registered(*object);
        WriteReference(_schema.Of(*record.type), record.address);
    }

    /// A member or an element.
    void WriteValue(const Shape& shape, void* address)
    {
        const Engine::ValueRef value{address, shape.type};
        switch (shape.kind) {
        case Kind::Primitive:
            return WritePrimitive(shape.primitive, value);
        case Kind::String:
            return WriteString(value.As<std::string>());
        case Kind::Optional:
            return WriteOptional(*shape.element, shape.type->pointee(address));
        case Kind::AnyRecord:
            return WriteAnyRecord(value.As<std::shared_ptr<Serializable>>().get());
        default:
            // Value records draw on the same counter as other objects but take its negative: if it
            // stands at 7, the id is -7 and the next object gets 8.
            return shape.isValue ? WriteObject(NextValueId(), shape, address)
                                 : WriteReference(shape, address);
        }
    }

    /// Negative, as nothing may refer to a value record.
    std::int32_t NextValueId() { return -_nextId++; }

    void WriteArray(std::int32_t id, const Shape& array, void* list)
    {
        const auto count = static_cast<std::int32_t>(array.type->size(list));
        BeginArray(id, array, count);
        for (std::int32_t i = 0; i < count; ++i)
            WriteValue(*array.element, array.type->at(list, i));
    }

    // A map has no pair objects in memory, so each one is composed here from a key and its entry.
    // The key goes first, as in the pair's member list.
    void WritePairs(std::int32_t id, const Shape& array, void* map)
    {
        const std::vector<std::string> keys = array.type->keys(map);
        BeginArray(id, array, static_cast<std::int32_t>(keys.size()));
        for (const std::string& key : keys) {
            BeginClass(NextValueId(), *array.element);
            WriteString(key);
            WriteValue(*array.element->FindMember("value")->shape, array.type->entry(map, key));
        }
    }

    void WriteListMembers(const Shape& shape, void* list)
    {
        const auto size = static_cast<std::int32_t>(shape.type->size(list));
        const std::int32_t version = size;
        // The array is queued with the list's own address, since both are views of one list. For
        // three elements, the reference is followed by 3 and 3, the version being simply the size.
        WriteReference(*shape.FindMember("_items")->shape, list);
        Put(size, version);
    }

    void WriteDictionaryMembers(const Shape& shape, void* map)
    {
        const auto size = static_cast<std::int32_t>(shape.type->keys(map).size());
        const std::int32_t version = size;
        Put(version);
        // The comparer has no members, so nothing is read through its null address and just its
        // class is written.
        WriteReference(*shape.FindMember("Comparer")->shape, nullptr);
        Put(HashSizeFor(size));
        // An empty map also gets its array, with a count of 0.
        WriteReference(*shape.FindMember("KeyValuePairs")->shape, map);
    }

    void WriteObject(std::int32_t id, const Shape& shape, void* address)
    {
        // Arrays have a header of their own and no class description, so they must be handled
        // before `BeginClass`.
        if (shape.kind == Kind::Array)
            return shape.element->kind == Kind::Pair ? WritePairs(id, shape, address)
                                                     : WriteArray(id, shape, address);

        BeginClass(id, shape);
        if (shape.kind == Kind::List)
            return WriteListMembers(shape, address);
        if (shape.kind == Kind::Dictionary)
            return WriteDictionaryMembers(shape, address);
        // Offsets count from the start of this object, and a value member comes back into this
        // method with its own address.
        for (const Shape::Member& member : shape.members)
            WriteValue(*member.shape, static_cast<char*>(address) + member.offset);
    }

    Schema _schema;
    Engine::Bytes _bytes;
    std::queue<Waiting> _waiting;
    // The keys are views of names inside `_schema`, which keeps its shapes in place for as long as
    // the writer lives.
    std::map<std::string_view, std::int32_t> _firstOfClass;
    std::int32_t _nextId = LibraryId + 1;
};

} // namespace

Engine::Bytes Write(const Serializable& root, const std::string& libraryName)
{
    return Writer(libraryName).Run(root);
}

} // namespace OrbPackage::Nrbf
