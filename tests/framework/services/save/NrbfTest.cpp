/*
 * Builds streams in the binary serialization format of .NET by hand and compares them with what
 * FileManager writes, or has it read them. Pack lays out single values, Stream puts the header, a
 * library and the end mark around the records, and Read turns the result into a Record. Because
 * the bytes are made here and not by the writer under test, the reader also meets layouts that the
 * writer does not produce, and broken ones.
 */
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/save/FileManager.h"
#include "framework/services/save/NrbfFormat.h"
#include "tests/framework/services/save/SampleRecord.h"

namespace OrbPackage::Nrbf {
namespace {

using Engine::Bytes;
using Sample::Record;
using testing::ElementsAre;
using testing::HasSubstr;
using enum RecordType;

// The header names this object id as the top of the graph. The other objects in the handmade
// streams use ids from 3 up.
constexpr int Root = 1;
// The id under which Stream declares its library; class records refer to it.
constexpr int Ours = 2;

/// Lays values out as the format does. Texts must be shorter than 128 bytes.
Bytes Pack(const auto&... values)
{
    Bytes bytes;
    const auto add = [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, Bytes>)
            bytes += value;
        else if constexpr (std::is_array_v<T>)
            bytes += static_cast<char>(sizeof value - 1) + Bytes(value);
        else
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    (add(values), ...);
    return bytes;
}

Bytes Stream(const auto&... records)
{
    return Pack(StreamHeader, Root, -1, 1, 0, Library, Ours, "Other", records..., MessageEnd);
}

/// Opens a Record whose only member has that name.
Bytes RecordWith(const auto& member)
{
    return Pack(ClassWithMembers, Root, "Sample.Record", 1, member, Ours);
}

std::shared_ptr<Record> Read(const Bytes& bytes)
{
    return FileManager::ByteArrayToObject<Record>(bytes);
}

class RecordStream : public testing::Test {
    void SetUp() override { Record::Register(); }
};

TEST_F(RecordStream, CarriesEveryShapeButNoRunTimeState)
{
    const auto original = Record::Make(1'000'000'000'000);
    original->scratch = 5;
    const auto copy = FileManager::StringToObject<Record>(FileManager::ToString(*original));

    // Comparing the serialized texts covers all that Serialize shows; the checks below also pin
    // single values that are easily lost, such as a number beyond 32 bits, a missing value and a
    // null entry in a list.
    EXPECT_EQ(FileManager::Serialize(*copy), FileManager::Serialize(*original));
    EXPECT_THAT(FileManager::Serialize(*copy), HasSubstr("\n  <mode>CashPoint</mode>"));
    EXPECT_EQ(copy->coins.Value(), 1'000'000'000'000);
    EXPECT_EQ(copy->areas["forest"].stages[0].contents, 4);
    EXPECT_EQ(copy->areas["forest"].stages[1].contents, std::nullopt);
    EXPECT_EQ(copy->favourites.at(1), nullptr);
    // The 5 set above must not travel with the record.
    EXPECT_EQ(copy->scratch, 0);
}

TEST_F(RecordStream, WritesThePublishedLayout)
{
    FileData envelope(Record::Make(1));
    envelope.writeTime = Engine::DateTime::FromTicks(5);
    const Bytes bytes = FileManager::ToByteArray(envelope);

    // Each part must occur somewhere in the stream, in no set order. In the first, the member
    // names come before their types, and only the two primitive members add a further type. The
    // ticks sit in the low bits with the top bit set, so 5 ticks are stored as INT64_MIN + 5.
    const Bytes expected[] = {
        Pack(ClassWithMembersAndTypes, Root, "OrbPackage.FileData", 4, "correctField", "readTime",
             "writeTime", "fileBody", BinaryType::String, BinaryType::Primitive,
             BinaryType::Primitive, BinaryType::Object, PrimitiveType::DateTime,
             PrimitiveType::DateTime, Ours, ObjectString, 3, "", INT64_MIN, INT64_MIN + 5,
             MemberReference, 4),
        Pack("OrbPackage.CostType", 1, "value__", BinaryType::Primitive, PrimitiveType::Int32, Ours,
             20),
        Pack(3, "_items", "_size", "_version", BinaryType::StringArray, BinaryType::Primitive),
        Pack(4, "Version", "Comparer", "HashSize", "KeyValuePairs"),
        Pack(1.5f, MemberPrimitiveTyped, PrimitiveType::Int32, 4),
        Pack(3, PrimitiveType::Int32, 1, 2, 3),
        "System.Collections.Generic.List`1[[Sample.Stage, Crimp, Version=",
    };
    for (const Bytes& part : expected)
        EXPECT_THAT(bytes, HasSubstr(part));
}

TEST_F(RecordStream, ReadsWhatAnotherWriterMayProduce)
{
    // The values follow in the order of the names. The list for "items" is a forward reference to
    // object 3. The unknown "future" has to be read to its exact end, including a character of
    // three bytes and a grid of 2 by 150 whose 300 nulls are a single record, or the date after it
    // would be misread.
    const auto record = Read(Stream(
        // No member types, another order, a stranger among the members, and most of ours missing.
        Pack(ClassWithMembers, Root, "Sample.Record", 5, "items", "future", "date", "title",
             "areas", Ours),
        Pack(MemberReference, 3),
        Pack(Library, 9, "Late", ClassWithMembersAndTypes, 4, "Not.Ours", 2, "c", "grid",
             BinaryType::Primitive, BinaryType::Object, PrimitiveType::Char, 9),
        Pack(Bytes("한"), BinaryArray, 5, ArrayType::RectangularOffset, 2, 2, 150, 1, 1,
             BinaryType::Object, ObjectNullMultiple, 300),
        Pack(2.5, MemberReference, 7),
        Pack(SystemClassWithMembers, 8,
             "System.Collections.Generic.Dictionary`2[[System.String, a],[Sample.Area, b]]", 3,
             "Version", "Comparer", "HashSize", 0, ObjectNull, 0),
        // A list with spare room, whose text is shared with the title.
        Pack(SystemClassWithMembers, 3,
             "System.Collections.Generic.List`1[[System.String, a, Version=2]]", 2, "_items",
             "_size", MemberReference, 6, 2),
        Pack(ArraySingleString, 6, 4, ObjectString, 7, "ch01", MemberReference, 7,
             ObjectNullMultiple256, std::uint8_t{2})));

    // The array has four places, a text, a reference to it and two nulls, but _size says 2.
    EXPECT_THAT(record->items, ElementsAre("ch01", "ch01"));
    EXPECT_EQ(record->title, "ch01");
    EXPECT_EQ(record->date, 2.5);
    // A member that the stream does not name keeps its default.
    EXPECT_EQ(record->coins.Value(), 0);
}

TEST_F(RecordStream, RefusesHostileStreams)
{
    // The class is registered, so the refusal below comes from its being no save record and not
    // from an unknown name.
    Engine::Register<ObjProvider>();
    Bytes deep;
    // Wraps 99,990 arrays of one element into each other, which a reader that recurses without a
    // limit could not survive.
    for (int id = 10; id < 100'000; ++id)
        deep += Pack(ArraySingleObject, id, 1);
    // A thousand references of a few bytes each lead to one area with 100,000 stages. Built anew
    // for each reference, that would be 100 million entries from a few kilobytes.
    Bytes sameArrayOften = Pack(ArraySingleObject, 3, 1000);
    for (int i = 0; i < 1000; ++i)
        sameArrayOften += Pack(MemberReference, 4);
    sameArrayOften += Pack(ClassWithMembers, 4, "Sample.Area", 1, "stages", Ours, ArraySingleObject,
                           5, 100'000, ObjectNullMultiple, 100'000);

    // Each stream is paired with part of its message, so it must fail for its own reason. The
    // envelope whose body is itself would go on forever and ends at the depth limit; the array
    // that claims INT32_MAX texts brings none.
    const std::pair<Bytes, std::string> cases[] = {
        {Stream(ClassWithMembers, Root, "OrbPackage.ObjProvider", 0, Ours), "no save record"},
        {Stream(ClassWithMembers, Root, "OrbPackage.FileData", 1, "fileBody", Ours, ObjectNull),
         "another class"},
        {Stream(ClassWithMembers, Root, "OrbPackage.FileData", 1, "fileBody", Ours, MemberReference,
                Root),
         "too deeply"},
        {Stream(RecordWith("title"), MemberReference, 77), "nowhere"},
        {Stream(RecordWith("coins"), ObjectString, 3, "many"), "wrong type"},
        {Stream(RecordWith("items"), ArraySingleString, 3, INT32_MAX), "out of range"},
        {Stream(RecordWith("future"), deep), "too deeply"},
        {Stream(RecordWith("favourites"), sameArrayOften), "too large"},
    };
    for (const auto& [bytes, problem] : cases)
        EXPECT_THAT([&] { Read(bytes); },
                    testing::ThrowsMessage<Engine::DataError>(HasSubstr(problem)));
}

} // namespace
} // namespace OrbPackage::Nrbf
