#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "framework/core/Observable.h"

namespace OrbPackage {

/// Marks the camera that draws the interface, and lets state machines change what it shows.
class MarkerUICamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MarkerUICamera>& type);

    static MarkerUICamera* Instance() { return _instance; }
    /// The marked camera, or else the one tagged "UICamera". May be null.
    static Engine::Camera* FindCamera();

    /// 0 is orthographic, anything else perspective.
    static void ChangeMode(int mode);
    static void ActiveLayerMask(int index) { ShowLayer(index, true); }
    static void DeactiveLayerMask(int index) { ShowLayer(index, false); }

    static inline Engine::Handle<Engine::Camera> cam;
    static inline OrbAction<int> OnUICamModeChange;

private:
    void OnCreated() override;
    static void ShowLayer(int index, bool shown);
    float FieldOfViewForCanvas() const;

    static inline Engine::Handle<MarkerUICamera> _instance;

    /// The field of view, in degrees, on a screen of the shape that the interface is laid out for.
    float _persSize = 71.5f;
    bool _startWithOthoMode = true;
};

/// Enlarges a background while the interface camera is in perspective.
class UIBGScale final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIBGScale>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ApplyMode(int mode);

    Engine::Handle<Engine::SceneObject> _anchor;
    float _persScale = 1;
};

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
