#include "framework/ui/menu/TutorialSteps.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

void SetAllActive(const std::vector<Engine::Handle<Engine::SceneObject>>& objects, bool active)
{
    for (Engine::SceneObject* object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

void TutorialAction::Describe(Engine::TypeBuilder<TutorialAction>& type)
{
    type.Base<Engine::Component>();
    type.Field("chainToNext", &TutorialAction::chainToNext);
}

void MenuOptTutoAction::Describe(Engine::TypeBuilder<MenuOptTutoAction>& type)
{
    type.Field("endFsmCode", &MenuOptTutoAction::endFsmCode);
    type.Field("disableOnStart", &MenuOptTutoAction::disableOnStart);
    type.Field("disableOnEnd", &MenuOptTutoAction::disableOnEnd);
}

void MenuOptTutoAction::OnEnabled()
{
    TutorialManager::Instance()->tutorialStep = this;
    _actions.clear();
    for (TutorialAction* action : Owner().GetAll<TutorialAction>())
        _actions.push_back(action);
    _index = 0;
    _isNotCompleteAction = false;
    SetAllActive(disableOnStart, false);
    if (!_actions.empty())
        NextTutorial();
}

void MenuOptTutoAction::OnDisabled()
{
    TutorialManager* tutorials = TutorialManager::Instance();
    if (tutorials->tutorialStep.Get() == this)
        tutorials->tutorialStep = nullptr;
}

void MenuOptTutoAction::NextTutorial()
{
    if (_isNotCompleteAction)
        return;
    if (_index < _actions.size()) {
        _isNotCompleteAction = true;
        _actions[_index]->Next([self = Engine::Handle<MenuOptTutoAction>(this)](bool isDone) {
            if (self)
                self->OnActionEnd(isDone);
        });
        return;
    }
    for (TutorialAction* action : _actions)
        if (action)
            action->Close();
    SetAllActive(disableOnEnd, false);
    if (TutorialManager::Instance()->IsInTutorial() && TutorialEntity::currentFsm)
        TutorialEntity::currentFsm->SendEvent(endFsmCode);
}

void MenuOptTutoAction::OnActionEnd(bool isDone)
{
    _isNotCompleteAction = false;
    if (!isDone)
        return;
    const bool chains = _actions[_index] && _actions[_index]->chainToNext;
    ++_index;
    if (chains)
        NextTutorial();
}

void TuaAttachTransform::Describe(Engine::TypeBuilder<TuaAttachTransform>& type)
{
    type.Field("uiName", &TuaAttachTransform::_uiName);
    type.Field("newParent", &TuaAttachTransform::_newParent);
    type.Field("beforeRefreshParent", &TuaAttachTransform::_beforeRefreshParent);
}

void TuaAttachTransform::Next(std::function<void(bool)> endCallback)
{
    if (MenuManager* menus = MenuManager::Instance()) {
        _isMoved = true;
        menus->ReparentTo(_uiName, _newParent, _beforeRefreshParent);
    }
    endCallback(true);
}

void TuaAttachTransform::Close()
{
    if (MenuManager* menus = MenuManager::Instance(); menus && std::exchange(_isMoved, false))
        menus->ReparentToOrigin(_uiName);
}

} // namespace OrbPackage
