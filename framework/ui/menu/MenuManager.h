#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Observable.h"
#include "framework/ui/menu/Menu.h"

#include <map>
#include <optional>

namespace Engine {
class Button;
}

namespace OrbPackage {

/// What a canvas layer tells the screens on it about itself, read as fields: its object, its
/// rectangle, and its canvas's size in canvas units (`_CanvasSize`) and as the canvas's scale
/// draws it (`_ScreenSize`). Screens lay themselves out against `_CanvasSize` of the main panel.
/// Each read is worked out anew, since the canvas follows the window. A panel passes itself.
template <class Panel>
class PanelMeasures {
private:
    friend Panel;

    explicit PanelMeasures(const Panel* panel)
        : _Tf(panel, [](const Panel& p) -> Engine::SceneObject& { return p.Owner(); }),
          _Rect(panel, [](const Panel& p) { return Engine::AnchoredRect::Around(&p.Owner()); }),
          _CanvasSize(panel, [](const Panel& p) { return p.UsedCanvas().Size(); }),
          _ScreenSize(panel, [](const Panel& p) {
              // Reading the size settles the canvas, and with it the scale.
              const Engine::Vec2 size = p.UsedCanvas().Size();
              return size * Engine::Vec2(p.UsedCanvas().Owner().LocalScale());
          })
    {}

public:
    // The names that the screens know these by. They are not in the registry, which describes
    // stored fields only. Members of a class, they meet no name of the compiler's.
    ReadOnly<Panel, Engine::SceneObject&> _Tf;    // NOLINT(bugprone-reserved-identifier)
    ReadOnly<Panel, Engine::AnchoredRect*> _Rect; // NOLINT(bugprone-reserved-identifier)
    ReadOnly<Panel, Engine::Vec2> _CanvasSize;    // NOLINT(bugprone-reserved-identifier)
    ReadOnly<Panel, Engine::Vec2> _ScreenSize;    // NOLINT(bugprone-reserved-identifier)
};

/// A layer of the interface, whose children are screens.
class MenuPanel final : public Engine::Component, public PanelMeasures<MenuPanel> {
public:
    static void Describe(Engine::TypeBuilder<MenuPanel>& type);

    MenuPanel() : PanelMeasures(this) {}

    /// The authored canvas, or else the nearest one on or above the layer.
    Engine::Canvas& UsedCanvas() const;

    Engine::SceneObject* AttachPrefab(const Engine::SceneObject* original);
    template <class T>
    T* AttachPrefabAndGet(const Engine::SceneObject* original)
    {
        return AttachPrefab(original)->Get<T>();
    }

private:
    Engine::Handle<Engine::Canvas> _usedCanvas;
};

/// Asked by the menu manager before the back key opens the default screen.
class BackProcHandler : public Engine::Component {
public:
    /// True when it has dealt with the key, so that the screen stays closed.
    virtual bool Handler() { return false; }
};

/// Where a named interface element belongs.
struct UIOrigin {
    /// A rectangle's authored anchors and edges, which its home's layout may have overridden.
    struct Placement {
        Engine::Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };

    Engine::Handle<Engine::SceneObject> parentUI;
    int siblingIndex = 0;
    Engine::Handle<Engine::SceneObject> ui;
    /// Set while the element is away from home.
    std::optional<Placement> placement;
};

/// Owns the screens of a scene. It knows those that stand in the layers and those that it has made
/// from the folder "Menu" or from a template (the pool), keeps the open ones in order, and gives
/// the back key to the topmost that takes it.
///
/// A screen is known by its object's name. Where the name is left out, any screen of class T does.
class MenuManager final : public Engine::Component {
public:
    using MenuName = std::optional<std::string_view>;

    static void Describe(Engine::TypeBuilder<MenuManager>& type);

    /// Null in a scene without one.
    static MenuManager* Instance();
    /// Whether some scene, the folder "Menu" or the object dictionary holds such a screen.
    static bool IsAuthored(const std::string& name);

    /// The pooled screen, or else a new copy from the folder; also when it was open already. Null,
    /// and reported as missing content, when there is none.
    template <class T = Menu>
    T* OpenMenu(MenuName name = {})
    {
        return Cast<T>(OpenNamed(name, &Engine::Content::Is<T>));
    }

    /// Always a new copy; null for a null template.
    template <class T = Menu>
    T* OpenMenu(const Engine::SceneObject* menuObj)
    {
        return Cast<T>(OpenCopy(menuObj ? menuObj->Get<T>() : nullptr));
    }

    template <class T = Menu>
    void CloseMenu(MenuName name = {})
    {
        CloseMenu(FindMenuFromActived<T>(name));
    }

    template <class T = Menu>
    void CloseMenu(const Engine::SceneObject* menuObj)
    {
        CloseMenu(menuObj ? menuObj->Get<T>() : nullptr);
    }

    void CloseMenu(Menu* menu);

    /// Reaches a pooled screen whether or not it is open. The state is a number or a text.
    template <class T = Menu, class State>
    void StateChangeMenu(const State& state, MenuName name = {})
    {
        if (Menu* menu = FindMenuFromPool<T>(name))
            menu->StateChange(state);
    }

    template <class T = Menu>
    T* FindMenuFromPool(MenuName name = {}) const
    {
        return Cast<T>(FindIn(_menuPool, name, &Engine::Content::Is<T>));
    }

    template <class T = Menu>
    T* FindMenuFromActived(MenuName name = {}) const
    {
        return Cast<T>(FindIn(OpenMenus(), name, &Engine::Content::Is<T>));
    }

    /// The template itself.
    template <class T = Menu>
    static T* FindMenuFromResources(MenuName name = {})
    {
        return Cast<T>(FindTemplate(name, &Engine::Content::Is<T>));
    }

    template <class T = Menu>
    T* InstanceMenuFromResources(MenuName name = {})
    {
        return Cast<T>(AddCopy(FindMenuFromResources<T>(name)));
    }

    /// Pools the screen without opening it.
    template <class T = Menu>
    T* PreloadMenuToPool(MenuName name = {})
    {
        if (T* pooled = FindMenuFromPool<T>(name))
            return pooled;
        T* menu = InstanceMenuFromResources<T>(name);
        if (menu)
            menu->Owner().SetActive(false);
        return menu;
    }

    /// Oldest first, so the last is the topmost. A snapshot.
    std::vector<Engine::Handle<Menu>> OpenMenus() const;
    /// Writes the names of the open screens to the log, oldest first.
    void PrintActiveMenu() const;
    void CloseAllMenuInPool();
    void DisableAllMenuInPool();
    /// Shows each pooled screen for a frame, a few at a time, so that its first opening is quick.
    void PrecalculationMenu(std::function<void()> callback);

    MenuPanel* GetMenuPanel(std::string_view key) const;
    /// The open screen that is drawn last, leaving out the lowest layer.
    Menu* GetTopMenuOfPanel(bool ignoreMenuNoBackEvent) const;

    void BackEventProc();
    void PopDefaultBackEventMenu();

    // Buttons and elements that tutorials and focus effects find by name.
    void RegisterNamedButton(const std::string& name, Engine::Button* button);
    void DeregisterNamedButton(const std::string& name) { _namedButton.erase(name); }
    bool HasNamedButton(const std::string& name) const { return _namedButton.contains(name); }
    Engine::Button* GetNamedButton(const std::string& name) const;
    void ClickNamedButton(const std::string& name);

    void RegisterNamedUI(const std::string& name, Engine::SceneObject* parent,
                         Engine::SceneObject* ui);
    void DeregisterNamedUI(const std::string& name) { _namedUI.erase(name); }
    bool HasNamedUI(const std::string& name) const { return _namedUI.contains(name); }
    UIOrigin GetNamedUI(const std::string& name) const;
    /// Takes the element's present parent for its home; the recorded index stays.
    void RefreshNamedUIParent(const std::string& name);
    /// The element keeps its place and size on screen, also when its home's layout gave it them.
    void ReparentTo(const std::string& name, Engine::SceneObject* newParent, bool refreshParent);
    void ReparentToOrigin(const std::string& name);

    static inline bool blockBackEvent = false;
    static inline OrbAction<std::string> OnNamedButtonClick;

    /// The layers, lowest first. Unless authored, all those of the loaded scenes.
    std::vector<Engine::Handle<MenuPanel>> menuPanel;
    /// Where new screens go. Unless authored, the lowest layer.
    Engine::Handle<MenuPanel> mainMenuPanel;
    bool startAndAllMenuDisable = true;
    /// Opened by a back key that no screen takes: a pooled screen, or else a dictionary's template.
    std::string defaultBackEventMenu;
    Engine::Handle<BackProcHandler> backProc;
    /// That screen also opens when the player returns to the running game.
    bool enableGetAppFocusMenu = false;

private:
    using Filter = Engine::Content::Filter;

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override { StopAllSequences(); }
    void OnFocusChanged(bool hasFocus) override;

    template <class T>
    static T* Cast(Menu* menu)
    {
        return dynamic_cast<T*>(menu);
    }
    static Menu* FindIn(const std::vector<Engine::Handle<Menu>>& menus, MenuName name,
                        Filter isWanted);
    static Menu* FindTemplate(MenuName name, Filter isWanted);

    Menu* OpenNamed(MenuName name, Filter isWanted);
    Menu* OpenCopy(const Menu* original) { return Show(AddCopy(original)); }
    Menu* AddCopy(const Menu* original);
    Menu* Show(Menu* menu);
    void GatherScreens();
    void RaiseAlwaysTopMenus();
    Engine::Sequence WarmUp(std::function<void()> callback);

    static inline Engine::Handle<MenuManager> _instance;

    std::vector<Engine::Handle<Menu>> _menuPool;
    std::vector<Engine::Handle<Menu>> _menuActived;
    std::map<std::string, Engine::Handle<Engine::Button>> _namedButton;
    std::map<std::string, UIOrigin> _namedUI;
    /// How many always-on-top screens the ordering of this frame found open.
    int _alwaysTopMenuIndex = 0;
};

} // namespace OrbPackage
