#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage {

/// What a dialog shows and does. Texts are shown as they are; anything may be left out.
struct ModalContents {
    /// A sprite becomes the icon.
    Engine::Handle<Engine::Object> contents{};
    std::string title{};
    std::string message{};
    std::string yesCaption{};
    std::string noCaption{};
    std::string subCaption{};
    std::function<void()> yesCallback{};
    std::function<void()> noCallback{};
    std::function<void()> subCallback{};
};

/// A dialog with up to three answers. An answer runs its callback and closes the dialog, and only
/// the first counts; the back key answers no. Unless authored otherwise, it is destroyed on
/// closing.
class ModalMenu : public TweenedMenu, public IMenuManagerEventHandler {
public:
    using DescribedRoot = ModalMenu;
    static void Describe(Engine::TypeBuilder<ModalMenu>& type);

    ModalMenu();

    virtual void Init(const ModalContents& modalContents);
    void OnBackEvent() override { Answer(_noCallback); }
    void AddListenerToButton(Engine::Button* button, std::function<void()> callback);

    Engine::Handle<Engine::Button> yesButton;
    Engine::Handle<Engine::Button> noButton;
    Engine::Handle<Engine::Button> subButton;

protected:
    std::function<void()> _yesCallback;
    std::function<void()> _noCallback;
    std::function<void()> _subCallback;

private:
    void Answer(std::function<void()> callback);
};

template <class T>
class MenuModal : public MenuOf<T, ModalMenu> {};

} // namespace OrbPackage
