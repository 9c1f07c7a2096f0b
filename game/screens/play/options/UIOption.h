#pragma once

#include "engine/content/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/data/Pref.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

/// The panel of settings. Changes take effect at once, and are stored when it closes.
class UIOption final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIOption>& type);

    void UpdateUI();

    void OnButtonMusic();
    void OnButtonEffect();
    void OnButtonHandSide(int num);
    void OnButtonSyncUp();
    void OnButtonSyncDown();
    void OnButtonLanguage();
    void OnButtonRate();
    void OnButtonTerms();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShiftSync(float seconds);

    Engine::Handle<Engine::SceneObject> _oBgmCheck;
    Engine::Handle<Engine::SceneObject> _oEffectCheck;
    TabSelectValue _handSideState;
    Engine::Handle<Engine::Label> _tLanguage;
    Engine::Handle<Engine::Label> _tSync;
};

/// `NeedsLink: Privacy` hides its object while PrefLinks has no address for that page.
class NeedsLink final : public Engine::Component {
public:
    enum class Page { Store, Privacy, Developer, SiblingGame };

    static void Describe(Engine::TypeBuilder<NeedsLink>& type);

private:
    void OnEnabled() override;

    const std::string& Address() const;

    Page _page = Page::Store;
};
ENGINE_ENUM(NeedsLink::Page, Store, Privacy, Developer, SiblingGame)

/// The pages that screens link to. A link whose address is empty is not offered.
class PrefLinks final : public Pref<PrefLinks> {
public:
    static void Describe(Engine::TypeBuilder<PrefLinks>& type);

    std::string storePage;
    std::string privacyPage;
    std::string developerPage;
    std::string siblingGamePage;
};

/// The list of languages. A choice applies at once, and is stored at once.
class MenuLanguageSelect final : public MenuWithTween<MenuLanguageSelect> {
public:
    struct LanEntity {
        static void Describe(Engine::TypeBuilder<LanEntity>& type);

        std::string lanCode;
        Engine::Handle<Engine::Button> lanButton;
        /// The button's child "iCheck", if it has one.
        Engine::Handle<Engine::SceneObject> checkMark;
    };

    static void Describe(Engine::TypeBuilder<MenuLanguageSelect>& type);

    void Opening() override;
    void OnButtonSelect(const std::string& lanCode);
    void UpdateUI();
    /// An empty record when no row has the code.
    LanEntity GetLanEntity(std::string_view lanCode) const;

    std::vector<LanEntity> lanEntity;
    Engine::Handle<Engine::AnchoredRect> contents;
    /// From one row to the next.
    float intervalY = 0;

private:
    void OnCreated() override;

    void ScrollToCurrent();
};

/// Asks whether to quit, with the game paused.
class ModalExitGame final : public PausingMenu<MenuWithTween<ModalExitGame>>,
                            public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<ModalExitGame>& type);

    void Opening() override;
    void OnBackEvent() override { OnButtonNo(); }

    void OnButtonYes();
    void OnButtonNo() { CloseMenu(); }
    void OnButtonMoreGame();
    void OnButtonSkyladder();
};

/// The lobby's bottom bar: it names the page, whose state is a text key, and takes the back key.
class UIBottomState final : public MenuImmediatly<UIBottomState>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIBottomState>& type);

    using MenuImmediatly::StateChange;
    void StateChange(const std::string& menuState) override;
    void OnBackEvent() override;
    void OnButtonEquipment();

private:
    Engine::Handle<Engine::Label> _tState;
    std::string _backEvent;
};

} // namespace OrbPackage::Climbing
