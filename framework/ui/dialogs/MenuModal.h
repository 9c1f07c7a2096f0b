#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/meta/Cost.h"
#include "framework/ui/dialogs/PauseGame.h"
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
    void Answer(const std::function<void()>& callback);
};

template <class T>
using MenuModal = MenuOf<T, ModalMenu>;

/// The message dialog. A button without a caption is hidden.
class ModalNormal final : public PausingMenu<MenuModal<ModalNormal>> {
public:
    static void Describe(Engine::TypeBuilder<ModalNormal>& type);

    /// Opens a copy of the object dictionary's template and fills it; null without a menu manager.
    static ModalNormal* Show(const ModalContents& contents,
                             std::string_view templateName = "modal");

    void Init(const ModalContents& modalContents) override;
    void Opening() override;

    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> titleText;
    /// Hidden when there is no title.
    Engine::Handle<Engine::SceneObject> titleFrame;
    Engine::Handle<Engine::Label> messageText;
    Engine::Handle<Engine::Label> yesText;
    Engine::Handle<Engine::Label> noText;
    Engine::Handle<Engine::Label> subText;
    bool timePauseOnEnable = false;
};

/// The dialog that the wallet opens when a currency falls short. It pauses the game, and leads to
/// that currency's shop unless its opener has other plans.
class MenuCreditBuyModal : public PausingMenu<MenuWithTween<MenuCreditBuyModal>> {
public:
    using DescribedRoot = MenuCreditBuyModal;
    static void Describe(Engine::TypeBuilder<MenuCreditBuyModal>& type);

    MenuCreditBuyModal();

    void Opening() override;

    virtual void Init(CostType costType) { _costType = costType; }
    /// With a yes callback, the dialog stays open after it.
    virtual void Init(std::function<void()> yesCallback, std::function<void()> noCallback,
                      CostType costType);
    virtual void OnButtonMoveToShop();
    virtual void OnButtonCancel();

protected:
    virtual void MoveToCashPointShop() = 0;
    virtual void MoveToPointShop() = 0;

    CostType _costType = CostType::Free;
    std::function<void()> _yesCallback;
    std::function<void()> _noCallback;
};

} // namespace OrbPackage
