#pragma once

#include "engine/anim/Animator.h"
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

/// A map that a waiting character's clips unfold and fold. The count before a climb puts it away.
class ChaMapOpener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChaMapOpener>& type);

    void OpenMap() { Show("open"); }
    void CloseMap() { Show("close"); }
    void DisableMap() { _mapObj->SetActive(false); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Show(std::string_view state);

    Engine::Handle<Engine::SceneObject> _mapObj;
    Engine::Handle<Engine::Animator> _mapAnim;
};

} // namespace OrbPackage::Climbing
