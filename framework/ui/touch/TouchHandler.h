#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "framework/core/OrbAction.h"

#include <optional>

namespace OrbPackage {

/// Follows one finger that went down away from the interface, and reports taps on colliders.
/// Positions are world points of the interface camera.
class TouchHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TouchHandler>& type);

    static TouchHandler* Instance() { return _instance; }

    /// Reports the object that the main camera sees at that screen point, if any.
    static void SendTouchEvent(Engine::Vec2 screenPoint);

    static inline OrbAction<Engine::Vec2> OnTouchBegin;
    static inline OrbAction<Engine::Vec2> OnTouchMove;
    /// Also for a finger that was cancelled.
    static inline OrbAction<Engine::Vec2> OnTouchEnd;
    static inline OrbAction<Engine::SceneObject*> OnTouchGameObject;

    /// Also follows fingers that go down on the interface, unless on an element with this tag.
    bool touchOverUI = false;
    std::string touchExceptTag;

private:
    void OnCreated() override { _instance = this; }
    void OnDisabled() override { _finger.reset(); }
    void OnFrame() override;

    void Press(const Engine::Input::FingerEvent& event);
    void Release(const Engine::Input::FingerEvent& event);

    static inline Engine::Handle<TouchHandler> _instance;

    std::optional<int> _finger;
    bool _objTouchStart = false;
    Engine::Vec2 _touchStartPos;
};

} // namespace OrbPackage
