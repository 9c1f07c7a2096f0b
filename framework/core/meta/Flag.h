#pragma once

#include "engine/base/Handle.h"
#include "engine/content/Enum.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace OrbPackage {

struct FlagEntity {
    static void Describe(Engine::TypeBuilder<FlagEntity>& type);

    std::string key;
    int value = 0;
};

struct FlagStringEntity {
    static void Describe(Engine::TypeBuilder<FlagStringEntity>& type);

    std::string key;
    std::string value;
};

/// The holder of flags: each key at most once, in the order of first setting.
template <class Entity>
class IFlagOwner {
public:
    virtual ~IFlagOwner() = default;

    virtual std::vector<Entity>& FlagArray() = 0;
    /// After every change, so that an owner that is saved knows it must be.
    virtual void OnFlagsChanged() {}
};

/// Named values kept in an owner. A flag exists while its value is not 0, or not empty. Without an
/// owner nothing is kept.
template <class Entity>
class FlagSet {
public:
    using Owner = IFlagOwner<Entity>;
    using Value = decltype(Entity::value);

    /// The player's flags. Never null; the player record binds them with Init.
    static FlagSet* Instance();

    explicit FlagSet(Owner* owner = nullptr) : _flag(owner) {}
    void Init(Owner* owner) { _flag = owner; }
    bool IsBound() const { return _flag; }

    Value GetFlag(std::string_view flagName) const;
    void SetFlag(std::string_view flagName, Value value);
    void RemoveFlag(std::string_view flagName);

private:
    Entity* Find(std::string_view flagName) const;

    Engine::Handle<Owner> _flag;
};

using IFlag = IFlagOwner<FlagEntity>;
using Flag = FlagSet<FlagEntity>;
using IFlagString = IFlagOwner<FlagStringEntity>;
using FlagString = FlagSet<FlagStringEntity>;

/// Above and Below include equality.
enum class EnableCondition { Equal, Not, Above, Below };
ENGINE_ENUM(EnableCondition, Equal, Not, Above, Below)

/// A button whose clicks count only while a flag meets a condition.
class FlagButton : public Engine::Button {
public:
    static void Describe(Engine::TypeBuilder<FlagButton>& type);

    /// A running tutorial's flag of the same name comes before the player's.
    virtual bool ConditionCheck() const;

    std::string flagName;
    int num = 0;
    EnableCondition enableCondition = EnableCondition::Equal;
    bool disableOnTutorialState = false;

private:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace OrbPackage
