#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// A pool that a waiting character's clips move about and make splash. The count before a climb
/// puts it away. Without a pool, nothing happens.
class ChaPoolOpener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChaPoolOpener>& type);

    void Move1() { MoveTo(_p1); }
    void Move2() { MoveTo(_p2); }
    void EnablePool() { Show(true); }
    void DisablePool() { Show(false); }
    void PopPool() { Play("pop"); }
    void PopPool2() { Play("pop2"); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void MoveTo(const Engine::SceneObject* place);
    void Show(bool isShown);
    void Play(std::string_view state);

    Engine::Handle<Engine::SceneObject> _targetPool;
    Engine::Handle<Engine::SceneObject> _p1;
    Engine::Handle<Engine::SceneObject> _p2;
};

} // namespace OrbPackage::Climbing
