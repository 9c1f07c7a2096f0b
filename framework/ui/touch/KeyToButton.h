#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// Lets a key stand in for a finger on a control, while a finger could use that control.
/// `KeyToButton: Enter`, or `{_actionType: Input, _inputCode: "Left, A"}`.
class KeyToButton final : public UpdatableMonobehaviour {
public:
    /// A click by `_keyCode`, a press by `_keyCode`, or a press by any key of `_inputCode`.
    enum class ActionType { Button, PointDown, Input };

    static void Describe(Engine::TypeBuilder<KeyToButton>& type);

    std::string FindContentProblem() const override;

private:
    void OnCreated() override;
    void DoOnEnable() override;
    void OnUpdate(float, float, float, float) override;
    std::vector<std::optional<Engine::Key>> NamedKeys() const;
    void Act();

    /// Unless authored, those on this object.
    Engine::Handle<Engine::Button> _btn;
    Engine::Handle<Engine::PressTrigger> _trigger;
    ActionType _actionType = ActionType::Button;
    Engine::Key _keyCode = Engine::Key::None;
    std::string _inputCode;

    std::vector<std::optional<Engine::Key>> _keys;
    std::int64_t _enabledFrame = 0;
};

ENGINE_ENUM(KeyToButton::ActionType, Button, PointDown, Input)

} // namespace OrbPackage
