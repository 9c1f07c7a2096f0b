/*
 * Polls its keys each update and passes a press on to a button or a press trigger. Keys and
 * targets are settled once at creation. A button is clicked only if usable and not covered at its
 * centre; a trigger need only be usable.
 */
#include "framework/ui/touch/KeyToButton.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Pointers.h"

namespace OrbPackage {
namespace {

/// False for a control under a dialog.
bool IsWithinReach(const Engine::SceneObject& control)
{
    // Just the middle is tested, so something that covers only an edge does not block the key.
    const Engine::Vec2 middle = Engine::AnchoredRect::Around(&control)->ScreenBounds().Center();
    const std::vector<Engine::SceneObject*> hits = Engine::Pointers::ObjectsAt(middle);
    return !hits.empty() && hits.front()->IsInside(control);
}

} // namespace

void KeyToButton::Describe(Engine::TypeBuilder<KeyToButton>& type)
{
    type.Shorthand("_keyCode");
    type.Field("_btn", &KeyToButton::_btn);
    type.Field("_trigger", &KeyToButton::_trigger);
    type.Field("_actionType", &KeyToButton::_actionType);
    type.Field("_keyCode", &KeyToButton::_keyCode);
    type.Field("_inputCode", &KeyToButton::_inputCode);
}

std::vector<std::optional<Engine::Key>> KeyToButton::NamedKeys() const
{
    // These modes give one entry that holds a value, so FindContentProblem can fail only for
    // Input.
    if (_actionType != ActionType::Input)
        return {_keyCode};
    std::vector<std::optional<Engine::Key>> keys;
    // "Left, A" splits into "Left" and " A", hence the trim. Unknown names stay in the list as
    // empty entries for FindContentProblem to find.
    for (const std::string& name : Engine::Text::Split(_inputCode, ","))
        keys.push_back(Engine::FindKey(Engine::Text::Trim(name)));
    return keys;
}

std::string KeyToButton::FindContentProblem() const
{
    const bool areKnown = std::ranges::all_of(NamedKeys(), &std::optional<Engine::Key>::has_value);
    return areKnown ? "" : "'" + _inputCode + "' is no list of keys";
}

void KeyToButton::OnCreated()
{
    _keys = NamedKeys();
    if (!_btn)
        _btn = Owner().Get<Engine::Button>();
    if (!_trigger)
        _trigger = Owner().Get<Engine::PressTrigger>();
}

void KeyToButton::DoOnEnable()
{
    UpdatableMonobehaviour::DoOnEnable();
    _enabledFrame = Engine::Clock::FrameCount();
}

void KeyToButton::OnUpdate(float, float, float, float)
{
    // The key that opened this screen is not meant for it.
    if (Engine::Clock::FrameCount() == _enabledFrame)
        return;
    for (const std::optional<Engine::Key> key : _keys)
        if (key && Engine::Input::WasPressed(*key))
            Act();
}

void KeyToButton::Act()
{
    if (_actionType == ActionType::Button) {
        if (!_btn || !_btn->IsUsable() || !IsWithinReach(_btn->Owner()))
            return;
        _btn->Click();
    } else {
        if (!_trigger || !_trigger->IsUsable())
            return;
        _trigger->ShowPress();
        _trigger->Press();
    }
    // Reached only when the action went through. In the trigger modes the button shows a press but
    // is not clicked.
    if (_btn)
        _btn->ShowPress();
}

} // namespace OrbPackage
