#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/menu/TutorialManager.h"

#include <functional>

// A tutorial card's steps: small actions that its runner takes one after another, each when the
// tutorial is told Next, or at once after the one before when that one chains.

namespace OrbPackage {

class TutorialAction : public Engine::Component {
public:
    using DescribedRoot = TutorialAction;
    static void Describe(Engine::TypeBuilder<TutorialAction>& type);

    /// Does the step and calls `endCallback`: true when done, false to be run again at the next.
    virtual void Next(std::function<void(bool)> endCallback) = 0;
    /// Undoes what lasts of the step, when the run ends.
    virtual void Close() {}

    bool chainToNext = false;
};

/// Runs the step actions beside it while its card is shown, and answers the tutorial's Next in
/// place of its machine. After the last, it closes them all and sends `endFsmCode` to the machine.
class MenuOptTutoAction final : public Engine::Component, public ITutorialStep {
public:
    static void Describe(Engine::TypeBuilder<MenuOptTutoAction>& type);

    void NextTutorial() override;
    void BranchTutorial(int) override {}

    std::string endFsmCode = "NEXT";
    std::vector<Engine::Handle<Engine::SceneObject>> disableOnStart;
    std::vector<Engine::Handle<Engine::SceneObject>> disableOnEnd;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnActionEnd(bool isDone);

    std::vector<Engine::Handle<TutorialAction>> _actions;
    size_t _index = 0;
    bool _isNotCompleteAction = false;
};

/// Lifts a named element of the screens above the tutorial's dim, where it can be seen and
/// pressed, and puts it back when the run ends or the card goes, also with the scene.
class TuaAttachTransform final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaAttachTransform>& type);

    void Next(std::function<void(bool)> endCallback) override;
    void Close() override;

private:
    void OnDisabled() override { Close(); }

    std::string _uiName;
    Engine::Handle<Engine::SceneObject> _newParent;
    bool _beforeRefreshParent = false;
    bool _isMoved = false;
};

} // namespace OrbPackage
