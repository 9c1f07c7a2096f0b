#pragma once

#include "engine/content/TypeInfo.h"
#include "framework/services/save/NrbfFormat.h"

#include <deque>
#include <map>
#include <optional>

namespace OrbPackage::Nrbf {

/// How values of one type appear in a stream.
struct Shape {
    enum class Kind {
        Primitive,
        String,
        Record, ///< Also an enumeration or a vector: members that lie at offsets.
        Array,
        List,       ///< A class around an array.
        Dictionary, ///< A class around an array of pairs.
        Pair,
        Optional,  ///< Its element, or null.
        AnyRecord, ///< A Serializable of the class that the stream names, or null.
    };

    struct Member {
        std::string name;
        const Shape* shape = nullptr;
        std::ptrdiff_t offset = 0;
    };

    const Member* FindMember(std::string_view memberName) const;

    Kind kind = Kind::Record;
    const Engine::TypeInfo* type = nullptr;
    std::string name;
    /// It belongs to the format's own library rather than to ours.
    bool isSystem = false;
    /// Written where it is used, rather than referred to and written later.
    bool isValue = false;
    PrimitiveType primitive{};
    std::vector<Member> members;
    const Shape* element = nullptr;
};

/// Derives shapes from the type registry, for the writer and the reader alike.
class Schema {
public:
    explicit Schema(std::string libraryName) : _libraryName(std::move(libraryName)) {}

    /// Throws std::logic_error for a type that cannot be saved.
    const Shape& Of(const Engine::TypeInfo& type, bool isArray = false);
    /// Among the shapes made so far; null when none has that plain name.
    const Shape* Find(const std::string& plainName) const;

private:
    Shape Make(const Engine::TypeInfo& type, bool isArray);
    Shape MakeRecord(const Engine::TypeInfo& type);
    Shape MakeList(const Engine::TypeInfo& type);
    Shape MakeDictionary(const Engine::TypeInfo& type);
    const Shape& Keep(Shape shape);
    std::string GenericName(std::string_view name,
                            std::initializer_list<const Shape*> arguments) const;

    std::string _libraryName;
    std::deque<Shape> _shapes;
    std::map<std::pair<const Engine::TypeInfo*, bool>, const Shape*> _byType;
    std::map<std::string, const Shape*> _byName;
};

} // namespace OrbPackage::Nrbf
