/*
 * Wires up to three answer buttons, fills the message dialog and runs the dialog for a currency
 * that falls short. For a message, Show opens a copy of a template and Init hands it texts, icon
 * and callbacks; a click or the back key then goes through Answer, which closes the dialog. The
 * currency dialog does not use Answer and closes through its own cancel.
 */
#include "framework/ui/dialogs/MenuModal.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void ModalMenu::Describe(Engine::TypeBuilder<ModalMenu>& type)
{
    type.Base<TweenedMenu>();
    type.Field("yesButton", &ModalMenu::yesButton);
    type.Field("noButton", &ModalMenu::noButton);
    type.Field("subButton", &ModalMenu::subButton);
}

ModalMenu::ModalMenu()
{
    menuLifeType = MenuLifeType::Instant;
    backControl = MenuBackEventControlType::InvokeBackEvent;
}

void ModalMenu::Init(const ModalContents& modalContents)
{
    _yesCallback = modalContents.yesCallback;
    _noCallback = modalContents.noCallback;
    _subCallback = modalContents.subCallback;

    // A dialog that is used again must not answer the question before.
    for (Engine::Button* button : {yesButton, noButton, subButton})
        if (button)
            button->OnClick.RemoveAllOf(this);
    // Each listener carries its own copy of the callback, while the back key reads `_noCallback`;
    // assigning that member later would change the key's answer but not the button's.
    AddListenerToButton(yesButton, _yesCallback);
    AddListenerToButton(noButton, _noCallback);
    AddListenerToButton(subButton, _subCallback);
}

void ModalMenu::AddListenerToButton(Engine::Button* button, std::function<void()> callback)
{
    // Registered under `this`, the key by which Init finds and removes the listeners of an earlier
    // use.
    if (button)
        button->OnClick.Add(this, [this, callback = std::move(callback)] { Answer(callback); });
}

void ModalMenu::Answer(const std::function<void()>& callback)
{
    // Once an answer has closed the dialog, a second click or a press of the back key stops here,
    // so no further callback runs.
    if (!IsOpen())
        return;
    // The callback runs while the dialog still counts as open; an empty one leaves just the
    // closing.
    if (callback)
        callback();
    CloseMenu();
}

namespace {

void Write(Engine::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// With "OK" as the yes caption and an empty no caption, the first button shows and the second goes
// inactive, whatever callbacks they have.
void ShowAnswer(Engine::Button* button, Engine::Label* label, const std::string& caption)
{
    if (!button)
        return;
    // After activating, so that the caption outlasts a translation that the label carries.
    button->Owner().SetActive(!caption.empty());
    Write(label, caption);
}

} // namespace

void ModalNormal::Describe(Engine::TypeBuilder<ModalNormal>& type)
{
    type.Field("icon", &ModalNormal::icon);
    type.Field("titleText", &ModalNormal::titleText);
    type.Field("titleFrame", &ModalNormal::titleFrame);
    type.Field("messageText", &ModalNormal::messageText);
    type.Field("yesText", &ModalNormal::yesText);
    type.Field("noText", &ModalNormal::noText);
    type.Field("subText", &ModalNormal::subText);
    type.Field("timePauseOnEnable", &ModalNormal::timePauseOnEnable);
}

ModalNormal* ModalNormal::Show(const ModalContents& contents, std::string_view templateName)
{
    MenuManager* manager = MenuManager::Instance();
    if (!manager)
        return nullptr;
    auto* dialog = manager->OpenMenu<ModalNormal>(
        ObjectDictionary::GetObject<Engine::SceneObject>(templateName));
    // The contents come only after OpenMenu has returned, so code in Opening must not count on
    // them.
    if (dialog)
        dialog->Init(contents);
    return dialog;
}

void ModalNormal::Init(const ModalContents& modalContents)
{
    ModalMenu::Init(modalContents);
    Write(titleText, modalContents.title);
    if (titleFrame)
        titleFrame->SetActive(!modalContents.title.empty());
    Write(messageText, modalContents.message);
    // Without contents the icon stays as the template has it. An object that is no sprite casts to
    // null, and the icon is hidden when it ends up with no sprite.
    if (icon && modalContents.contents) {
        icon->SetSprite(dynamic_cast<Engine::Sprite*>(modalContents.contents.Get()));
        icon->SetNativeSize();
        icon->Owner().SetActive(icon->CurrentSprite() != nullptr);
    }
    ShowAnswer(yesButton, yesText, modalContents.yesCaption);
    ShowAnswer(noButton, noText, modalContents.noCaption);
    ShowAnswer(subButton, subText, modalContents.subCaption);
}

void ModalNormal::Opening()
{
    ModalMenu::Opening();
    // The flag is a described field, not part of the contents, so the template decides whether a
    // message stops the game.
    if (timePauseOnEnable)
        _pause.Take();
    Audio::PlayOneShot("msgNormal");
}

void MenuCreditBuyModal::Describe(Engine::TypeBuilder<MenuCreditBuyModal>& type)
{
    type.Base<TweenedMenu>();
    type.State("_costType", &MenuCreditBuyModal::_costType);
    type.Method("OnButtonMoveToShop", &MenuCreditBuyModal::OnButtonMoveToShop);
    type.Method("OnButtonCancel", &MenuCreditBuyModal::OnButtonCancel);
}

MenuCreditBuyModal::MenuCreditBuyModal()
{
    menuLifeType = MenuLifeType::Instant;
    backControl = MenuBackEventControlType::CloseMenu;
}

void MenuCreditBuyModal::Opening()
{
    _pause.Take();
    TweenedMenu::Opening();
}

void MenuCreditBuyModal::Init(std::function<void()> yesCallback, std::function<void()> noCallback,
                              CostType costType)
{
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
    _costType = costType;
}

void MenuCreditBuyModal::OnButtonMoveToShop()
{
    if (!IsOpen())
        return;
    // Returning here skips the shop, the no callback and the closing.
    if (_yesCallback)
        return _yesCallback();
    if (_costType == CostType::Point)
        MoveToPointShop();
    else if (_costType == CostType::CashPoint)
        MoveToCashPointShop();
    // Shares the cancel path, whose own check of IsOpen keeps the no callback from running if the
    // shop call has closed the dialog already.
    OnButtonCancel();
}

void MenuCreditBuyModal::OnButtonCancel()
{
    if (!IsOpen())
        return;
    if (_noCallback)
        _noCallback();
    CloseMenu();
}

} // namespace OrbPackage
