#pragma once

#include "engine/content/Variant.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// What the type registry knows. Classes describe themselves through TypeBuilder.h; this header is
// for code that walks values of any type: content loading, copying, saving, animation, scripts.

namespace Engine {

enum class TypeKind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Curve,
    Layer,
    LayerMask,
    Variant,
    MethodCall,
    Enum,    ///< Stored as an int.
    Record,  ///< A class with a Describe function.
    List,    ///< std::vector or std::array.
    Map,     ///< std::map or std::unordered_map with text keys.
    Pointer, ///< std::optional, std::unique_ptr or std::shared_ptr: one owned value, or none.
    Handle,
};

/// Types are reached through functions, so that two of them can mention each other.
using TypeGetter = const TypeInfo& (*)();

/// A value of a registered type, somewhere in memory.
struct ValueRef {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }
    template <class T>
    T& As() const
    {
        return *static_cast<T*>(address);
    }

    /// An object as its most derived registered class; empty when that class is not registered.
    static ValueRef Of(Object& object);
    /// A record's field, also an inherited one; empty when there is none.
    ValueRef Field(std::string_view name) const;
    /// The value behind handles, pointers and shorthand records; empty when one of them is null.
    ValueRef Unwrapped() const;
};

struct FieldInfo {
    std::string name;
    TypeGetter type = nullptr;
    /// From the start of the record that lists this field.
    std::ptrdiff_t offset = 0;
    /// Run-time state is visible by name, but neither authored, copied nor saved.
    bool isState = false;
    /// The kind of thing that this text names, for validation: "sound", "text", "screen".
    std::string namedKind;
    /// A free word for formats that are built on the registry.
    std::string tag;

    FieldInfo& Names(std::string kind);
    FieldInfo& Tagged(std::string word);
    ValueRef In(ValueRef record) const
    {
        return {static_cast<char*>(record.address) + offset, &type()};
    }
};

/// A one-argument member function that content can call as if it were a field.
struct SetterInfo {
    std::string name;
    std::ptrdiff_t offset = 0;
    /// Makes an argument, lets `fill` write it, and calls the function on `record`.
    std::function<void(void* record, const std::function<void(ValueRef)>& fill)> call;
};

struct MethodInfo {
    std::string name;
    bool isStatic = false;
    std::vector<VariantKind> parameters;
    VariantKind result = VariantKind::None;
    /// The target is ignored by a static method. The arguments must be ones that it Accepts.
    std::function<Variant(Object* target, std::span<const Variant> arguments)> call;

    bool Accepts(std::span<const Variant> arguments) const;
};

/// A class-wide value that can be reached by name.
struct StaticInfo {
    std::string name;
    std::function<ValueRef()> get;
};

struct Enumerator {
    std::string name;
    int value = 0;
};

class TypeInfo {
public:
    TypeKind kind = TypeKind::Record;
    const std::type_info* cppType = nullptr;
    /// With its namespaces, joined by dots: "OrbPackage.Climbing.UserData".
    std::string fullName;
    /// Without them, as content writes it: "UserData".
    std::string name;
    /// A free word for formats that are built on the registry.
    std::string tag;

    // Records. The four lists include what is inherited, the base's entries first.
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<SetterInfo> setters;
    std::vector<MethodInfo> methods;
    std::vector<StaticInfo> statics;
    /// The field that a lone value in content stands for.
    std::string shorthandField;
    /// The field that takes the key when content writes a list of these records as a mapping.
    std::string keyField;
    /// Null unless the record is an Object; `create` also needs it to be constructible.
    Object* (*asObject)(void* record) = nullptr;
    Object* (*create)() = nullptr;

    std::vector<Enumerator> enumerators;

    // Lists, maps and pointers.
    TypeGetter element = nullptr;
    /// Empties a container. An array, which cannot shrink, gets default elements.
    void (*clear)(void* container) = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    /// False when the list is an array that is too short.
    bool (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    std::vector<std::string> (*keys)(const void* map) = nullptr;
    /// Adds a default value when the key is new.
    void* (*entry)(void* map, const std::string& key) = nullptr;
    /// The pointer's value, or null.
    void* (*pointee)(void* pointer) = nullptr;
    /// Gives the pointer a default value; null when the element type is abstract.
    void* (*emplace)(void* pointer) = nullptr;
    /// For a unique_ptr to an Object: takes `object` over, or answers false for another class.
    bool (*adopt)(void* pointer, Object* object) = nullptr;

    // Handles. Their `name` is the name of the class that they refer to.
    Object* (*target)(const void* handle) = nullptr;
    /// False, and nothing changes, when the object is of another class. Null clears the handle.
    bool (*refer)(void* handle, Object* object) = nullptr;

    /// Plain assignment; set for every kind up to Enum.
    void (*assign)(void* to, const void* from) = nullptr;

    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const SetterInfo* FindSetter(std::string_view setterName) const;
    const StaticInfo* FindStatic(std::string_view staticName) const;
    /// The most derived method of that name that accepts the arguments.
    const MethodInfo* FindMethod(std::string_view methodName,
                                 std::span<const Variant> arguments = {}) const;
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Enumerator* FindEnumerator(int value) const;
};

/// The classes that can be found by name, in the order of their registration.
namespace Types {

void Add(const TypeInfo& type);
/// By full or short name.
const TypeInfo* Find(std::string_view name);
/// The object's own class; null when that is not registered.
const TypeInfo* Of(const Object& object);
std::span<const TypeInfo* const> All();

} // namespace Types

/// Copies the registered fields of one value into another of the same type. Handles are copied as
/// they are, unless `redirect` gives another target for them.
void CopyValue(ValueRef from, ValueRef to, const std::function<Object*(Object*)>& redirect = {});

} // namespace Engine
