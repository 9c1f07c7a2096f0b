/*
 * Reads a .NET binary serialization stream into a table of objects keyed by id, without creating
 * any game class. Document::Parse gives the bytes to a parser used once, which consumes them from
 * front to back: the header, then records up to the end mark. A nested object goes into the same
 * table and leaves a Reference in its parent, so references are not resolved here and may name an
 * object that comes later. Class layouts are kept in the document and shared by the objects that
 * use them. A budget of values and a depth limit span the whole stream, so a damaged count is
 * refused before it is acted on.
 */
#include "framework/services/save/NrbfDocument.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace OrbPackage::Nrbf {
namespace {

// Read copies stream bytes straight into numbers, and the stream is little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr int MaxArrayRank = 32;
// Five groups of seven bits make 35, enough for any 32-bit length.
constexpr int MaxLengthBytes = 5;

// Works through one stream and then gives its document away, so it cannot run twice. It keeps only
// a reference to the type lookup, which must outlive it.
class Parser {
public:
    Parser(Engine::ByteView bytes, const Document::TypeLookup& lookUpType)
        : _rest(bytes), _lookUpType(lookUpType)
    {}

    Document Run()
    {
        ReadHeader();
        // The returned reference is dropped, because ReadObject has already put the object in the
        // table.
        for (RecordType type; (type = ReadRecordType()) != RecordType::MessageEnd;)
            ReadObject(type);
        // Where a stream is kept, nothing follows it, so more bytes mean damage.
        Require(_rest.empty(), "bytes follow the end of the stream");
        return std::move(_document);
    }

private:
    // All reading passes through here, so this one test keeps every read within the input.
    std::string_view Take(size_t count)
    {
        Require(count <= _rest.size(), "the stream ends too early");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read()
    {
        T value;
        const auto bytes = Take(sizeof(T));
        // Values stand at any offset, so they are copied out instead of being read through a cast
        // pointer. An enum is not checked for range here; that is left to the callers.
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    // Read as signed, so that a damaged count shows as negative instead of as a huge size.
    std::int32_t ReadCount()
    {
        const auto count = Read<std::int32_t>();
        Require(count >= 0 && count <= MaxValues, "a count is out of range");
        return count;
    }

    /// Seven bits to a byte.
    size_t ReadLength()
    {
        size_t length = 0;
        for (int i = 0; i < MaxLengthBytes; ++i) {
            const size_t byte = Read<std::uint8_t>();
            // The lowest group comes first, and a set top bit means that another byte follows:
            // 0xAC, 0x02 gives 44 + (2 << 7) = 300. A fifth byte with its top bit set is an error.
            length |= (byte & 0x7F) << (7 * i);
            if (byte < 0x80)
                return length;
        }
        throw Engine::DataError("a text's length is malformed");
    }

    /// A file has no checksum, so this is where most damage shows. Unnoticed, a garbled name would
    /// pass for a member that is unknown, and ours would lose its value.
    std::string_view ReadText()
    {
        const std::string_view text = Take(ReadLength());
        Require(Engine::Text::Repair(text) == text, "a text is not UTF-8");
        return text;
    }

    // Called before the values are read or room is reserved for them. Counts that each pass
    // ReadCount can still add up to too much, which this total catches.
    void SpendValues(std::int64_t count)
    {
        _valueCount += count;
        Require(_valueCount <= MaxValues, "the stream holds too many values");
    }

    void ReadHeader()
    {
        Require(Read<RecordType>() == RecordType::StreamHeader, "the stream has no header");
        _document.root.id = Read<std::int32_t>();
        Read<std::int32_t>();
        // The operands of && run from left to right, so the major version is read before the minor
        // one, as they stand in the stream.
        Require(Read<std::int32_t>() == MajorVersion && Read<std::int32_t>() == MinorVersion,
                "the stream has an unknown version");
    }

    /// Passes over libraries: classes are told apart by their names alone.
    RecordType ReadRecordType()
    {
        // A library record can stand before a member's value as well as between objects, so both
        // Run and ReadValue fetch their record types here.
        while (true) {
            const auto type = Read<RecordType>();
            if (type != RecordType::Library)
                return type;
            Read<std::int32_t>();
            ReadText();
        }
    }

    // Widens integers to 64 bits and floats to double, so readers of a Value need not know the
    // stored width. An unsigned 64-bit value above the signed range comes out negative.
    Value ReadPrimitive(PrimitiveType type)
    {
        switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
            return std::int64_t{Read<std::uint8_t>()};
        case PrimitiveType::SByte:
            return std::int64_t{Read<std::int8_t>()};
        case PrimitiveType::Int16:
            return std::int64_t{Read<std::int16_t>()};
        case PrimitiveType::UInt16:
            return std::int64_t{Read<std::uint16_t>()};
        case PrimitiveType::Int32:
            return std::int64_t{Read<std::int32_t>()};
        case PrimitiveType::UInt32:
            return std::int64_t{Read<std::uint32_t>()};
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return Read<std::int64_t>();
        case PrimitiveType::Single:
            return static_cast<double>(Read<float>());
        case PrimitiveType::Double:
            return Read<double>();
        // No record of ours holds these two, so they only need to be passed over.
        case PrimitiveType::Char:
            // The leading one bits of a UTF-8 lead byte give the length: 0xE2 has three, so two
            // more bytes are skipped. ASCII has none, and max turns the resulting -1 into 0.
            Take(std::max(0, std::countl_one(Read<std::uint8_t>()) - 1));
            return {};
        case PrimitiveType::Decimal:
            ReadText();
            return {};
        }
        throw Engine::DataError("a primitive has an unknown type");
    }

    /// Reads what follows a binary type, and tells whether values of that type are written bare.
    std::optional<PrimitiveType> ReadTypeDetails(BinaryType type)
    {
        // These details must be consumed exactly, or every later member is read out of step. A
        // primitive array has a type byte too, but its value arrives as a record of its own, so it
        // counts as not bare.
        Require(type <= BinaryType::PrimitiveArray, "a member has an unknown type");
        if (type == BinaryType::Primitive)
            return Read<PrimitiveType>();
        if (type == BinaryType::PrimitiveArray)
            Read<PrimitiveType>();
        if (type == BinaryType::SystemClass || type == BinaryType::Class)
            ReadText();
        if (type == BinaryType::Class)
            Read<std::int32_t>();
        return std::nullopt;
    }

    const ClassLayout* ReadLayout(RecordType type)
    {
        // Objects keep pointers to their layouts, so the container must not move its elements as
        // it grows.
        ClassLayout& layout = _document.layouts.emplace_back(PlainName(ReadText()));
        const std::int32_t count = ReadCount();
        SpendValues(count);
        for (int i = 0; i < count; ++i)
            layout.members.push_back({ReadText()});

        if (type == RecordType::ClassWithMembers || type == RecordType::SystemClassWithMembers) {
            // These records give names without types, so the caller's lookup has to say which
            // members are bare primitives. A member without an answer is read as a record.
            for (ClassLayout::Member& member : layout.members)
                member.primitive = _lookUpType(layout.name, member.name);
        } else {
            // The type bytes of all members stand together, and the details follow in member
            // order. They are therefore taken as a block before any detail is read.
            const std::string_view types = Take(count);
            for (int i = 0; i < count; ++i)
                layout.members[i].primitive = ReadTypeDetails(static_cast<BinaryType>(types[i]));
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
            Read<std::int32_t>();
        return &layout;
    }

    const ClassLayout* ReadEarlierLayout()
    {
        const auto earlier = _document.objects.find(Read<std::int32_t>());
        // The second half refuses an id that belongs to a string or an array, which has no layout.
        Require(earlier != _document.objects.end() && earlier->second.layout,
                "an object refers to an unknown class");
        return earlier->second.layout;
    }

    /// Adds one value, or a whole run of nulls, to values that must not grow beyond `limit`.
    void ReadValue(std::vector<Value>& values, size_t limit, std::optional<PrimitiveType> primitive)
    {
        if (primitive)
            return values.push_back(ReadPrimitive(*primitive));

        switch (const RecordType type = ReadRecordType()) {
        case RecordType::MemberPrimitiveTyped:
            return values.push_back(ReadPrimitive(Read<PrimitiveType>()));
        case RecordType::MemberReference:
            return values.push_back(Reference{Read<std::int32_t>()});
        case RecordType::ObjectNull:
            return AddNulls(values, limit, 1);
        case RecordType::ObjectNullMultiple256:
            return AddNulls(values, limit, Read<std::uint8_t>());
        case RecordType::ObjectNullMultiple:
            return AddNulls(values, limit, ReadCount());
        default:
            return values.push_back(ReadObject(type));
        }
    }

    static void AddNulls(std::vector<Value>& values, size_t limit, size_t count)
    {
        // With 3 of 5 values read, a run of 2 fits and a run of 3 is refused. A run of 0 adds
        // nothing but has used up input, so the caller's loop still ends.
        Require(values.size() + count <= limit, "a run of nulls is too long");
        values.resize(values.size() + count);
    }

    void ReadMembers(Object& object, const ClassLayout* layout)
    {
        object.kind = Object::Kind::Class;
        // Set before the members are read, so that a nested object of the same class can already
        // find the layout through ReadEarlierLayout.
        object.layout = layout;
        const size_t count = layout->members.size();
        SpendValues(count);
        object.values.reserve(count);
        // The member is picked by how many values there are so far, since one run of nulls can
        // fill several members at once.
        while (object.values.size() < count)
            ReadValue(object.values, count, layout->members[object.values.size()].primitive);
    }

    void ReadElements(Object& array, size_t count, std::optional<PrimitiveType> primitive)
    {
        array.kind = Object::Kind::Array;
        SpendValues(count);
        while (array.values.size() < count)
            ReadValue(array.values, count, primitive);
    }

    void ReadGeneralArray(Object& array)
    {
        const auto shape = Read<ArrayType>();
        const std::int32_t rank = ReadCount();
        Require(shape <= ArrayType::RectangularOffset && rank >= 1 && rank <= MaxArrayRank,
                "an array has an unknown shape");
        // The dimensions are multiplied into one flat length and not kept: 3 by 4 becomes 12
        // values. Testing after each factor keeps the product from overflowing.
        std::int64_t count = 1;
        for (int i = 0; i < rank; ++i) {
            count *= ReadCount();
            Require(count <= MaxValues, "an array is too large");
        }
        // The shapes with offsets add a 32-bit lower bound for each dimension, which is skipped.
        if (shape >= ArrayType::SingleOffset)
            Take(rank * sizeof(std::int32_t));
        ReadElements(array, count, ReadTypeDetails(Read<BinaryType>()));
    }

    void ReadContents(Object& object, RecordType type)
    {
        switch (type) {
        case RecordType::ObjectString:
            object.text = ReadText();
            return;
        case RecordType::ClassWithId:
            return ReadMembers(object, ReadEarlierLayout());
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadMembers(object, ReadLayout(type));
        case RecordType::BinaryArray:
            return ReadGeneralArray(object);
        case RecordType::ArraySinglePrimitive: {
            // A statement of its own, because C++ does not fix the order in which arguments are
            // evaluated and the count comes before the type in the stream.
            const std::int32_t count = ReadCount();
            return ReadElements(object, count, Read<PrimitiveType>());
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadElements(object, ReadCount(), std::nullopt);
        default:
            throw Engine::DataError("the stream holds an unexpected kind of record");
        }
    }

    Reference ReadObject(RecordType type)
    {
        // Nested objects come back here through ReadMembers or ReadElements and ReadValue, so this
        // bounds the call stack.
        Require(++_depth <= MaxDepth, "the stream nests too deeply");
        SpendValues(1);
        const Reference reference{Read<std::int32_t>()};
        // The entry is made before its contents are read, and nested objects add entries
        // meanwhile. The table must therefore keep references to its elements valid as it grows.
        const auto [entry, isNew] = _document.objects.try_emplace(reference.id);
        Require(isNew, "two objects have the same id");
        ReadContents(entry->second, type);
        --_depth;
        return reference;
    }

    Engine::ByteView _rest;
    const Document::TypeLookup& _lookUpType;
    Document _document;
    std::int64_t _valueCount = 0;
    int _depth = 0;
};

} // namespace

// Values and layout members run in parallel, so the position of the name is the position of the
// value. Gives null for a string or an array, and for a name that the class lacks.
const Value* Object::FindMember(std::string_view name) const
{
    if (!layout)
        return nullptr;
    const auto found = std::ranges::find(layout->members, name, &ClassLayout::Member::name);
    return found == layout->members.end() ? nullptr : &values[found - layout->members.begin()];
}

Document Document::Parse(Engine::ByteView bytes, const TypeLookup& lookUpType)
{
    return Parser(bytes, lookUpType).Run();
}

// Strips library names, also inside generic arguments: "Map[[A, X],[B, Y]]" becomes
// "Map[[A],[B]]". A comma starts a library name unless a bracket follows it, which marks the next
// argument. The closing bracket ends the library name and is itself kept.
std::string PlainName(std::string_view className)
{
    std::string plain;
    bool isInLibrary = false;
    for (size_t i = 0; i < className.size(); ++i) {
        if (className[i] == ',' && !className.substr(i + 1).starts_with('['))
            isInLibrary = true;
        else if (className[i] == ']')
            isInLibrary = false;
        if (!isInLibrary)
            plain += className[i];
    }
    return plain;
}

} // namespace OrbPackage::Nrbf
