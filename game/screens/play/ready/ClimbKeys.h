#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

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

} // namespace OrbPackage::Climbing
