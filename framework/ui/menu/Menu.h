#pragma once

#include "engine/content/Enum.h"
#include "engine/scene/Component.h"

#include <span>

// What a component on a screen's own object implements to hear of the screen. Children hear
// nothing.

namespace OrbPackage {

class IMenuEventHandler {
public:
    virtual void OnMenuOpening() {}
    virtual void OnMenuLive() {}
    virtual void OnMenuStateChange() {}
    virtual void OnMenuClosing() {}

protected:
    ~IMenuEventHandler() = default;
};

/// Gets the back key when the screen's back control is InvokeBackEvent.
class IMenuManagerEventHandler {
public:
    virtual void OnBackEvent() = 0;

protected:
    ~IMenuManagerEventHandler() = default;
};

enum class MenuLifeStep { Dead, Opening, Live, Closing };
ENGINE_ENUM(MenuLifeStep, Dead, Opening, Live, Closing)

/// What becomes of a closed screen: deactivated for reuse, destroyed, or only its canvas hidden.
enum class MenuLifeType { Stay, Instant, CanvasLive };
ENGINE_ENUM(MenuLifeType, Stay, Instant, CanvasLive)

enum class MenuIndexType { Stay, AlwaysTop };
ENGINE_ENUM(MenuIndexType, Stay, AlwaysTop)

/// The back key passes the screen by, closes it, or goes to its IMenuManagerEventHandlers.
enum class MenuBackEventControlType { NoBackEvent, CloseMenu, InvokeBackEvent };
ENGINE_ENUM(MenuBackEventControlType, NoBackEvent, CloseMenu, InvokeBackEvent)

/// A screen, panel or dialog. It goes round Dead, Opening, Live and Closing; its variants, such as
/// MenuWithTween, differ in what takes it from one step to the next. Open and close screens through
/// MenuManager. Overrides call their base, and a subclass's Describe need not mention it.
class Menu : public Engine::Component {
public:
    using DescribedRoot = Menu;
    static void Describe(Engine::TypeBuilder<Menu>& type);

    /// Requests, which answer whether the screen was in a step that allows them.
    virtual bool Open() { return !IsOpen(); }
    virtual bool Close() { return IsOpen(); }

    virtual void Opening();
    virtual void Live();
    virtual void Closing();
    virtual void Dead();
    /// Hides the screen at once, and never destroys it.
    virtual void Disable();

    virtual void StateChange(int menuState);
    /// Only tells the handlers: the text is not kept.
    virtual void StateChange(const std::string& menuState);
    virtual void MenuAction(std::string_view /*action*/, std::span<Engine::Object* const> /*args*/)
    {}

    /// Closes this very screen through the manager, whatever others share its name.
    void CloseMenu();
    /// Hands the back key to the handlers on this object.
    void DeliverBackEvent();

    const std::string& Name() const { return Owner().Name(); }
    MenuLifeStep LifeStep() const { return _MenuLifeStep; }
    /// Opening or live.
    bool IsOpen() const;
    /// False inside a screen that is closing: a tap that lands on it as it slides away must not
    /// speak to the flow, which has moved on.
    static bool IsOpenAround(const Engine::SceneObject& object);
    int MenuState() const { return _menuState; }

    /// While set, transitions run backwards, so that going back mirrors going forward.
    static inline bool isReverseOpen = false;

    MenuLifeType menuLifeType = MenuLifeType::Stay;
    MenuIndexType menuIndexType = MenuIndexType::Stay;
    MenuBackEventControlType backControl = MenuBackEventControlType::NoBackEvent;

protected:
    // The name that content and scripts know the step by; a member, it meets no compiler name.
    MenuLifeStep _MenuLifeStep = MenuLifeStep::Dead; // NOLINT(bugprone-reserved-identifier)
    int _menuState = 0;

private:
    void SetShown(bool shown);
    template <class Handler>
    void Notify(void (Handler::*notification)());
};

template <class Base>
class PausingMenu;
template <class T>
class MenuImmediatly;
template <class T>
class MenuWithTween;

/// Gives the screen class T its `Instance()`: the one created last, or null.
template <class T, class Variant = Menu>
class MenuOf : public Variant {
public:
    static T* Instance() { return _instance; }
    static void SetInstance(T* instance) { _instance = instance; }

protected:
    void OnCreated() override
    {
        Variant::OnCreated();
        _instance = static_cast<T*>(this);
    }

private:
    MenuOf() = default;
    friend T;
    template <class>
    friend class PausingMenu;
    template <class>
    friend class MenuImmediatly;
    template <class>
    friend class MenuWithTween;

    static inline Engine::Handle<T> _instance;
};

} // namespace OrbPackage
