/*
 * Runs the steps of a tutorial card one at a time and carries out what each step does. On being
 * enabled, the runner makes itself the tutorial manager's current step, gathers the actions on its
 * own object and starts the first. An action works in Next and reports through the callback it
 * receives; all but the delay do so before Next returns. After the last action, a further call
 * closes them all, disables the end objects and sends the end code to the tutorial machine. Steps
 * that need an element look it up by name through the menu manager, and still report done when it
 * is missing, so the card can go on.
 */
#include "framework/ui/menu/TutorialSteps.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizedComponent.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/tabs/TabSelect.h"
#include "framework/ui/widgets/MarkerUICamera.h"

namespace OrbPackage {
namespace {

void SetAllActive(const std::vector<Engine::Handle<Engine::SceneObject>>& objects, bool active)
{
    for (Engine::SceneObject* object : objects)
        if (object)
            object->SetActive(active);
}

/// The named element of the main screens, when a menu manager knows it.
Engine::SceneObject* FindNamedUI(const std::string& name)
{
    MenuManager* menus = MenuManager::Instance();
    return menus ? menus->GetNamedUI(name).ui.Get() : nullptr;
}

/// The named element's own rectangle, when it has one.
Engine::AnchoredRect* FindNamedRect(const std::string& name)
{
    const Engine::SceneObject* ui = FindNamedUI(name);
    return ui ? Engine::AnchoredRect::Of(*ui) : nullptr;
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

namespace {

void AddOnce(std::vector<const Engine::SceneObject*>& list, const Engine::SceneObject& object)
{
    // Compared by address, so two labels with the same name both stay in the list, in the order
    // they were found.
    if (std::ranges::find(list, &object) == list.end())
        list.push_back(&object);
}

bool IsLocalized(const Engine::SceneObject& object)
{
    return object.Get<LocalizedComponent>() != nullptr;
}

} // namespace

// Two passes: first the labels that message steps write, then every label in the subtree. With A
// localised only, B written only, C both and D neither, the list gains C in the first pass and D
// in the second.
void MenuOptTutoAction::CheckLocalizeOptCorrect(
    std::vector<const Engine::SceneObject*>& errorList) const
{
    std::vector<const Engine::SceneObject*> written;
    for (const TuaQuillTextMessage* message : Owner().GetAll<TuaQuillTextMessage>()) {
        if (const Engine::Label* label = message->Text()) {
            written.push_back(&label->Owner());
            if (IsLocalized(label->Owner()))
                AddOnce(errorList, label->Owner());
        }
    }
    CheckTextHasNoLocalize(errorList, written, Owner());
}

void MenuOptTutoAction::CheckTextHasNoLocalize(
    std::vector<const Engine::SceneObject*>& errorList,
    const std::vector<const Engine::SceneObject*>& localizeNoNeed, const Engine::SceneObject& trans)
{
    // Inactive children count too, since a label hidden now may be shown by a later step.
    for (const Engine::Label* label :
         trans.GetAllInChildren<Engine::Label>(Engine::Inactive::Include))
        if (!IsLocalized(label->Owner()) &&
            std::ranges::count(localizeNoNeed, &label->Owner()) == 0)
            AddOnce(errorList, label->Owner());
}

void MenuOptTutoAction::RemoveAllTutoAction()
{
    for (TutorialAction* action : Owner().GetAll<TutorialAction>())
        action->Destroy();
    _actions.clear();
    disableOnStart.clear();
    disableOnEnd.clear();
}

std::string MenuOptTutoAction::FindContentProblem() const
{
    std::vector<const Engine::SceneObject*> errorList;
    CheckLocalizeOptCorrect(errorList);
    // An empty string means no problem; otherwise only the first label found is reported, even
    // when the list holds more.
    if (errorList.empty())
        return "";
    return "the step's label '" + errorList.front()->Name() +
           "' needs a text key, either from a localiser or from one TuaQuillTextMessage";
}

// Starts the run afresh each time the card is shown: the actions are gathered again, the index
// returns to 0 and the running mark is cleared. The runner registers before its first action
// starts, so that action already finds it as the current step.
void MenuOptTutoAction::OnEnabled()
{
    TutorialManager::Instance()->tutorialStep = this;
    _actions.clear();
    for (TutorialAction* action : Owner().GetAll<TutorialAction>())
        _actions.push_back(action);
    _index = 0;
    _isNotCompleteAction = false;
    SetAllActive(disableOnStart, false);
    // With no actions, nothing happens on enabling; the first Next from outside then goes straight
    // to the ending.
    if (!_actions.empty())
        NextTutorial();
}

void MenuOptTutoAction::OnDisabled()
{
    TutorialManager* tutorials = TutorialManager::Instance();
    // Another card may have registered itself before this one is disabled, and its registration
    // must stay.
    if (tutorials->tutorialStep.Get() == this)
        tutorials->tutorialStep = nullptr;
}

void MenuOptTutoAction::NextTutorial()
{
    if (_isNotCompleteAction)
        return;
    if (_index < _actions.size()) {
        ENGINE_ASSERT(_actions[_index]);
        // Must be set before the call: most actions call back inside Next, and OnActionEnd clears
        // the mark there. Set afterwards, it would stay on and block each later Next.
        _isNotCompleteAction = true;
        // A delay can call back after the runner is gone, so the callback holds a handle and
        // checks it instead of keeping a bare pointer.
        _actions[_index]->Next([self = Engine::Handle<MenuOptTutoAction>(this)](bool isDone) {
            if (self)
                self->OnActionEnd(isDone);
        });
        return;
    }
    // Reached once the index equals the number of actions. Handles whose action has since been
    // destroyed are skipped. The end event goes last, so the steps are undone and the objects
    // disabled before the machine reacts.
    for (TutorialAction* action : _actions)
        if (action)
            action->Close();
    SetAllActive(disableOnEnd, false);
    if (TutorialManager::Instance()->IsInTutorial() && TutorialEntity::currentFsm)
        TutorialEntity::currentFsm->SendEvent(endFsmCode);
}

void MenuOptTutoAction::OnActionEnd(bool isDone)
{
    // Cleared before any chaining, because NextTutorial returns at once while it is set. When the
    // action reports false, the index stays and the next call runs the same action again.
    _isNotCompleteAction = false;
    if (!isDone)
        return;
    // Only the running action ends, and it is the one at the index.
    ENGINE_ASSERT(_index < _actions.size());
    // Read before the index moves on; an action that has destroyed itself counts as not chaining.
    // With A chaining and B and C not, enabling runs A and B, one Next runs C, and another ends
    // the run. If C chained too, the ending would follow C at once.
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
    // The exchange makes a second Close harmless, as when the runner closes the step and the card
    // is then disabled. Without a menu manager the mark is left as it was.
    if (MenuManager* menus = MenuManager::Instance(); menus && std::exchange(_isMoved, false))
        menus->ReparentToOrigin(_uiName);
}

void TuaAddCredit::Describe(Engine::TypeBuilder<TuaAddCredit>& type)
{
    type.Field("addCredit", &TuaAddCredit::_addCredit);
}

std::string TuaAddCredit::PaidFlag() const
{
    // Tutorial "Shop" on object "Step2" gives "credit-Shop-Step2". Renaming the object or the
    // tutorial therefore makes a new flag that has not been paid, and two credit steps on one
    // object share a flag, so only the first pays.
    return "credit-" + TutorialManager::Instance()->TutorialName() + "-" + Owner().Name();
}

void TuaAddCredit::Next(std::function<void(bool)> endCallback)
{
    Flag* flags = Flag::Instance();
    Wallet* wallet = Wallet::Instance();
    // While the flags are unbound, nothing is paid or marked, so a later run can still pay.
    if (flags->IsBound() && !flags->GetFlag(PaidFlag())) {
        // Each cost is tested on its own, and one that fails the test gets its full amount added.
        // The flag is set afterwards even when no cost needed adding.
        for (const Cost& cost : _addCredit)
            if (!wallet->IsExistCredit({cost}))
                wallet->AddCredit(cost._type, cost._cost);
        flags->SetFlag(PaidFlag(), 1);
    }
    endCallback(true);
}

void TuaClickNamedBtn::Describe(Engine::TypeBuilder<TuaClickNamedBtn>& type)
{
    type.Shorthand("btnName");
    type.Field("btnName", &TuaClickNamedBtn::_btnName);
}

void TuaClickNamedBtn::Next(std::function<void(bool)> endCallback)
{
    if (MenuManager* menus = MenuManager::Instance())
        menus->ClickNamedButton(_btnName);
    endCallback(true);
}

void TuaDelay::Describe(Engine::TypeBuilder<TuaDelay>& type)
{
    type.Shorthand("waitTime");
    type.Field("waitTime", &TuaDelay::_waitTime);
}

void TuaDelay::Next(std::function<void(bool)> endCallback)
{
    // Kept until the wait is over; the runner stays marked as busy meanwhile.
    _endCallback = std::move(endCallback);
    _waiting = StartSequence(Wait());
}

Engine::Sequence TuaDelay::Wait()
{
    co_await Engine::Seconds(_waitTime);
    // Moved out before the call because the callback can come back here: if this delay is the last
    // action and chains, the runner closes all actions, and Close empties the member. Called in
    // place, the function would be destroyed while still running.
    if (auto callback = std::exchange(_endCallback, {}))
        callback(true);
}

void TuaDelay::Close()
{
    StopSequence(_waiting);
    _endCallback = {};
}

void TuaDestroyUI::Describe(Engine::TypeBuilder<TuaDestroyUI>& type)
{
    type.Shorthand("uiName");
    type.Field("uiName", &TuaDestroyUI::_uiName);
}

void TuaDestroyUI::Next(std::function<void(bool)> endCallback)
{
    if (Engine::SceneObject* ui = FindNamedUI(_uiName))
        ui->Destroy();
    endCallback(true);
}

void TuaFsmEvent::Describe(Engine::TypeBuilder<TuaFsmEvent>& type)
{
    type.Shorthand("eventName");
    type.Field("eventName", &TuaFsmEvent::_eventName);
}

void TuaFsmEvent::Next(std::function<void(bool)> endCallback)
{
    FsmEntity::SendEvent(_eventName);
    endCallback(true);
}

void TuaObjectActive::Describe(Engine::TypeBuilder<TuaObjectActive>& type)
{
    type.Field("target", &TuaObjectActive::_target);
    type.Field("enableTarget", &TuaObjectActive::_enableTarget);
}

void TuaObjectActive::Next(std::function<void(bool)> endCallback)
{
    if (_target)
        _target->SetActive(_enableTarget);
    endCallback(true);
}

void TuaReturnTransform::Describe(Engine::TypeBuilder<TuaReturnTransform>& type)
{
    type.Shorthand("uiName");
    type.Field("uiName", &TuaReturnTransform::_uiName);
}

void TuaReturnTransform::Next(std::function<void(bool)> endCallback)
{
    // This leaves the attach step's own mark set, so that step's Close asks for the same return
    // again.
    if (MenuManager* menus = MenuManager::Instance())
        menus->ReparentToOrigin(_uiName);
    endCallback(true);
}

void TuaSetInstantFlag::Describe(Engine::TypeBuilder<TuaSetInstantFlag>& type)
{
    type.Field("flagName", &TuaSetInstantFlag::_flagName);
    type.Field("flagValue", &TuaSetInstantFlag::_flagValue);
}

void TuaSetInstantFlag::Next(std::function<void(bool)> endCallback)
{
    // Goes to the tutorial manager's flags, not to the Flag record that the credit step uses.
    TutorialManager::Instance()->SetFlag(_flagName, _flagValue);
    endCallback(true);
}

void TuaSetInstantStringFlag::Describe(Engine::TypeBuilder<TuaSetInstantStringFlag>& type)
{
    type.Field("flagName", &TuaSetInstantStringFlag::_flagName);
    type.Field("flagValue", &TuaSetInstantStringFlag::_flagValue);
}

void TuaSetInstantStringFlag::Next(std::function<void(bool)> endCallback)
{
    TutorialManager::Instance()->SetStringFlag(_flagName, _flagValue);
    endCallback(true);
}

void TuaTabSelect::Describe(Engine::TypeBuilder<TuaTabSelect>& type)
{
    type.Field("tab", &TuaTabSelect::_tab);
    type.Field("index", &TuaTabSelect::_index);
}

void TuaTabSelect::Next(std::function<void(bool)> endCallback)
{
    if (_tab)
        _tab->Select(_index);
    endCallback(true);
}

void TuaQuillTextMessage::Describe(Engine::TypeBuilder<TuaQuillTextMessage>& type)
{
    type.Field("text", &TuaQuillTextMessage::_text);
    type.Field("textCode", &TuaQuillTextMessage::_textCode).Names("text");
    type.Field("note", &TuaQuillTextMessage::_note);
}

void TuaQuillTextMessage::Next(std::function<void(bool)> endCallback)
{
    if (_text)
        _text->SetText(Localization::Get(_textCode));
    endCallback(true);
}

void TuaUIFollow::Describe(Engine::TypeBuilder<TuaUIFollow>& type)
{
    type.Field("followUIName", &TuaUIFollow::_followUIName);
    type.Field("moveTarget", &TuaUIFollow::_moveTarget);
    type.Field("offset", &TuaUIFollow::_offset);
}

void TuaUIFollow::OnEnabled()
{
    _uiCam = MarkerUICamera::FindCamera();
    if (MenuManager* menus = MenuManager::Instance(); menus && menus->mainMenuPanel)
        _screenArea = menus->mainMenuPanel->_CanvasSize;
    // A source that survives from an earlier showing is kept, and the pointer is left as it was.
    // Otherwise the pointer is hidden and stays so until Next, even if the element is found here.
    if (!_source) {
        ShowPointer(false);
        FindSource();
    }
}

void TuaUIFollow::FindSource()
{
    _source = FindNamedRect(_followUIName);
}

void TuaUIFollow::ShowPointer(bool shown)
{
    if (_moveTarget)
        _moveTarget->Owner().SetActive(shown);
}

void TuaUIFollow::Next(std::function<void(bool)> endCallback)
{
    // Second try, for an element that was not there yet when the card was enabled.
    if (!_source)
        FindSource();
    ShowPointer(_source != nullptr);
    endCallback(true);
}

void TuaUIFollow::Close()
{
    ShowPointer(false);
}

void TuaUIFollow::OnLateFrame()
{
    if (!_source || !_moveTarget || !_uiCam)
        return;
    // The offset is added before projection, so it is in world units, not canvas units.
    const Engine::Vec3 v = _uiCam->WorldToViewport(_source->Owner().Position() + _offset);
    // Viewport coordinates run from 0 to 1 from the corner, while the anchored position is
    // measured from the middle. On a 1920 by 1080 area, (0.75, 0.25) becomes (480, -270) and (0.5,
    // 0.5) becomes (0, 0).
    _moveTarget->SetAnchoredPosition({(v.x - 0.5f) * _screenArea.x, (v.y - 0.5f) * _screenArea.y});
}

void TuRectPosMatch::Describe(Engine::TypeBuilder<TuRectPosMatch>& type)
{
    type.Field("buttonName", &TuRectPosMatch::_buttonName);
    type.Field("uiName", &TuRectPosMatch::_uiName);
    type.Field("target", &TuRectPosMatch::_target);
}

void TuRectPosMatch::OnEnabled()
{
    // Forgotten on each enabling, so the names are looked up again rather than following an
    // element from the last showing.
    _source = nullptr;
    Attach();
}

void TuRectPosMatch::Attach()
{
    MenuManager* menus = MenuManager::Instance();
    if (!menus)
        return;
    _source = nullptr;
    if (const Engine::Button* button = menus->GetNamedButton(_buttonName))
        _source = Engine::AnchoredRect::Around(&button->Owner());
    // Comes after the button so that it overrides it when both names are found; an unknown element
    // leaves the button in place.
    if (Engine::AnchoredRect* ui = FindNamedRect(_uiName))
        _source = ui;
}

void TuRectPosMatch::OnLateFrame()
{
    // Tried again each frame until found, which covers elements created after the overlay and
    // sources destroyed while it is shown.
    if (!_source || !_target)
        Attach();
    // Copies the world position only; the target keeps its own size.
    if (_source && _target)
        _target->Owner().SetPosition(_source->Owner().Position());
}

} // namespace OrbPackage
