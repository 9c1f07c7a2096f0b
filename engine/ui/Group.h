#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets pointers through its object and everything below it.
class Group final : public Component {
public:
    static void Describe(TypeBuilder<Group>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// While false, the controls below do not answer and look disabled.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointers = true;
};

/// Hides whatever its children show outside its rectangle, from pointers too. The clipped area is
/// always upright on the screen.
class Mask : public Component {
public:
    static void Describe(TypeBuilder<Mask>& type);

    Rect ScreenBounds() const;

private:
    Vec4 _inset;
};

} // namespace Engine
