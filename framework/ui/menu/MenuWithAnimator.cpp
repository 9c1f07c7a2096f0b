/*
 * Lets an Animator drive a screen's transitions. Opening and Closing switch the animator on, and
 * Live and Dead finish the matching transition, switching it off again if the screen asks for
 * that. The life step decides which of these calls count.
 */
#include "framework/ui/menu/MenuWithAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

using Engine::Animator;

void AnimatedMenu::Describe(Engine::TypeBuilder<AnimatedMenu>& type)
{
    type.Base<Menu>();
    type.Field("disableAnimOnLive", &AnimatedMenu::disableAnimOnLive);
}

std::string AnimatedMenu::FindContentProblem() const
{
    return Owner().Get<Animator>() ? "" : "this screen needs an Animator";
}

bool AnimatedMenu::Open()
{
    // Deactivating rewinds the animator to its entry animation.
    if (LifeStep() == MenuLifeStep::Closing)
        Disable();
    return TransitionMenu::Open();
}

void AnimatedMenu::Opening()
{
    Menu::Opening();
    Owner().Get<Animator>()->SetEnabled(true);
}

void AnimatedMenu::Live()
{
    // Only an opening screen may go live, so a late call from an entry animation cannot revive one
    // that is already closing.
    if (LifeStep() != MenuLifeStep::Opening)
        return;
    EndTransition();
    Menu::Live();
}

void AnimatedMenu::Closing()
{
    Menu::Closing();
    auto* animator = Owner().Get<Animator>();
    // EndTransition may have switched the animator off, and the exit needs it running.
    animator->SetEnabled(true);
    animator->SetTrigger("exitTrigger");
}

void AnimatedMenu::Dead()
{
    if (LifeStep() != MenuLifeStep::Closing)
        return;
    EndTransition();
    Menu::Dead();
}

void AnimatedMenu::EndTransition()
{
    if (disableAnimOnLive)
        Owner().Get<Animator>()->SetEnabled(false);
}

} // namespace OrbPackage
