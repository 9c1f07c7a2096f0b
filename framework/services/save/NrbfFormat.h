#pragma once

#include "engine/base/Codec.h"
#include "framework/core/Serializable.h"

#include <cstdint>

/// The object stream inside a save file, as published in [MS-NRBF]. See docs/save-format.md.
namespace OrbPackage::Nrbf {

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class ArrayType : std::uint8_t {
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::int32_t MajorVersion = 1;
inline constexpr std::int32_t MinorVersion = 0;

/// The record that a stream holds. Members are matched by name: a missing one keeps its default,
/// and an unknown one is passed over. Whatever the bytes are, this either gives a record of a
/// registered class or throws Engine::DataError, in bounded time and memory.
std::shared_ptr<Serializable> Read(Engine::ByteView bytes);

/// The stream of a record of a registered class, and of everything that it holds.
Engine::Bytes Write(const Serializable& root, const std::string& libraryName);

} // namespace OrbPackage::Nrbf

namespace OrbPackage {

/// A record of a registered class as XML: an element for each saved field, and none for a null.
std::string ToXml(const Serializable& record);

} // namespace OrbPackage
