// References to objects, assets and methods.

#include "engine/content/ValueReader.h"

#include "engine/base/Assert.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/MethodCall.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// The object, or else the first of its components, that `accept` takes.
bool Offer(Object& object, const std::function<bool(Object&)>& accept)
{
    if (accept(object))
        return true;
    const auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    // The search stops at the first component that accepts. This matters because `accept` writes
    // its result, so a later component would overwrite the handle or the call.
    return sceneObject &&
           std::ranges::any_of(sceneObject->Components(),
                               [&](const auto& component) { return accept(*component); });
}

// Looks the method up by name and arguments, so the arguments must already be in the call. A
// failed try leaves its target behind; the next try overwrites it.
bool Bind(MethodCall& call, Object& target, std::string_view methodName)
{
    const TypeInfo* type = Types::Of(target);
    call.target = &target;
    call.method = type ? type->FindMethod(methodName, call.arguments) : nullptr;
    return call.method != nullptr;
}

} // namespace

std::string ValueReader::ReadPath(const YamlNode& node) const
{
    // A leading '#' means this reader's own file: "#Sword" read from "Items.yaml" becomes
    // "Items.yaml#Sword".
    return ReadText(node).starts_with('#') ? _path + node.text : node.text;
}

// For "Arm/Hand" this looks at any depth below `root` for an "Arm", then at any depth below that
// for a "Hand". An "Arm" without a "Hand" is no match, and the search goes on. `root` itself is
// never tested, and null means that nothing matched.
SceneObject* ValueReader::FindBelow(const YamlNode& node, SceneObject& root,
                                    std::string_view path) const
{
    const auto [name, rest] = Text::SplitOnce(path, "/");
    // Level by level, so that the nearest wins.
    for (std::vector<SceneObject*> level = root.Children(); !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> nextLevel;
        for (SceneObject* object : level) {
            std::ranges::copy(object->Children(), std::back_inserter(nextLevel));
            SceneObject* match = object->Name() != name ? nullptr
                                 : rest.empty()         ? object
                                                        : FindBelow(node, *object, rest);
            // Only matches on the same level conflict, since a match further up has returned
            // before this level is looked at.
            if (match && found)
                Fail(node,
                     fmt::format("'${}' could be {} or {}", path, found->Path(), match->Path()));
            found = match ? match : found;
        }
        if (found)
            return found;
        level = std::move(nextLevel);
    }
    return nullptr;
}

SceneObject& ValueReader::ReadObjectReference(const YamlNode& node,
                                              std::string_view reference) const
{
    // Drops the leading '$' without checking for it: "$Arm/Hand" leaves "Arm/Hand".
    const std::string_view path = reference.substr(1);
    SceneObject* found = nullptr;
    if (path == ".")
        found = _scope;
    else if (path == "..")
        found = _scope ? _scope->Parent() : nullptr;
    // Searches below the scope first, then below each ancestor, so the closest surroundings win.
    // Without a scope the loop never runs and every reference fails.
    for (SceneObject* around = _scope; around && !found; around = around->Parent()) {
        found = FindBelow(node, *around, path);
        // FindBelow skips the object it starts from. A lower ancestor is still found as a child of
        // its parent, but the topmost one has no parent and needs this test.
        if (!found && !around->Parent() && around->Name() == path)
            found = around;
    }
    if (!found)
        Fail(node, fmt::format("there is no object '{}'", reference));
    return *found;
}

void ValueReader::ReadHandle(const YamlNode& node, ValueRef handle) const
{
    ENGINE_ASSERT(handle.address && handle.type && handle.type->refer);
    // Clearing first makes a null node mean "no object", even where the field already held a value
    // copied from a base.
    handle.type->refer(handle.address, nullptr);
    if (node.IsNull())
        return;
    const auto refer = [&](Object& object) { return handle.type->refer(handle.address, &object); };
    const std::string path = ReadPath(node);
    // Offer also tries the components, so a handle to a component can be written as the name of
    // its owner.
    if (path.starts_with('$') ? Offer(ReadObjectReference(node, path), refer)
                              : Content::FindFirst(path, refer) != nullptr)
        return;
    // From here on the value is refused, and the checks only choose the message.
    if (path.starts_with('$') || Content::FindObject(path, &Content::Is<Object>))
        Fail(node, fmt::format("'{}' is no {}", path, handle.type->name));
    if (Content::IsLoading(path) && !node.text.starts_with('#'))
        Fail(node, fmt::format("'{}' is based on this file, which cannot refer back to it", path));
    Fail(node, fmt::format("there is no '{}'", path));
}

Variant ValueReader::ReadVariant(const YamlNode& node) const
{
    const std::string& text = ReadText(node);
    // Quotes keep text as text: a quoted "5" or "true" stays a string, and quoted empty text is
    // not null.
    if (node.isQuoted)
        return text;
    if (node.IsNull())
        return {};
    if (text == "true" || text == "false")
        return text == "true";
    if (text.starts_with('$'))
        return Handle<Object>(&ReadObjectReference(node, text));
    // Whole numbers go first, or 5 would become a float. Text that neither parser takes ends up as
    // a string.
    if (const auto whole = ParseInt(text))
        return *whole;
    if (const auto number = ParseFloat(text))
        return *number;
    return text;
}

MethodCall ValueReader::ReadMethodCall(const YamlNode& node) const
{
    MethodCall call;
    if (node.IsNull())
        return call;
    const auto [callee, argumentList] = Text::SplitOnce(ReadText(node), "(");
    if (argumentList.ends_with(')')) {
        // For "$Door.Open(1, fast)" this builds "[1, fast]", so YAML's own rules split and quote
        // the arguments: an int and a string.
        const std::string list =
            fmt::format("[{}]", argumentList.substr(0, argumentList.size() - 1));
        for (YamlNode argument : YamlNode::Parse(list, _fileName).children) {
            // The list was parsed as a text of its own, whose lines start at 1, so errors need the
            // real line put back.
            argument.line = node.line;
            call.arguments.push_back(ReadVariant(argument));
        }
    }

    // The last dot separates the method, because the object's part may hold dots: "$...Open" is
    // "Open" on "$..", the parent.
    const std::size_t dot = callee.rfind('.');
    const std::string_view methodName = dot == callee.npos ? callee : callee.substr(dot + 1);
    const auto bind = [&](Object& target) { return Bind(call, target, methodName); };
    if (dot == callee.npos) {
        // The scope and then each ancestor are asked, and the first object or component with a
        // fitting method takes the call.
        for (SceneObject* around = _scope; around; around = around->Parent())
            if (Offer(*around, bind))
                return call;
    } else if (callee.starts_with('$')) {
        if (Offer(ReadObjectReference(node, callee.substr(0, dot)), bind))
            return call;
    } else if (const TypeInfo* type = Types::Find(callee.substr(0, dot))) {
        // A name without '$' is a class, which gives no object to call on, so only a static method
        // will do.
        call.method = type->FindMethod(methodName, call.arguments);
        if (call.method && call.method->isStatic)
            return call;
    }
    Fail(node, fmt::format("unknown method '{}', or it takes other arguments", node.text));
}

} // namespace Engine
