/*
 * Keeps named values in a vector that the bound owner supplies, and lets a button test one of them
 * before it accepts a click. Reads and writes both locate an entry through Find, and each change
 * that reaches the vector ends in OnFlagsChanged. Default values are not stored, so a cleared flag
 * and one that was never set read alike.
 */
#include "framework/core/meta/Flag.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/menu/TutorialManager.h"

namespace OrbPackage {

void FlagEntity::Describe(Engine::TypeBuilder<FlagEntity>& type)
{
    type.Field("key", &FlagEntity::key);
    type.Field("value", &FlagEntity::value);
}

void FlagStringEntity::Describe(Engine::TypeBuilder<FlagStringEntity>& type)
{
    type.Field("key", &FlagStringEntity::key);
    type.Field("value", &FlagStringEntity::value);
}

template <class Entity>
FlagSet<Entity>* FlagSet<Entity>::Instance()
{
    static FlagSet instance;
    return &instance;
}

template <class Entity>
auto FlagSet<Entity>::GetFlag(std::string_view flagName) const -> Value
{
    const Entity* entry = Find(flagName);
    return entry ? entry->value : Value{};
}

template <class Entity>
void FlagSet<Entity>::SetFlag(std::string_view flagName, Value value)
{
    // With "a" stored as 3, setting it to 0 erases the entry, and GetFlag("a") then falls back to
    // 0.
    if (value == Value{}) {
        RemoveFlag(flagName);
        return;
    }
    if (!_flag)
        return;
    if (Entity* entry = Find(flagName))
        entry->value = std::move(value);
    else
        _flag->FlagArray().push_back({std::string(flagName), std::move(value)});
    _flag->OnFlagsChanged();
}

template <class Entity>
void FlagSet<Entity>::RemoveFlag(std::string_view flagName)
{
    if (const Entity* entry = Find(flagName)) {
        std::vector<Entity>& entries = _flag->FlagArray();
        // Find gives a pointer into the vector, so its distance from data() is the index to erase.
        // The entry must not be used after this.
        entries.erase(entries.begin() + (entry - entries.data()));
        _flag->OnFlagsChanged();
    }
}

// A linear search that gives null without an owner. The pointer leads into the owner's vector and
// lasts only until entries are added or removed.
template <class Entity>
Entity* FlagSet<Entity>::Find(std::string_view flagName) const
{
    if (_flag)
        for (Entity& entry : _flag->FlagArray())
            if (entry.key == flagName)
                return &entry;
    return nullptr;
}

// The member templates are defined in this source, so an entity type needs its own line here
// before other sources can link against its set.
template class FlagSet<FlagEntity>;
template class FlagSet<FlagStringEntity>;

void FlagButton::Describe(Engine::TypeBuilder<FlagButton>& type)
{
    type.Base<Engine::Button>();
    type.Field("flagName", &FlagButton::flagName);
    type.Field("num", &FlagButton::num);
    type.Field("enableCondition", &FlagButton::enableCondition);
    type.Field("disableOnTutorialState", &FlagButton::disableOnTutorialState);
}

bool FlagButton::ConditionCheck() const
{
    if (disableOnTutorialState && TutorialState::IsInTutorial())
        return false;
    // This comes before the tutorial's flags are asked, so an unbound set passes the click
    // whatever they hold.
    if (!Flag::Instance()->IsBound() || flagName.empty())
        return true;

    const int value =
        TutorialState::TryGetFlag(flagName).value_or(Flag::Instance()->GetFlag(flagName));
    switch (enableCondition) {
    case EnableCondition::Equal:
        return value == num;
    case EnableCondition::Not:
        return value != num;
    case EnableCondition::Above:
        return value >= num;
    case EnableCondition::Below:
        return value <= num;
    }
    return false;
}

void FlagButton::OnPointerClick(const Engine::PointerEvent& event)
{
    if (ConditionCheck())
        Button::OnPointerClick(event);
}

} // namespace OrbPackage
