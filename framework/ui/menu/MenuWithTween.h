#pragma once

#include "framework/ui/menu/MenuSmoothly.h"
#include "framework/ui/menu/TweenTarget.h"

namespace OrbPackage {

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
class MenuWithTween : public MenuOf<T, TweenedMenu> {};

class MenuWithTweenCommon final : public MenuWithTween<MenuWithTweenCommon> {};
class MenuTweenOpen final : public MenuWithTween<MenuTweenOpen> {};

} // namespace OrbPackage
