#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/machine/MachineAction.h"

#include <functional>
#include <map>

namespace OrbPackage {

/// An action that calls a registered method by name. Its short form is the call as code would write
/// it, `PMControl.CheckAndOpenTip(Fever)`; an argument may be `{var: name}`. Content in which a
/// written-out call does not fit any method fails to load.
class PMMethodAction : public Engine::MachineAction {
public:
    using DescribedRoot = PMMethodAction;
    static void Describe(Engine::TypeBuilder<PMMethodAction>& type);

    /// In a running machine: the first thing that is wrong with the call, or nothing.
    std::string ErrorCheck() const;
    std::string FindContentProblem() const override;

    /// In a running machine: whether the next call has to look its method up.
    bool NeedToUpdateCache() const;
    void ClearCache() { _cachedMethodInfo = nullptr; }
    /// Forgets what was authored, but for `actInExitState`. The action then calls nothing.
    void Reset();

protected:
    /// What a method is called on: a class, and for a method that is not static an object of it.
    struct Callee {
        const Engine::TypeInfo* type = nullptr;
        Engine::Object* object = nullptr;
    };

    virtual Callee FindCallee(const Engine::Variant& target) const;
    virtual std::string DescribeBadCallee(const Engine::Variant& target) const;
    virtual bool NeedsObject() const { return false; }
    virtual std::string FindResultProblem(Engine::VariantKind /*result*/) const { return {}; }
    virtual void TakeResult(const Engine::Variant& result);

    /// The class name, or the component.
    Engine::MachineValue _target;

private:
    struct Call {
        Engine::Variant target;
        std::string methodName;
        std::vector<Engine::Variant> arguments;
    };
    using Reader = std::function<Engine::Variant(const Engine::MachineValue&)>;

    void OnEnter() override;
    void OnUpdate() override { DoMethodCall(); }
    void OnExit() override;

    void AuthorCall(const std::string& call);
    Call ReadCall(const Reader& read) const;
    Call CurrentCall() const;
    void DoMethodCall();
    bool IsCached(const Callee& callee, const Call& call) const;
    bool DoCache(const Callee& callee, const Call& call);
    const Engine::MethodInfo* FindMethod(const Callee& callee, const Call& call) const;
    std::string FindProblem(const Call& call) const;

    Engine::MachineValue _methodName;
    std::vector<Engine::MachineValue> _parameters;
    bool _actInExitState = false;
    Engine::MachineValue _storeResult;
    bool _everyFrame = false;

    const Engine::TypeInfo* _cachedType = nullptr;
    const Engine::MethodInfo* _cachedMethodInfo = nullptr;
};

/// `PMCallStaticMethod: PMControl.GameStart`, or `{call: …, storeResult: {var: mode}}`.
class PMCallStaticMethod final : public PMMethodAction {
public:
    static void Describe(Engine::TypeBuilder<PMCallStaticMethod>& type);
};

/// Sends the event that belongs to the method's result, if any does:
/// `PMBranchStaticMethod: {call: PMControl.GetPage, events: {0: SHOP, 1: GIFTS}}`.
class PMBranchStaticMethod final : public PMMethodAction {
public:
    static void Describe(Engine::TypeBuilder<PMBranchStaticMethod>& type);

private:
    void AuthorEvents(const std::map<std::string, std::string>& eventsByResult);
    std::string FindResultProblem(Engine::VariantKind result) const override;
    void TakeResult(const Engine::Variant& result) override;

    std::vector<Engine::MachineValue> _compareTo;
    std::vector<std::string> _sendEvent;
};

/// `PMCallMethod: MedalLineControl.PauseLine` calls the scene's first component of that class, an
/// active one if there is any. `behaviour` may also be a variable that holds the component. Without
/// such a component nothing is called.
class PMCallMethod final : public PMMethodAction {
public:
    static void Describe(Engine::TypeBuilder<PMCallMethod>& type);

private:
    Callee FindCallee(const Engine::Variant& target) const override;
    std::string DescribeBadCallee(const Engine::Variant&) const override;
    bool NeedsObject() const override { return true; }
};

} // namespace OrbPackage
