#pragma once

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Engine {

enum class TextKind { Any, Integer, Decimal };
ENGINE_ENUM(TextKind, Any, Integer, Decimal)

/// One line of text that the player types. Editing starts with a press, and ends with Enter, the
/// back key or a press elsewhere.
class TextField final : public Control, public SelectHandler {
public:
    static void Describe(TypeBuilder<TextField>& type);

    TextField() { KeepStillWhenPressed(); }

    /// Both are raised before their authored calls.
    Event<std::string> OnChanged;
    Event<std::string> OnEditEnded;

    const std::string& Text() const { return _text; }
    /// Reports a change, as typing does.
    void SetText(const std::string& text);

private:
    void OnEnabled() override { Show(); }
    void OnDisabled() override;
    void OnFrame() override;
    void OnSelect() override;
    void OnDeselect() override;

    void Type(std::string_view typed);
    void PressKey(Key key);
    bool Accepts(std::u32string_view text) const;
    void Show();

    std::string _text;
    TextKind _kind = TextKind::Any;
    int _maxLength = 0; ///< In characters; zero for no limit.
    Handle<Label> _label;
    Handle<SceneObject> _placeholder;
    std::vector<MethodCall> _onChange;
    std::vector<MethodCall> _onEditEnd;

    bool _isEditing = false;
    std::size_t _caret = 0;
};

} // namespace Engine
