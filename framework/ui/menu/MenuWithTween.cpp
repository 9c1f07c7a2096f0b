/*
 * Drives screens through their transitions, either with a list of tween targets or with an
 * Animator. For tweens, each opening or closing first drops targets without an element and finds
 * the slowest one, whose callback then ends the transition. Presets requested by name add targets
 * to the same list or change those in it. For an Animator, Live and Dead are called from outside
 * and count only in the matching life step.
 */
#include "framework/ui/menu/MenuWithTween.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {
namespace {

using Callback = std::function<void()>;

// Pairs each action name with the member function that MenuAction calls on the target.
constexpr std::pair<std::string_view, void (TweenTarget::*)()> Presets[] = {
    {"tweenFromUp", &TweenTarget::PresetFromUp},
    {"tweenFromDown", &TweenTarget::PresetFromDown},
    {"tweenFromLeft", &TweenTarget::PresetFromLeft},
    {"tweenFromRight", &TweenTarget::PresetFromRight},
    {"tweenScale", &TweenTarget::PresetScale},
    {"tweenImageAlpha", &TweenTarget::PresetImage},
};

/// The first of the longest.
std::size_t IndexOfLongest(const std::vector<TweenTarget>& targets, auto seconds)
{
    // An empty list gives 0, since the end is then also the beginning.
    return std::ranges::max_element(targets, {}, seconds) - targets.begin();
}

} // namespace

void TweenedMenu::Describe(Engine::TypeBuilder<TweenedMenu>& type)
{
    type.Base<Menu>();
    type.Field("menuTarget", &TweenedMenu::menuTarget);
    type.Shorthand("menuTarget");
}

std::string TweenedMenu::FindContentProblem() const
{
    for (const TweenTarget& target : menuTarget)
        if (std::string problem = target.FindProblem(); !problem.empty())
            return problem;
    return {};
}

void TweenedMenu::Opening()
{
    // Read before Menu::Opening can change the step. A screen reopened while still closing passes
    // false to its targets.
    const bool initToStart = LifeStep() != MenuLifeStep::Closing;
    Menu::Opening();
    // The base class may leave the screen in another step; then no tween starts and Live is not
    // called from here.
    if (LifeStep() != MenuLifeStep::Opening)
        return;
    // Erasing shifts the positions in the list, so this must come before the indices are used.
    CleanUnusedTarget();
    if (menuTarget.empty())
        return Live();
    const Callback goLive = Engine::Guarded(this, [this] { Live(); });
    // Only the slowest target carries the callback, so Live is called once, after the others have
    // had their time.
    for (std::size_t i = 0; i < menuTarget.size(); ++i)
        menuTarget[i].Opening(i == _openActionIndex ? goLive : nullptr, initToStart);
}

void TweenedMenu::Closing()
{
    Menu::Closing();
    if (LifeStep() != MenuLifeStep::Closing)
        return;
    CleanUnusedTarget();
    if (menuTarget.empty())
        return Dead();
    const Callback die = Engine::Guarded(this, [this] { Dead(); });
    for (std::size_t i = 0; i < menuTarget.size(); ++i)
        menuTarget[i].Closing(i == _closeActionIndex ? die : nullptr);
}

void TweenedMenu::Disable()
{
    for (TweenTarget& target : menuTarget)
        target.Kill();
    Menu::Disable();
}

void TweenedMenu::MenuAction(std::string_view action, std::span<Engine::Object* const> args)
{
    // A missing, null or differently typed first argument gives null, and the action then does
    // nothing, as does an unknown name.
    auto* element = args.empty() ? nullptr : dynamic_cast<Engine::SceneObject*>(args.front());
    for (const auto& [name, preset] : Presets)
        if (element && name == action)
            (TryGetOrInsert(element).*preset)();
}

TweenTarget& TweenedMenu::TryGetOrInsert(Engine::SceneObject* target)
{
    for (TweenTarget& record : menuTarget)
        if (record.mainTarget == target)
            return record;
    // The reference returned points into the vector, so it holds only until the next insertion or
    // erasure.
    menuTarget.emplace_back().mainTarget = target;
    return menuTarget.back();
}

void TweenedMenu::CleanUnusedTarget()
{
    std::erase_if(menuTarget, [](const TweenTarget& target) { return !target.mainTarget; });
    TestActionIndex();
}

void TweenedMenu::TestActionIndex()
{
    // A delay of 0.2 with a time of 0.3 outlasts no delay with a time of 0.4, so the first of
    // these would carry the callback. Closing compares the closing time alone.
    _openActionIndex = IndexOfLongest(
        menuTarget, [](const TweenTarget& target) { return target.delay + target.openiningTime; });
    _closeActionIndex = IndexOfLongest(menuTarget, &TweenTarget::closingTime);
}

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
    // Ignores a call that arrives after the screen has turned to closing or is already live.
    if (LifeStep() != MenuLifeStep::Opening)
        return;
    EndTransition();
    Menu::Live();
}

void AnimatedMenu::Closing()
{
    Menu::Closing();
    auto* animator = Owner().Get<Animator>();
    // It may be off since the last transition ended, and must run for the exit to play.
    animator->SetEnabled(true);
    animator->SetTrigger("exitTrigger");
}

void AnimatedMenu::Dead()
{
    // A screen reopened in the meantime is no longer closing, so a late call cannot end it.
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
