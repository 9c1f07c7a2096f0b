/*
 * Switches toggles and keeps those of one group exclusive. A click goes through SetOn, which
 * switches rivals off, stores the state, shows the marks and then reports; SetOnSilently does the
 * same without reporting. Rivals searches the scene at each call, so there is no list of members
 * to keep up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type)
{
    type.Field("allowNone", &ToggleGroup::_allowNone);
}

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.Base<Control>();
    type.Field("isOn", &Toggle::_isOn);
    type.Field("onMark", &Toggle::_onMark);
    type.Field("offMark", &Toggle::_offMark);
    type.Field("onChange", &Toggle::_onChange);
    type.Field("onChosen", &Toggle::_onChosen);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on)
{
    if (on == _isOn)
        return;
    if (on) {
        // Rivals report that they went off before this one reports that it is on. The recursion
        // ends there, since switching off touches no rivals.
        for (Toggle* rival : Rivals())
            rival->SetOn(false);
    }
    SetOnSilently(on);
    OnChanged.Raise(on);
    std::ranges::for_each(_onChange, &MethodCall::Invoke);
    if (on)
        std::ranges::for_each(_onChosen, &MethodCall::Invoke);
}

void Toggle::SetOnSilently(bool on)
{
    if (on) {
        for (Toggle* rival : Rivals())
            rival->SetOnSilently(false);
    }
    _isOn = on;
    ShowMarks();
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    const ToggleGroup* group = Owner().GetInParents<ToggleGroup>();
    // In a group that does not allow none, a click on the toggle that is on does nothing.
    if (IsUsable() && !(_isOn && group && !group->AllowsNone()))
        SetOn(!_isOn);
}

std::vector<Toggle*> Toggle::Rivals() const
{
    const ToggleGroup* group = Owner().GetInParents<ToggleGroup>();
    if (!group)
        return {};
    std::vector<Toggle*> rivals = group->Owner().GetAllInChildren<Toggle>(Inactive::Include);
    // Toggles of another group nested below this one answer to that group, so they are dropped.
    std::erase_if(rivals, [&](const Toggle* toggle) {
        return toggle == this || toggle->Owner().GetInParents<ToggleGroup>() != group;
    });
    return rivals;
}

void Toggle::ShowMarks()
{
    if (_onMark)
        _onMark->SetActive(_isOn);
    if (_offMark)
        _offMark->SetActive(!_isOn);
}

} // namespace Engine
