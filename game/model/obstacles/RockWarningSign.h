#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// The sign of a rock that is still out of sight. A child of the rock, it waits near the top of
/// the screen and switches itself off when the rock gets there.
class RockWarningSign final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RockWarningSign>& type);

private:
    void OnLateFrame() override;

    /// From 0 at the bottom of the screen to 1.
    float _screenHeight = 0.8f;
};

} // namespace OrbPackage::Climbing
