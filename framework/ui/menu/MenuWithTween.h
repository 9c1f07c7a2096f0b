#pragma once

#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/TweenTarget.h"

namespace OrbPackage {

/// A screen whose requests start a transition. Whoever drives that calls Live or Dead at its end.
class TransitionMenu : public Menu {
public:
    bool Open() override
    {
        const bool opens = Menu::Open();
        if (opens)
            Opening();
        return opens;
    }

    bool Close() override
    {
        const bool closes = Menu::Close();
        if (closes)
            Closing();
        return closes;
    }
};

template <class T>
using MenuSmoothly = MenuOf<T, TransitionMenu>;

/// A screen whose elements tween in and out. It is live, or dead, when the slowest has arrived, and
/// at once when it has none.
class TweenedMenu : public TransitionMenu {
public:
    using DescribedRoot = TweenedMenu;
    static void Describe(Engine::TypeBuilder<TweenedMenu>& type);

    void Opening() override;
    void Closing() override;
    void Disable() override;
    /// Applies a preset, such as "tweenFromUp", to the element that is the first argument.
    void MenuAction(std::string_view action, std::span<Engine::Object* const> args) override;

    TweenTarget& TryGetOrInsert(Engine::SceneObject* target);
    void CleanUnusedTarget();
    /// Finds the slowest targets.
    void TestActionIndex();

    std::string FindContentProblem() const override;

    std::vector<TweenTarget> menuTarget;

private:
    std::size_t _openActionIndex = 0;
    std::size_t _closeActionIndex = 0;
};

template <class T>
class MenuWithTween : public MenuOf<T, TweenedMenu> {
private:
    MenuWithTween() = default;
    friend T;
    template <class>
    friend class PausingMenu;
};

class MenuWithTweenCommon final : public MenuWithTween<MenuWithTweenCommon> {};
class MenuTweenOpen final : public MenuWithTween<MenuTweenOpen> {};

/// A screen without a transition.
template <class T>
class MenuImmediatly : public MenuOf<T, TransitionMenu> {
public:
    bool Open() override
    {
        const bool opens = TransitionMenu::Open();
        if (opens && this->IsOpen())
            this->Live();
        return opens;
    }

    bool Close() override
    {
        const bool closes = TransitionMenu::Close();
        if (closes && !this->IsOpen())
            this->Dead();
        return closes;
    }

private:
    MenuImmediatly() = default;
    friend T;
    template <class>
    friend class PausingMenu;
};

class MenuImmediatlyCommon final : public MenuImmediatly<MenuImmediatlyCommon> {};

/// A screen that its Animator brings in, and takes out on the trigger "exitTrigger". Events at the
/// ends of the two animations call Live and Dead.
class AnimatedMenu : public TransitionMenu {
public:
    using DescribedRoot = AnimatedMenu;
    static void Describe(Engine::TypeBuilder<AnimatedMenu>& type);

    bool Open() override;
    void Opening() override;
    void Live() override;
    void Closing() override;
    void Dead() override;

    std::string FindContentProblem() const override;

    /// Switches the animator off between transitions.
    bool disableAnimOnLive = false;

private:
    void EndTransition();
};

template <class T>
using MenuWithAnimator = MenuOf<T, AnimatedMenu>;

class MenuWithAnimatorCommon final : public MenuWithAnimator<MenuWithAnimatorCommon> {};

} // namespace OrbPackage
