#pragma once

#include "framework/ui/menu/MenuSmoothly.h"

namespace OrbPackage {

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
class MenuWithAnimator : public MenuOf<T, AnimatedMenu> {};

class MenuWithAnimatorCommon final : public MenuWithAnimator<MenuWithAnimatorCommon> {};

} // namespace OrbPackage
