#pragma once

#include "engine/machine/StateMachine.h"
#include "engine/scene/Scene.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/widgets/OnButtonAction.h"

namespace OrbPackage {

/// One of the state machines that drive the flow between screens and scenes; its template is
/// "Fsm/<name>". The running ones form a stack that outlives scenes, and events go to the top one.
class FsmEntity final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FsmEntity>& type);

    /// To the current machine; nothing when there is none.
    static void SendEvent(std::string_view event);
    static void GoToPreviousState();

    /// Start-up hook: starts the first machine, once the start scene is there.
    static void OnLoad();
    static void StartFsm();

    /// Replaces every machine of the same or a higher layer.
    static void PushFsmEntity(const std::string& fsmEntityName);
    /// The machine below gets the event. Without one it gets "BACK" if its state listens for that,
    /// and otherwise returns to its previous state.
    static void PopFsmEntity(const std::string& eventName);

    /// On a template: makes a running copy.
    FsmEntity* InstaceFsmObj(Engine::SceneObject* parent) const;
    void DestroyFsmObj() { Owner().Destroy(); }

    std::string FindContentProblem() const override;

    static inline Engine::Handle<Engine::StateMachine> currentFsm;
    /// The current machine is the last.
    static inline std::vector<Engine::Handle<FsmEntity>> fsmStack;

    int layerNum = 0;

private:
    static void OnSceneLoaded(Engine::Scene* scene, Engine::SceneLoadMode mode);
    static void DropTop();
    /// The authored machine, or else the one beside this component.
    Engine::StateMachine* Machine() const;

    static inline Engine::Handle<Engine::SceneObject> _fsmAnchor;

    Engine::Handle<Engine::StateMachine> _fsm;
};

// Components through which a button, or the back key of a screen whose back control is
// InvokeBackEvent, moves the current state machine.

/// `MenuOptFsmBack:` sends "BACK", and `MenuOptFsmBack: EXIT` that event.
class MenuOptFsmBack final : public Engine::Component, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuOptFsmBack>& type);
    void OnBackEvent() override;

private:
    std::string _eventName = "BACK";
};

class MenuOptFsmStateBack final : public Engine::Component, public IMenuManagerEventHandler {
public:
    void OnBackEvent() override;
};

/// `OnButtonFsmEvent: SELECT`
class OnButtonFsmEvent final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonFsmEvent>& type);
    void ButtonAct() override;

private:
    std::string _eventName;
};

class OnButtonFsmStateBack final : public OnButtonAction {
public:
    void ButtonAct() override;
};

} // namespace OrbPackage
