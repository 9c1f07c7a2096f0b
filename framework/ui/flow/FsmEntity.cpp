/*
 * Runs a stack of state machine copies below one anchor object and passes events to the top one.
 * OnLoad starts the first machine, at once or after the start scene has loaded, through
 * PushFsmEntity. Pushing and popping both remove entries through DropTop, and currentFsm is
 * updated with every change there, so the senders read it without looking at the stack.
 */
#include "framework/ui/flow/FsmEntity.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/data/Pref.h"

namespace OrbPackage {
namespace {

constexpr std::string_view BackEvent = "BACK";

} // namespace

void FsmEntity::Describe(Engine::TypeBuilder<FsmEntity>& type)
{
    type.Field("layerNum", &FsmEntity::layerNum);
    type.Field("fsm", &FsmEntity::_fsm);
    type.Static("currentFsm", &currentFsm);
    type.Method("SendEvent", &SendEvent);
    type.Method("GoToPreviousState", &GoToPreviousState);
    type.Method("PushFsmEntity", &PushFsmEntity);
    type.Method("PopFsmEntity", &PopFsmEntity);
}

std::string FsmEntity::FindContentProblem() const
{
    return Machine() ? "" : "an FsmEntity needs a StateMachine";
}

Engine::StateMachine* FsmEntity::Machine() const
{
    // FindContentProblem relies on the same choice, so content is accepted with either an authored
    // machine or one on the owner.
    return _fsm ? _fsm.Get() : Owner().Get<Engine::StateMachine>();
}

void FsmEntity::SendEvent(std::string_view event)
{
    if (currentFsm)
        currentFsm->SendEvent(event);
}

void FsmEntity::GoToPreviousState()
{
    if (currentFsm)
        currentFsm->GoToPreviousState();
}

void FsmEntity::OnLoad()
{
    const PrefOrbPackage* settings = PrefOrbPackage::Instance();
    if (!settings || settings->startFsmName.empty())
        return;
    const std::string& startScene = settings->startSceneName;
    // An empty start scene name means that any scene will do, so the machine starts right away.
    if (startScene.empty() || startScene == Engine::Scene::Active().Name())
        StartFsm();
    else
        Engine::Scene::OnLoaded.Add(&OnSceneLoaded);
}

void FsmEntity::OnSceneLoaded(Engine::Scene* scene, Engine::SceneLoadMode)
{
    if (scene->Name() != PrefOrbPackage::Instance()->startSceneName)
        return;
    // Unsubscribes before starting, so that a later load of the start scene does not start the
    // flow again. Loads of other scenes return above and keep waiting.
    Engine::Scene::OnLoaded.Remove(&OnSceneLoaded);
    StartFsm();
}

void FsmEntity::StartFsm()
{
    PushFsmEntity(PrefOrbPackage::Instance()->startFsmName);
}

void FsmEntity::PushFsmEntity(const std::string& fsmEntityName)
{
    // The template is loaded before anything is dropped, so a name that can't be loaded leaves the
    // running stack as it was.
    const auto* original = Engine::Content::Load<FsmEntity>("Fsm/" + fsmEntityName);
    if (!original)
        return;
    // The copies are made as children of the anchor. Without one, entries left in the stack are
    // forgotten rather than destroyed, and a new anchor is made.
    if (!_fsmAnchor) {
        fsmStack.clear();
        _fsmAnchor = Engine::SceneObject::Create("[FsmObject]");
        _fsmAnchor->KeepAcrossScenes();
    }
    // Layers therefore rise strictly from bottom to top. With layers 0, 1, 2 running, pushing a
    // layer 1 drops 2 and then 1, stops at 0, and leaves 0, 1.
    while (!fsmStack.empty() && fsmStack.back()->layerNum >= original->layerNum)
        DropTop();
    fsmStack.push_back(original->InstaceFsmObj(_fsmAnchor));
    currentFsm = fsmStack.back()->Machine();
}

void FsmEntity::PopFsmEntity(const std::string& eventName)
{
    if (fsmStack.empty())
        return;
    // Dropping first makes the machine below current, so it receives what follows. If the last
    // machine was dropped, currentFsm is null and both SendEvent and GoToPreviousState do nothing.
    DropTop();
    if (!eventName.empty())
        SendEvent(eventName);
    else if (currentFsm && currentFsm->HasTransition(BackEvent))
        SendEvent(BackEvent);
    else
        GoToPreviousState();
}

void FsmEntity::DropTop()
{
    fsmStack.back()->DestroyFsmObj();
    fsmStack.pop_back();
    currentFsm = fsmStack.empty() ? nullptr : fsmStack.back()->Machine();
}

FsmEntity* FsmEntity::InstaceFsmObj(Engine::SceneObject* parent) const
{
    FsmEntity* copy = Engine::Instantiate(this, parent);
    copy->Owner().SetName(Owner().Name());
    return copy;
}

void MenuOptFsmBack::Describe(Engine::TypeBuilder<MenuOptFsmBack>& type)
{
    type.Shorthand("eventName");
    type.Field("eventName", &MenuOptFsmBack::_eventName);
}

void MenuOptFsmBack::OnBackEvent()
{
    FsmEntity::SendEvent(_eventName);
}

void MenuOptFsmStateBack::OnBackEvent()
{
    FsmEntity::GoToPreviousState();
}

void OnButtonFsmEvent::Describe(Engine::TypeBuilder<OnButtonFsmEvent>& type)
{
    type.Shorthand("eventName");
    type.Field("eventName", &OnButtonFsmEvent::_eventName);
}

void OnButtonFsmEvent::ButtonAct()
{
    FsmEntity::SendEvent(_eventName);
}

void OnButtonFsmStateBack::ButtonAct()
{
    FsmEntity::GoToPreviousState();
}

} // namespace OrbPackage
