/*
 * Calls a method by name through the engine's type descriptions, with arguments read from machine
 * values. DoMethodCall reads the call, finds the callee, refreshes the cached method if needed,
 * invokes it and gives the result to TakeResult. The derived actions replace single steps:
 * PMCallMethod's FindCallee also supplies an object, and PMBranchStaticMethod's TakeResult sends
 * an event. FindProblem repeats the lookup without calling, and serves the run-time report,
 * ErrorCheck and the content check alike.
 */
#include "framework/ui/flow/PMMethodAction.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/ValueReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace OrbPackage {
namespace {

using Engine::MachineValue;
using Engine::MethodInfo;
using Engine::Variant;
using Engine::VariantKind;

bool IsBlank(const Variant& value)
{
    // A target may be a name or an object, so it is blank only when it gives neither text nor an
    // object.
    return Engine::VariantAs<std::string>(value).empty() &&
           !Engine::VariantAs<Engine::Object*>(value);
}

std::string FindArgumentProblem(const MethodInfo& method, std::span<const Variant> arguments)
{
    // The count is compared first, which keeps the index into the parameters below in range.
    // Messages count from 1, so arguments[0] is "Parameter 1".
    if (arguments.size() != method.parameters.size())
        return fmt::format("Parameter count does not match method.\nMethod has {} parameters.\n"
                           "You specified {} paramaters.",
                           method.parameters.size(), arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (const VariantKind given = KindOf(arguments[i]); !Fits(given, method.parameters[i]))
            return fmt::format("Parameters do not match method signature.\nParameter {} ({}) "
                               "should be of type: {}",
                               i + 1, ToString(given), ToString(method.parameters[i]));
    return {};
}

Engine::Component* FindComponentOf(const Engine::TypeInfo& type)
{
    // Two passes make an active component win over an inactive one, wherever they stand in the
    // search. A component of a derived type matches as well.
    for (Engine::Inactive inactive : {Engine::Inactive::Skip, Engine::Inactive::Include})
        for (Engine::Component* component : Engine::FindComponents<Engine::Component>(inactive))
            if (const Engine::TypeInfo* own = Engine::Types::Of(*component); own && own->IsA(type))
                return component;
    return nullptr;
}

} // namespace

void PMMethodAction::Describe(Engine::TypeBuilder<PMMethodAction>& type)
{
    type.Base<MachineAction>();
    type.Shorthand("call");
    type.Setter("call", &PMMethodAction::AuthorCall);
    type.Field("methodName", &PMMethodAction::_methodName);
    type.Field("parameters", &PMMethodAction::_parameters);
    type.Field("actInExitState", &PMMethodAction::_actInExitState);
    type.Field("storeResult", &PMMethodAction::_storeResult);
    type.Field("everyFrame", &PMMethodAction::_everyFrame);
}

// Splits the short form. `Menu.Open(a, 2)` gives the callee `Menu.Open` and the rest `a, 2)`; the
// target becomes `Menu`, the method `Open`, and the arguments are read from `[a, 2]`. The last dot
// separates, so a class name may contain dots itself.
void PMMethodAction::AuthorCall(const std::string& call)
{
    const auto [callee, argumentList] = Engine::Text::SplitOnce(call, "(");
    const std::size_t dot = callee.rfind('.');
    // A callee shorter than the call means that a bracket was opened, and then the call has to end
    // with the closing one.
    if (dot == callee.npos || (callee.size() < call.size() && !call.ends_with(')')))
        throw std::runtime_error("expected Class.Method or Class.Method(arguments)");
    _target = {std::string(callee.substr(0, dot)), {}};
    _methodName = {std::string(callee.substr(dot + 1)), {}};

    // Cuts off the closing bracket. With no argument text, size() - 1 wraps round to the largest
    // value, substr takes all of nothing, and the list is `[]`. In square brackets the text is a
    // YAML sequence, so a quoted argument may contain commas.
    const std::string list = fmt::format("[{}]", argumentList.substr(0, argumentList.size() - 1));
    Engine::ValueReader(call, {}).Read(Engine::YamlNode::Parse(list, call),
                                       {&_parameters, &Engine::TypeOf<decltype(_parameters)>()});
}

void PMMethodAction::OnEnter()
{
    if (!_actInExitState)
        DoMethodCall();
    if (!_everyFrame)
        Finish();
}

void PMMethodAction::OnExit()
{
    if (_actInExitState)
        DoMethodCall();
}

// The reader decides where values come from: CurrentCall passes one that asks the running machine,
// FindContentProblem one that takes the authored values.
PMMethodAction::Call PMMethodAction::ReadCall(const Reader& read) const
{
    Call call{read(_target), Engine::VariantAs<std::string>(read(_methodName)), {}};
    std::ranges::transform(_parameters, std::back_inserter(call.arguments), read);
    return call;
}

PMMethodAction::Call PMMethodAction::CurrentCall() const
{
    return ReadCall([this](const MachineValue& value) { return value.Get(Machine()); });
}

void PMMethodAction::DoMethodCall()
{
    const Call call = CurrentCall();
    // A blank target counts as nothing to do and ends without a report, while a method that can't
    // be found is reported below.
    if (IsBlank(call.target))
        return Finish();
    const Callee callee = FindCallee(call.target);
    if (!DoCache(callee, call)) {
        Engine::Content::ReportMissing("method", call.methodName + ": " + FindProblem(call));
        return Finish();
    }
    // The type can be known while no object of it was found. An action that needs an object then
    // ends quietly, even if the method is static.
    if (NeedsObject() && !callee.object)
        return Finish();
    TakeResult(_cachedMethodInfo->call(callee.object, call.arguments));
}

void PMMethodAction::Reset()
{
    _target = _methodName = _storeResult = {};
    _parameters.clear();
    _everyFrame = false;
    ClearCache();
}

bool PMMethodAction::NeedToUpdateCache() const
{
    const Call call = CurrentCall();
    return !IsCached(FindCallee(call.target), call);
}

bool PMMethodAction::IsCached(const Callee& callee, const Call& call) const
{
    // The argument check matters because values may change kind between calls, which can call for
    // another overload. The object is not compared: objects of one type share the method. A failed
    // lookup leaves null, which never counts as cached, so the next call searches again.
    return _cachedMethodInfo && _cachedType == callee.type &&
           _cachedMethodInfo->name == call.methodName && _cachedMethodInfo->Accepts(call.arguments);
}

bool PMMethodAction::DoCache(const Callee& callee, const Call& call)
{
    if (!IsCached(callee, call)) {
        _cachedType = callee.type;
        _cachedMethodInfo = FindMethod(callee, call);
    }
    return _cachedMethodInfo != nullptr;
}

const MethodInfo* PMMethodAction::FindMethod(const Callee& callee, const Call& call) const
{
    const MethodInfo* method =
        callee.type ? callee.type->FindMethod(call.methodName, call.arguments) : nullptr;
    // An instance method is accepted only for actions that supply an object; for the others it
    // counts as not found.
    return method && (method->isStatic || NeedsObject()) ? method : nullptr;
}

PMMethodAction::Callee PMMethodAction::FindCallee(const Variant& target) const
{
    // Only the type is filled in, so the object stays null, as a static call expects.
    return {Engine::Types::Find(Engine::VariantAs<std::string>(target))};
}

std::string PMMethodAction::DescribeBadCallee(const Variant& target) const
{
    return fmt::format("Class is invalid: {}\n", Engine::ToString(target));
}

void PMMethodAction::TakeResult(const Variant& result)
{
    _storeResult.Set(Machine(), result);
}

// Returns the first problem found, or empty text. The order goes from the class to the method and
// its result, and only when no method fits does it look for the reason.
std::string PMMethodAction::FindProblem(const Call& call) const
{
    const Callee callee = FindCallee(call.target);
    if (!callee.type)
        return DescribeBadCallee(call.target);

    if (const MethodInfo* method = FindMethod(callee, call)) {
        if (method->result == VariantKind::None && !_storeResult.variable.empty())
            return "Method does not have return.\nSpecify 'none' in Store Result.";
        return FindResultProblem(method->result);
    }
    // A method of the right name that refuses the arguments gives the more exact message. One that
    // accepts them but was turned down by FindMethod, such as an instance method in a static call,
    // falls through to the general message.
    for (const MethodInfo& namesake : callee.type->methods)
        if (namesake.name == call.methodName && !namesake.Accepts(call.arguments))
            return FindArgumentProblem(namesake, call.arguments);
    return fmt::format("Invalid Method Name or Parameters: {}\n", call.methodName);
}

std::string PMMethodAction::ErrorCheck() const
{
    const Call call = CurrentCall();
    // Has to come first, since the line below dereferences the method it looks up.
    if (std::string problem = FindProblem(call); !problem.empty())
        return problem;
    const VariantKind result = FindMethod(FindCallee(call.target), call)->result;
    if (!_storeResult.variable.empty() && KindOf(_storeResult.Get(Machine())) != result)
        return "Store Result is of the wrong type.\nIt should be of type: " + ToString(result);
    return {};
}

std::string PMMethodAction::FindContentProblem() const
{
    bool usesVariables = false;
    // Authored content is checked without a running machine. The reader also notes whether any
    // value names a variable; what that holds is known only at run time, so such a call passes
    // here unchecked, as does one with a blank target.
    const Call call = ReadCall([&](const MachineValue& value) {
        usesVariables |= !value.variable.empty();
        return value.value;
    });
    return usesVariables || IsBlank(call.target) ? "" : FindProblem(call);
}

void PMCallStaticMethod::Describe(Engine::TypeBuilder<PMCallStaticMethod>& type)
{
    type.Field("className", &PMCallStaticMethod::_target);
}

void PMBranchStaticMethod::Describe(Engine::TypeBuilder<PMBranchStaticMethod>& type)
{
    type.Field("className", &PMBranchStaticMethod::_target);
    type.Field("compareTo", &PMBranchStaticMethod::_compareTo);
    type.Field("sendEvent", &PMBranchStaticMethod::_sendEvent);
    type.Setter("events", &PMBranchStaticMethod::AuthorEvents);
}

void PMBranchStaticMethod::AuthorEvents(const std::map<std::string, std::string>& eventsByResult)
{
    // `{0: FAIL, 1: OK}` becomes _compareTo [0, 1] and _sendEvent [FAIL, OK]. Both lists grow
    // together, which keeps each value and its event at the same index.
    for (const auto& [result, event] : eventsByResult) {
        const std::optional<int> number = Engine::ParseInt(result);
        if (!number)
            throw std::runtime_error(fmt::format("'{}' is no whole number", result));
        _compareTo.push_back({*number, {}});
        _sendEvent.push_back(event);
    }
}

std::string PMBranchStaticMethod::FindResultProblem(VariantKind result) const
{
    // Bool is let through too, because TakeResult compares both sides as int.
    if (result != VariantKind::Int && result != VariantKind::Bool)
        return "a branch needs a method that gives a whole number";
    return _compareTo.size() == _sendEvent.size() ? "" : "each value needs one event";
}

void PMBranchStaticMethod::TakeResult(const Variant& result)
{
    // The first equal value wins and later duplicates are not reached. If none is equal, no event
    // is sent.
    for (std::size_t i = 0; i < std::min(_compareTo.size(), _sendEvent.size()); ++i)
        if (Engine::VariantAs<int>(_compareTo[i].Get(Machine())) == Engine::VariantAs<int>(result))
            return SendEvent(_sendEvent[i]);
}

void PMCallMethod::Describe(Engine::TypeBuilder<PMCallMethod>& type)
{
    type.Field("behaviour", &PMCallMethod::_target);
}

PMMethodAction::Callee PMCallMethod::FindCallee(const Variant& target) const
{
    // A target that holds an object uses that object's own type. Otherwise the text is taken as a
    // class name and the scene is searched for a component of it on each call. The type is
    // returned even when no component is found, so the method can still be checked.
    if (auto* object = Engine::VariantAs<Engine::Object*>(target))
        return {Engine::Types::Of(*object), object};
    const Engine::TypeInfo* type = PMMethodAction::FindCallee(target).type;
    return {type, type ? FindComponentOf(*type) : nullptr};
}

std::string PMCallMethod::DescribeBadCallee(const Variant&) const
{
    return "Behaviour is invalid!\n";
}

} // namespace OrbPackage
