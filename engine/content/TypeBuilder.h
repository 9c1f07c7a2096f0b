#pragma once

#include "engine/content/TypeOf.h"

#include <bit>
#include <tuple>

namespace Engine {

namespace Detail {

void Inherit(TypeInfo& info, const TypeInfo& base, std::ptrdiff_t baseOffset);

template <class T>
VariantKind VariantKindOf()
{
    if constexpr (std::is_void_v<T>)
        return VariantKind::None;
    else
        return KindOf(ToVariant(std::remove_cvref_t<T>{}));
}

template <class T>
ValueRef RefTo(T* value)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return value ? ValueRef::Of(*value) : ValueRef{};
    else
        return {value, &TypeOf<T>()};
}

template <class T>
ValueRef RefTo(T& value)
{
    if constexpr (requires { value.get(); })
        return RefTo(value.get());
    else if constexpr (requires { value.Get()->Id(); })
        return RefTo(value.Get());
    else
        return RefTo(&value);
}

} // namespace Detail

/// Describes a class to the type registry, which serves content, copying, saves, button bindings,
/// animation events, state machines and scripts. A class has
///
///     static void Describe(Engine::TypeBuilder<WarningLamp>& type);
///
/// and its source file, which alone includes this header, says
///
///     type.Base<UpdatableMonobehaviour>();
///     type.Field("_lamp", &WarningLamp::_lamp);
///     type.Method("Flash", &WarningLamp::Flash);
///
/// A class that adds nothing to its base needs no Describe. A class-wide `Instance`, variable or
/// function, is described without being asked. See TypeKind for the types that a field may have.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Takes over what the base class describes; call it first. Component, Asset and MachineAction
    /// need no mention.
    template <class BaseClass>
    void Base()
    {
        alignas(T) static constexpr char Space[sizeof(T)] = {};
        const BaseClass* base = reinterpret_cast<const T*>(Space);
        Detail::Inherit(_info, TypeOf<BaseClass>(), reinterpret_cast<const char*>(base) - Space);
    }

    /// An authored field: read from content, copied with its object, and saved with its record.
    template <class Value, class Owner>
    FieldInfo& Field(const char* name, Value Owner::* member)
    {
        // A pointer to a data member is its offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(member));
        return _info.fields.emplace_back(FieldInfo{name, &TypeOf<Value>, offset});
    }

    /// Run-time state that scripts and state machines can see.
    template <class Value, class Owner>
    void State(const char* name, Value Owner::* member)
    {
        Field(name, member).isState = true;
    }

    /// A short form in content that sets other fields, such as `anchor: TopLeft`.
    template <class Value, class Owner>
    void Setter(const char* name, void (Owner::*set)(Value))
    {
        _info.setters.push_back({name, 0, [set](void* record, const auto& fill) {
                                     std::remove_cvref_t<Value> value{};
                                     fill({&value, &TypeOf<decltype(value)>()});
                                     (static_cast<T*>(record)->*set)(value);
                                 }});
    }

    /// What content calls the class, where its own name would be a mouthful.
    void Name(const char* name) { _info.name = name; }

    /// Lets content write a lone value in place of the record: `Label: ok` for `{text: ok}`.
    void Shorthand(const char* field) { _info.shorthandField = field; }

    /// Lets content write a list of these records as a mapping whose keys fill `field`. A file that
    /// is based on another then changes entries by key, where a sequence replaces the whole list.
    void Key(const char* field) { _info.keyField = field; }

    void Tag(const char* word) { _info.tag = word; }

    /// Parameters and results are bool, numbers, enumerations, text or pointers to objects.
    template <class Result, class... Parameters>
    void Method(const char* name, Result (*function)(Parameters...))
    {
        AddMethod<true, Result, Parameters...>(name, function);
    }

    template <class Result, class Owner, class... Parameters>
    void Method(const char* name, Result (Owner::*function)(Parameters...))
    {
        AddMethod<false, Result, Parameters...>(name, function);
    }

    template <class Result, class Owner, class... Parameters>
    void Method(const char* name, Result (Owner::*function)(Parameters...) const)
    {
        AddMethod<false, Result, Parameters...>(name, function);
    }

    /// A class-wide variable, or a function that gives a pointer, handle or reference.
    template <class Source>
    void Static(const char* name, Source* source)
    {
        _info.statics.push_back({name, [source] {
                                     if constexpr (std::is_function_v<Source>) {
                                         auto&& value = source();
                                         return Detail::RefTo(value);
                                     } else {
                                         return Detail::RefTo(*source);
                                     }
                                 }});
    }

private:
    template <bool IsStatic, class Result, class... Parameters, class Function>
    void AddMethod(const char* name, Function function)
    {
        auto call = [function]([[maybe_unused]] Object* target,
                               std::span<const Variant> arguments) -> Variant {
            auto invoke = [&]<std::size_t... I>(std::index_sequence<I...>) {
                if constexpr (IsStatic)
                    return function(VariantAs<std::remove_cvref_t<Parameters>>(arguments[I])...);
                else
                    return (static_cast<T*>(target)->*function)(
                        VariantAs<std::remove_cvref_t<Parameters>>(arguments[I])...);
            };
            if constexpr (std::is_void_v<Result>)
                return invoke(std::index_sequence_for<Parameters...>{}), Variant{};
            else
                return ToVariant(invoke(std::index_sequence_for<Parameters...>{}));
        };
        _info.methods.push_back({name,
                                 IsStatic,
                                 {Detail::VariantKindOf<Parameters>()...},
                                 Detail::VariantKindOf<Result>(),
                                 call});
    }

    TypeInfo& _info;
};

namespace Detail {

/// The class whose Describe a type has, which is a base class when the type adds nothing.
template <class Owner>
Owner* DescriberOf(void (*)(TypeBuilder<Owner>&));

template <class T>
void DescribeRecord(TypeInfo& info)
{
    TypeBuilder<T> builder(info);
    if constexpr (requires { typename T::DescribedRoot; })
        if constexpr (!std::is_same_v<T, typename T::DescribedRoot>)
            builder.template Base<typename T::DescribedRoot>();

    using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
    if constexpr (std::is_same_v<Describer, T>)
        T::Describe(builder);
    else
        builder.template Base<Describer>();

    if constexpr (requires { builder.Static("Instance", &T::Instance); })
        builder.Static("Instance", &T::Instance);
    if constexpr (std::is_base_of_v<Object, T>) {
        info.asObject = [](void* record) -> Object* { return static_cast<T*>(record); };
        if constexpr (std::is_default_constructible_v<T>)
            info.create = []() -> Object* { return new T; };
    }
}

} // namespace Detail

/// Makes classes known by name. Each folder has one function that calls this for its classes.
template <class... Classes>
void Register()
{
    (Types::Add(TypeOf<Classes>()), ...);
}

} // namespace Engine
