/*
 * Passes a button's click on to the base class only while a flag compares as asked with a number.
 * A running tutorial can veto first; then an unbound flag set or an empty name lets the click
 * through, and only after that are values compared.
 */
#include "framework/core/meta/FlagButton.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/TutorialState.h"

namespace OrbPackage {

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
    if (!Flag::Instance()->IsBound() || flagName.empty())
        return true;

    // A flag that neither side holds counts as 0, so with num 1 Below passes and Above does not.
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
