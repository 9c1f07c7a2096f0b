#pragma once

#include "engine/machine/StateMachine.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/menu/TutorialManager.h"

// A running tutorial shows its guidance on screens of its own: ordinary screens that lie on
// tutorial panels, canvas layers apart from the main ones, which register with a second screen
// manager. While a tutorial runs, the back key goes to the topmost tutorial screen and never to
// the main screens below.

namespace Engine {
class Label;
}

namespace OrbPackage {

class TabSelect;
class TutorialMenuPanel;

/// Opens and closes tutorial screens by name, and gives them the back key during a tutorial. Made
/// on first use, it lives for the whole run.
class TutorialMenuManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutorialMenuManager>& type);

    static TutorialMenuManager* Instance();

    void RegisterMenuPanel(TutorialMenuPanel* panel);
    void DeregisterMenuPanel(TutorialMenuPanel* panel);

    /// The first screen of that name, on the panel registered first; null when none has it.
    Menu* OpenMenu(std::string_view name);
    /// On every panel, the first screen of that name.
    void CloseMenu(std::string_view name);
    void CloseMenu(Engine::SceneObject* object);
    void CloseAllMenu();
    /// Hides every child of every panel at once; the screens among them are disabled.
    void DisableAllMenu();
    /// The back key: the topmost open screen that takes it.
    void BackEventProc();
    /// Whether the back key of this frame went to a tutorial screen, which the main screens must
    /// then leave alone even when the tutorial ended on it.
    bool TookBackKeyThisFrame() const;

    virtual bool IsTutorialPhase() const { return false; }

private:
    void OnFrame() override;
    template <class Visit>
    void ForEachPanel(Visit visit) const;

    static inline Engine::Handle<TutorialMenuManager> _instance;

    std::vector<Engine::Handle<TutorialMenuPanel>> menuPanelPool;
    std::int64_t _backTakenFrame = -1;
};

/// A tutorial's canvas layer; its direct children are its screens.
class TutorialMenuPanel final : public Engine::Component, public PanelMeasures<TutorialMenuPanel> {
public:
    static void Describe(Engine::TypeBuilder<TutorialMenuPanel>& type);

    TutorialMenuPanel() : PanelMeasures(this) {}

    void PrepareMenu();
    void Register();

    Engine::SceneObject* AttachPrefab(const Engine::SceneObject* original);
    template <class T>
    T* AttachPrefabAndGet(const Engine::SceneObject* original)
    {
        return AttachPrefab(original)->Get<T>();
    }

    const std::vector<Engine::Handle<Menu>>& Menus() const { return menuPool; }

    Engine::Canvas& UsedCanvas() const;

private:
    void OnEnabled() override { Register(); }
    void OnDisabled() override;

    Engine::Handle<Engine::Canvas> usedCanvas;
    std::vector<Engine::Handle<Menu>> menuPool;
};

/// Lets a tutorial canvas draw with the interface camera.
class TutorialCanvasSetup final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutorialCanvasSetup>& type);

private:
    void OnCreated() override;

    Engine::Handle<Engine::Canvas> canvas;
    bool useUICam = false;
};

/// A tween-animated tutorial screen with no behaviour of its own: its steps are the step runner
/// and step actions beside it.
class TutorialMenu final : public MenuWithTween<TutorialMenu>, public ITutorialStep {
public:
    static void Describe(Engine::TypeBuilder<TutorialMenu>& type);

    void NextTutorial() override {}
    void BranchTutorial(int) override {}
    virtual void OnStart() {}
    virtual void OnEnd() {}
};

/// Lets the back key on a tutorial step, whose back control is InvokeBackEvent, do what the step's
/// own button does: move the tutorial on.
class TutorialBackToNext final : public Engine::Component, public IMenuManagerEventHandler {
public:
    void OnBackEvent() override { TutorialManager::Instance()->NextTutorial(); }
};

/// A state machine placed in a scene for the tips that belong to it, apart from the template
/// tutorials. The first copy stays registered across scene loads; later copies remove themselves.
class TuFsmEntity final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TuFsmEntity>& type);

    /// Nothing when no machine is registered.
    static void Send(std::string_view event);

    static inline Engine::Handle<Engine::StateMachine> fsm;

    bool enableAndStartTuto = false;

private:
    void OnCreated() override;
    void OnEnabled() override;
};

/// Pages of a tip, one text key each. Past the last page it tells the scene's tutorial machine
/// `endCode` once, and closes itself with `endAndClose`.
class MenuTuto final : public MenuWithTween<MenuTuto>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuTuto>& type);

    void Opening() override;
    void OnButtonNext();
    void OnBackEvent() override { OnButtonNext(); }

    int CurrentIndex() const { return currentIndex; }

private:
    void ShowPage();

    Engine::Handle<Engine::Label> tipText;
    std::vector<std::string> contentsCode;
    std::string endCode = "NEXT";
    bool endAndClose = false;
    int currentIndex = 0;
};

/// Pages of a tip as the entries of a tab. Past the last page it tells the scene's tutorial
/// machine `endCode` once, and stays open.
class MenuTutoPage final : public MenuWithTween<MenuTutoPage>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuTutoPage>& type);

    void Opening() override;
    void OnButtonNext();
    void OnBackEvent() override { OnButtonNext(); }

private:
    void ShowPage();

    Engine::Handle<TabSelect> tab;
    std::string endCode = "NEXT";
    int currentIndex = 0;
};

} // namespace OrbPackage
