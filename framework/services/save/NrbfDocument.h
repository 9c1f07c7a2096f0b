#pragma once

#include "engine/base/Codec.h"
#include "framework/services/save/NrbfFormat.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace OrbPackage::Nrbf {

inline constexpr int MaxDepth = 64;
/// Objects, members and elements of a whole stream. A late-game record has some thousands.
inline constexpr std::int64_t MaxValues = 250'000;

inline void Require(bool condition, const char* problem)
{
    if (!condition)
        throw Engine::DataError(problem);
}

struct Reference {
    std::int32_t id = 0;
};

/// A member or an element: null, a primitive (widened; a date in its binary form), or an object.
using Value = std::variant<std::monostate, std::int64_t, double, Reference>;

struct ClassLayout {
    struct Member {
        std::string_view name;
        /// Set for a member whose value is written bare instead of as a record.
        std::optional<PrimitiveType> primitive;
    };

    /// Without the libraries that qualify generic arguments: see `PlainName`.
    std::string name;
    std::vector<Member> members;
};

struct Object {
    enum class Kind { String, Array, Class };

    /// Null when this is no class, or has no such member.
    const Value* FindMember(std::string_view name) const;

    Kind kind = Kind::String;
    std::string_view text;
    const ClassLayout* layout = nullptr;
    std::vector<Value> values;
};

/// A stream taken apart into plain data, in which a class's name is only text: reading one
/// constructs nothing that it names. It borrows from the bytes that it was read from.
struct Document {
    /// Tells the type of a member when the stream leaves that out; nothing means "a record".
    using TypeLookup = std::function<std::optional<PrimitiveType>(const std::string& className,
                                                                  std::string_view memberName)>;

    /// Throws `Engine::DataError` for a stream that is malformed, too large or too deep, or that
    /// does not end where the bytes do.
    static Document Parse(Engine::ByteView bytes, const TypeLookup& lookUpType);

    Reference root;
    std::map<std::int32_t, Object> objects;
    std::deque<ClassLayout> layouts;
};

/// "List`1[[System.String, mscorlib, Version=4.0.0.0]]" gives "List`1[[System.String]]", so that
/// names compare equal whichever version of a library wrote them.
std::string PlainName(std::string_view className);

} // namespace OrbPackage::Nrbf
