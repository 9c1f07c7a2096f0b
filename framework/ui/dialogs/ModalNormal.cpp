/*
 * Opens, fills and announces the message dialog. Show makes the copy and passes the contents to
 * Init, which leaves callbacks to ModalMenu and then writes texts and decides what is visible.
 */
#include "framework/ui/dialogs/ModalNormal.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

void Write(Engine::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// The caption alone decides visibility: a button with a callback but an empty caption is hidden,
// and its label is emptied as well.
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
    // No dialog means nothing to fill, and the caller gets null, so its callbacks are never wired
    // to a button.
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
    // Empty contents leave the template's own icon untouched, while contents of another type than
    // a sprite give a null cast and so take the icon away.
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
    // The hold is taken at most once, and PausingMenu releases it when the dialog ends, so no
    // Resume belongs here.
    if (timePauseOnEnable)
        _pause.Take();
    Audio::PlayOneShot("msgNormal");
}

} // namespace OrbPackage
