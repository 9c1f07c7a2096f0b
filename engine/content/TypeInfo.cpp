/*
 * Holds the registry of described classes and does the work that rests on descriptions: lookup by
 * name, following references, deep copies and method calls. The Detail functions fill in a
 * TypeInfo, and Types::Add then makes it findable by name and by C++ type. A ValueRef pairs an
 * address with such a description, and CopyValue recurses over two of them according to their
 * kind. Objects are recognised by their exact class, so one whose class was not added gives an
 * empty ValueRef.
 */
#include "engine/content/TypeInfo.h"

#include "engine/base/Text.h"
#include "engine/content/MethodCall.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/Variant.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

// Holds plain pointers, so a TypeInfo must stay alive and in place after it has been added.
struct Registry {
    std::vector<const TypeInfo*> inOrder;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<const std::type_info*, const TypeInfo*> byCppType;
} registry;

/// The last entry of that name: a class's own hides an inherited one.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name)
{
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [name](const Entry& entry) { return entry.name == name; });
    return found == entries.rend() ? nullptr : &*found;
}

std::string Demangle(const std::type_info& cppType)
{
    // __cxa_demangle allocates its result with malloc, hence std::free. It gives null on failure,
    // and then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(cppType.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : cppType.name();
}

using Redirect = std::function<Object*(Object*)>;

// An empty handle is left alone, so a redirect is never asked about null.
void RedirectHandle(Handle<Object>& handle, const Redirect& redirect)
{
    if (handle && redirect)
        handle = redirect(handle);
}

void RedirectVariant(Variant& value, const Redirect& redirect)
{
    if (auto* handle = std::get_if<Handle<Object>>(&value))
        RedirectHandle(*handle, redirect);
}

// Replaces what the target holds by a copy of the source's pointee. The two must be different
// values, because the target is cleared before the source is read; a null source thus leaves a
// null target.
void CopyPointer(ValueRef from, ValueRef to, const Redirect& redirect)
{
    const TypeInfo& type = *from.type;
    const TypeInfo& element = type.element();
    type.clear(to.address);
    void* source = type.pointee(from.address);
    if (!source)
        return;
    // Without adopt the pointee is exactly the declared element type, so it can be built in place
    // and filled.
    if (!type.adopt)
        return CopyValue({source, &element}, {type.emplace(to.address), &element}, redirect);

    // The pointee may be of a class derived from the declared one. Its actual class is looked up,
    // so that the copy gets that class and the derived fields are copied too.
    const ValueRef original = ValueRef::Of(*element.asObject(source));
    ENGINE_ASSERT(original && "the class is not registered");
    Object* copy = original.type->create();
    type.adopt(to.address, copy);
    CopyValue(original, ValueRef::Of(*copy), redirect);
    // Called once the fields are filled. CopyValue does not make this call for a record it is
    // handed directly.
    copy->OnFieldsWritten();
}

} // namespace

ValueRef ValueRef::Of(Object& object)
{
    const TypeInfo* type = Types::Of(object);
    // The cast to void* gives the start of the whole object. Field offsets count from there, and
    // the Object part need not lie at that address.
    return type ? ValueRef{dynamic_cast<void*>(&object), type} : ValueRef{};
}

ValueRef ValueRef::Field(std::string_view name) const
{
    const FieldInfo* field = address ? type->FindField(name) : nullptr;
    return field ? field->In(*this) : ValueRef{};
}

// Follows handles and pointers to the value behind them, and a plain record to its shorthand
// field. A null on the way gives an empty result. Objects are returned whole even if they have a
// shorthand field.
ValueRef ValueRef::Unwrapped() const
{
    if (!address)
        return {};
    if (type->kind == TypeKind::Handle) {
        Object* object = type->target(address);
        return object ? Of(*object) : ValueRef{};
    }
    if (type->kind == TypeKind::Pointer)
        return ValueRef{type->pointee(address), &type->element()}.Unwrapped();
    if (!type->shorthandField.empty() && !type->asObject)
        return Field(type->shorthandField).Unwrapped();
    return *this;
}

// Returns the field itself, so that the call can be chained onto TypeBuilder::Field.
FieldInfo& FieldInfo::Names(std::string kind)
{
    namedKind = std::move(kind);
    return *this;
}

FieldInfo& FieldInfo::Tagged(std::string word)
{
    tag = std::move(word);
    return *this;
}

// The number of arguments must match as well as their kinds, since std::ranges::equal refuses
// ranges of different length.
bool MethodInfo::Accepts(std::span<const Variant> arguments) const
{
    return std::ranges::equal(arguments, parameters, Fits, KindOf);
}

bool TypeInfo::IsA(const TypeInfo& other) const
{
    return this == &other || (base && base->IsA(other));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    return FindNamed(fields, fieldName);
}

const SetterInfo* TypeInfo::FindSetter(std::string_view setterName) const
{
    return FindNamed(setters, setterName);
}

const StaticInfo* TypeInfo::FindStatic(std::string_view staticName) const
{
    return FindNamed(statics, staticName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName,
                                       std::span<const Variant> arguments) const
{
    // Searched from the back, so a class's own method is tried before an inherited one. An
    // inherited overload stays reachable when only its parameters fit the arguments.
    for (auto method = methods.rbegin(); method != methods.rend(); ++method)
        if (method->name == methodName && method->Accepts(arguments))
            return &*method;
    return nullptr;
}

const Enumerator* TypeInfo::FindEnumerator(std::string_view enumeratorName) const
{
    return FindNamed(enumerators, enumeratorName);
}

const Enumerator* TypeInfo::FindEnumerator(int value) const
{
    // When two enumerators share a value, the one listed first gives the name.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

void Types::Add(const TypeInfo& type)
{
    // Adding the same class again does nothing.
    if (!registry.byCppType.emplace(type.cppType, &type).second)
        return;
    if (const TypeInfo* namesake = Find(type.name))
        throw std::logic_error(type.fullName + " and " + namesake->fullName +
                               " need different names");
    registry.inOrder.push_back(&type);
    // `Engine::Palette` is found both as "Palette" and as "Engine.Palette". A name set through
    // TypeBuilder::Name takes the place of the short one.
    registry.byName[type.name] = &type;
    registry.byName[type.fullName] = &type;
}

const TypeInfo* Types::Find(std::string_view name)
{
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

const TypeInfo* Types::Of(const Object& object)
{
    const auto found = registry.byCppType.find(&typeid(object));
    return found == registry.byCppType.end() ? nullptr : found->second;
}

std::span<const TypeInfo* const> Types::All()
{
    return registry.inOrder;
}

// Copies between two values of the same type; only the source's type is consulted. Owned values
// are duplicated, while handles go on referring to the same object unless `redirect` names
// another.
void CopyValue(ValueRef from, ValueRef to, const Redirect& redirect)
{
    const TypeInfo& type = *from.type;
    switch (type.kind) {
    case TypeKind::Record:
        // Run-time state is left out, so the target keeps its own.
        for (const FieldInfo& field : type.fields)
            if (!field.isState)
                CopyValue(field.In(from), field.In(to), redirect);
        break;
    case TypeKind::List:
        type.resize(to.address, type.size(from.address));
        for (std::size_t i = 0; i < type.size(from.address); ++i)
            CopyValue({type.at(from.address, i), &type.element()},
                      {type.at(to.address, i), &type.element()}, redirect);
        break;
    case TypeKind::Map:
        // Clearing drops keys that the source lacks; entry then creates the others.
        type.clear(to.address);
        for (const std::string& key : type.keys(from.address))
            CopyValue({type.entry(from.address, key), &type.element()},
                      {type.entry(to.address, key), &type.element()}, redirect);
        break;
    case TypeKind::Pointer:
        CopyPointer(from, to, redirect);
        break;
    case TypeKind::Handle: {
        Object* target = type.target(from.address);
        type.refer(to.address, target && redirect ? redirect(target) : target);
        break;
    }
    case TypeKind::Variant:
        // The assignment yields the target's variant, so the redirect changes the copy and leaves
        // the source as it was.
        RedirectVariant(to.As<Variant>() = from.As<Variant>(), redirect);
        break;
    case TypeKind::MethodCall: {
        MethodCall& call = to.As<MethodCall>() = from.As<MethodCall>();
        RedirectHandle(call.target, redirect);
        for (Variant& argument : call.arguments)
            RedirectVariant(argument, redirect);
        break;
    }
    default:
        type.assign(to.address, from.address);
    }
}

void Detail::NameType(TypeInfo& info, TypeKind kind, const std::type_info& cppType)
{
    info.kind = kind;
    info.cppType = &cppType;
    info.fullName = Text::Replace(Demangle(cppType), "::", ".");
    // The search for the last dot ends at the first '<', so that dots within template arguments do
    // not count: "A.B<C.D>" is shortened to "B<C.D>".
    const std::size_t lastDot = info.fullName.rfind('.', info.fullName.find('<'));
    info.name = info.fullName.substr(lastDot == std::string::npos ? 0 : lastDot + 1);
}

// Names and values are paired by position. ENGINE_ENUM produces both from the same list, with the
// names as one text such as "Miss, Good, Perfect", hence the split and the trim.
void Detail::ListEnum(TypeInfo& info, const EnumListing& listing)
{
    const std::vector<std::string> names = Text::Split(listing.names, ",");
    for (std::size_t i = 0; i < listing.values.size(); ++i)
        info.enumerators.push_back({std::string(Text::Trim(names[i])), listing.values[i]});
}

void Detail::Inherit(TypeInfo& info, const TypeInfo& base, std::ptrdiff_t baseOffset)
{
    info.base = &base;
    // The lists are replaced, not extended. A second Base call therefore overrides the first, as
    // when Describe names a base after DescribeRecord took over DescribedRoot, and a class's own
    // entries must come later.
    info.fields = base.fields;
    info.setters = base.setters;
    info.methods = base.methods;
    info.statics = base.statics;
    info.shorthandField = base.shorthandField;
    info.keyField = base.keyField;
    // Offsets count from the start of the base part. If that lies 16 bytes into the class, a field
    // at 8 moves to 24. Methods need no shift, because they receive an Object pointer and cast it.
    for (FieldInfo& field : info.fields)
        field.offset += baseOffset;
    for (SetterInfo& setter : info.setters)
        setter.offset += baseOffset;
}

// Works one way only: an int may be passed for a float, but not a float for an int.
bool Fits(VariantKind given, VariantKind wanted)
{
    return given == wanted || (given == VariantKind::Int && wanted == VariantKind::Float);
}

std::string ToString(VariantKind kind)
{
    // Indexed by the enumerator's value, so the order must match that of VariantKind.
    constexpr std::array Names{"none", "bool", "int", "float", "string", "object"};
    return Names[static_cast<int>(kind)];
}

// An empty variant gives empty text, whereas an empty handle gives "null", the same word that
// field paths use.
std::string ToString(const Variant& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, Handle<Object>>)
                return held ? "object" : "null";
            else
                return fmt::format("{}", held);
        },
        value);
}

Variant MethodCall::Invoke() const
{
    // A static method needs no target. For the others the handle is tested first, because
    // IsDestroyed is called through it.
    if (!method || (!method->isStatic && (!target || target->IsDestroyed())))
        return {};
    return method->call(target, arguments);
}

bool CallByName(SceneObject& object, std::string_view methodName,
                std::span<const Variant> arguments)
{
    bool wasCalled = false;
    for (Component* component : object.GetAll<Component>()) {
        const TypeInfo* type = Types::Of(*component);
        // The arguments take part in the search, so a method of that name with other parameters
        // counts as absent.
        const MethodInfo* method = type ? type->FindMethod(methodName, arguments) : nullptr;
        if (!method)
            continue;
        wasCalled = true;
        if (!component->IsDestroyed())
            method->call(component, arguments);
    }
    return wasCalled;
}

} // namespace Engine
