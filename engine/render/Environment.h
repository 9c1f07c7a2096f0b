#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Render settings placed in a scene. The one enabled last holds, so activating another changes the
/// whole mood, and deactivating it brings the earlier one back. Its `key` is the scene's main
/// light: by convention its object is tagged "MainLight".
class Environment final : public Component, public RenderSettings {
public:
    static void Describe(TypeBuilder<Environment>& type);

    /// Null when none is enabled.
    static Environment* Latest();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
