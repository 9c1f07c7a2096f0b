#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/menu/Menu.h"

namespace OrbPackage::Climbing {

/// Turns the presses of the two climbing buttons into the climber's button codes: 1 for a straight
/// step and 2 for a switch, or a song's lane. A press that the climber cannot act on is dropped.
class UIGameControl final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIGameControl>& type);

    void OnButtonUp(int num);
    /// Drives a rival by hand.
    void OnButtonUpRival(int rivalIndex, int num);
};

/// Gives a climbing button the keys of the side on which it stands: Left and F, or Right and J.
/// A key counts only while a finger could reach the button, so whatever covers it stops both.
class ClimbKeys final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ClimbKeys>& type);

private:
    void OnFrame() override;
    /// Keys that do nothing show no caps, rather than those of a side that is not the button's.
    void OnDisabled() override;

    /// The pictures of the two sides' keys.
    Engine::Handle<Engine::SceneObject> _leftHint;
    Engine::Handle<Engine::SceneObject> _rightHint;
};

/// Beside a MenuTip: lifts a climbing button above the tip and points at it. Pressing that button
/// climbs as usual, and closes the tip.
class UIFocusBtn final : public Engine::Component, public IMenuEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIFocusBtn>& type);

    void OnMenuClosing() override { _aTouchMark->SetActive(false); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnButtonTouch(int num);

    /// The button's code, and its name in the menu manager.
    int _btnIndex = 0;
    std::string _targetUIName;
    Engine::Handle<Engine::SceneObject> _aTouchMark;
    Engine::Handle<Engine::SceneObject> _uiAttachAnchor;
};

} // namespace OrbPackage::Climbing
