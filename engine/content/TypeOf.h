/*
 * Builds the TypeInfo of a C++ type by overload choice: TypeOf<T> passes a null T* to
 * Detail::Fill, and the closest overload decides the kind and installs the callbacks for it. Those
 * callbacks take void pointers and cast them back to the type they were made for, so code that
 * holds only a TypeInfo can resize a list or add to a map. Containers store the getter of their
 * element type without calling it. A new overload has to be declared above TypeOf, because the
 * qualified call there finds only earlier declarations.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/content/Enum.h"
#include "engine/content/TypeInfo.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

// Turns C++ types into TypeInfo. Include TypeBuilder.h rather than this file.

namespace Engine {

// Declarations are enough for PlainKind, but Fill uses typeid and assignment, so a caller of
// TypeOf on one of these needs the full definition.
struct Curve;
class Layer;
class LayerMask;
struct MethodCall;

// Declared ahead because FillContainer takes its address before the definition below.
template <class T>
const TypeInfo& TypeOf();

namespace Detail {

void NameType(TypeInfo& info, TypeKind kind, const std::type_info& cppType);
void ListEnum(TypeInfo& info, const EnumListing& listing);

template <class T>
void DescribeRecord(TypeInfo& info);

// A type that is neither an enum nor specialised here counts as a Record, so an unsigned int would
// be sent to DescribeRecord.
template <class T>
constexpr TypeKind PlainKind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Record;
// clang-format off
template <> inline constexpr TypeKind PlainKind<bool> = TypeKind::Bool;
template <> inline constexpr TypeKind PlainKind<int> = TypeKind::Int;
template <> inline constexpr TypeKind PlainKind<std::int64_t> = TypeKind::Long;
template <> inline constexpr TypeKind PlainKind<float> = TypeKind::Float;
template <> inline constexpr TypeKind PlainKind<double> = TypeKind::Double;
template <> inline constexpr TypeKind PlainKind<std::string> = TypeKind::String;
template <> inline constexpr TypeKind PlainKind<Vec2> = TypeKind::Vec2;
template <> inline constexpr TypeKind PlainKind<Vec3> = TypeKind::Vec3;
template <> inline constexpr TypeKind PlainKind<Vec4> = TypeKind::Vec4;
template <> inline constexpr TypeKind PlainKind<Quat> = TypeKind::Quat;
template <> inline constexpr TypeKind PlainKind<Color> = TypeKind::Color;
template <> inline constexpr TypeKind PlainKind<Curve> = TypeKind::Curve;
template <> inline constexpr TypeKind PlainKind<Layer> = TypeKind::Layer;
template <> inline constexpr TypeKind PlainKind<LayerMask> = TypeKind::LayerMask;
template <> inline constexpr TypeKind PlainKind<Variant> = TypeKind::Variant;
template <> inline constexpr TypeKind PlainKind<MethodCall> = TypeKind::MethodCall;
// clang-format on

template <class T>
T& Cast(const void* address)
{
    // Drops const so that reading and writing callbacks can share one helper. Nothing checks the
    // type: the address must be that of a T.
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
void Fill(TypeInfo& info, T*)
{
    NameType(info, PlainKind<T>, typeid(T));
    if constexpr (PlainKind<T> == TypeKind::Record)
        DescribeRecord<T>(info);
    else
        info.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
    if constexpr (std::is_enum_v<T>) {
        // ValueReader writes an enumerator through an int reference, so an enum of another size
        // would be overrun or only partly written.
        static_assert(sizeof(T) == sizeof(int));
        ListEnum(info, ListEnumerators(T{}));
    }
}

template <class Container, class Element>
void FillContainer(TypeInfo& info, TypeKind kind)
{
    NameType(info, kind, typeid(Container));
    // Only the address is kept. Calling the getter here would re-enter a static that is still
    // being made when a type contains itself.
    info.element = &TypeOf<Element>;
    // Assigning a fresh container empties lists and maps, leaves pointers without a value, and
    // keeps an array's length.
    info.clear = [](void* container) { Cast<Container>(container) = Container{}; };
}

template <class List>
void FillList(TypeInfo& info)
{
    FillContainer<List, typename List::value_type>(info, TypeKind::List);
    info.size = [](const void* list) { return Cast<List>(list).size(); };
    // The index is not checked and must be below size(). Resizing a vector may invalidate the
    // address.
    info.at = [](void* list, std::size_t index) -> void* { return &Cast<List>(list)[index]; };
}

template <class List>
void FillGrowingList(TypeInfo& info)
{
    FillList<List>(info);
    info.resize = [](void* list, std::size_t size) {
        Cast<List>(list).resize(size);
        return true;
    };
}

template <class T>
void Fill(TypeInfo& info, std::vector<T>*)
{
    static_assert(!std::is_same_v<T, bool>, "Its elements have no address: use a std::deque.");
    FillGrowingList<std::vector<T>>(info);
}

template <class T>
void Fill(TypeInfo& info, std::deque<T>*)
{
    FillGrowingList<std::deque<T>>(info);
}

template <class T, std::size_t Size>
void Fill(TypeInfo& info, std::array<T, Size>*)
{
    FillList<std::array<T, Size>>(info);
    // Nothing is resized; the answer only says whether the entries fit. With Size 3, asking for 2
    // gives true while size() still reports 3.
    info.resize = [](void*, std::size_t size) { return size <= Size; };
}

template <class Map>
void FillMap(TypeInfo& info)
{
    FillContainer<Map, typename Map::mapped_type>(info, TypeKind::Map);
    info.entry = [](void* map, const std::string& key) -> void* { return &Cast<Map>(map)[key]; };
    // The order is that of Compare for a std::map and unspecified for a std::unordered_map.
    info.keys = [](const void* map) {
        std::vector<std::string> keys;
        for (const auto& entry : Cast<Map>(map))
            keys.push_back(entry.first);
        return keys;
    };
}

template <class T, class Compare>
void Fill(TypeInfo& info, std::map<std::string, T, Compare>*)
{
    FillMap<std::map<std::string, T, Compare>>(info);
}

template <class T>
void Fill(TypeInfo& info, std::unordered_map<std::string, T>*)
{
    FillMap<std::unordered_map<std::string, T>>(info);
}

template <class Pointer, class T>
void FillPointer(TypeInfo& info)
{
    FillContainer<Pointer, T>(info, TypeKind::Pointer);
    info.pointee = [](void* pointer) -> void* {
        return Cast<Pointer>(pointer) ? &*Cast<Pointer>(pointer) : nullptr;
    };
    // For smart pointers, emplace stays null when T has no usable default constructor. The
    // unique_ptr made below converts when the target is a shared_ptr.
    if constexpr (std::is_same_v<Pointer, std::optional<T>>)
        info.emplace = [](void* pointer) -> void* { return &*(Cast<Pointer>(pointer) = T{}); };
    else if constexpr (std::is_default_constructible_v<T>)
        info.emplace = [](void* pointer) -> void* {
            return (Cast<Pointer>(pointer) = std::make_unique<T>()).get();
        };
}

template <class T>
void Fill(TypeInfo& info, std::optional<T>*)
{
    FillPointer<std::optional<T>, T>(info);
}

template <class T>
void Fill(TypeInfo& info, std::shared_ptr<T>*)
{
    FillPointer<std::shared_ptr<T>, T>(info);
}

template <class T>
void Fill(TypeInfo& info, std::unique_ptr<T>*)
{
    FillPointer<std::unique_ptr<T>, T>(info);
    if constexpr (std::is_base_of_v<Object, T>)
        info.adopt = [](void* pointer, Object* object) {
            // Null for an object of another class. Ownership moves only on success, when reset
            // also destroys the object held before; after false the caller still owns its object.
            T* typed = dynamic_cast<T*>(object);
            if (typed)
                Cast<std::unique_ptr<T>>(pointer).reset(typed);
            return typed != nullptr;
        };
}

template <class T>
void Fill(TypeInfo& info, Handle<T>*)
{
    NameType(info, TypeKind::Handle, typeid(T));
    info.target = [](const void* handle) {
        return dynamic_cast<Object*>(Cast<Handle<T>>(handle).Get());
    };
    info.refer = [](void* handle, Object* object) {
        // A null object and one of the wrong class both give null here, so `object` is tested as
        // well: the first clears the handle and succeeds, the second changes nothing and fails.
        T* typed = dynamic_cast<T*>(object);
        if (typed || !object)
            Cast<Handle<T>>(handle) = typed;
        return typed || !object;
    };
}

} // namespace Detail

/// The description of a type, made on first use.
template <class T>
const TypeInfo& TypeOf()
{
    // A local static is initialised once, even when several threads make the first call together.
    static const TypeInfo& info = *[] {
        auto* made = new TypeInfo; // Never freed: objects with static lifetimes may still need it.
        Detail::Fill(*made, static_cast<T*>(nullptr));
        return made;
    }();
    return info;
}

} // namespace Engine
