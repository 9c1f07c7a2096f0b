#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// Marks what covers a scene as it starts, for state machines to show and hide.
class MarkerStartScreenCover final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MarkerStartScreenCover>& type);

    static MarkerStartScreenCover* Instance() { return _instance; }

    /// Nothing happens in a scene without a cover.
    static void EnableCover() { ShowCover(true); }
    static void DisableCover() { ShowCover(false); }

private:
    void OnCreated() override { _instance = this; }
    void OnDisabled() override { _instance = nullptr; }
    static void ShowCover(bool shown);

    static inline Engine::Handle<MarkerStartScreenCover> _instance;

    Engine::Handle<Engine::SceneObject> _anchor;
};

} // namespace OrbPackage
