#include "framework/ui/dialogs/MenuModal.h"

#include "engine/content/TypeBuilder.h"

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
    AddListenerToButton(yesButton, _yesCallback);
    AddListenerToButton(noButton, _noCallback);
    AddListenerToButton(subButton, _subCallback);
}

void ModalMenu::AddListenerToButton(Engine::Button* button, std::function<void()> callback)
{
    if (button)
        button->OnClick.Add(this, [this, callback = std::move(callback)] { Answer(callback); });
}

void ModalMenu::Answer(std::function<void()> callback)
{
    if (!IsOpen())
        return;
    if (callback)
        callback();
    CloseMenu();
}

} // namespace OrbPackage
