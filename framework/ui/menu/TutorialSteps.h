#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/core/meta/Cost.h"
#include "framework/ui/menu/TutorialManager.h"

#include <functional>

// A tutorial card's steps: small actions that its runner takes one after another, each when the
// tutorial is told Next, or at once after the one before when that one chains.

namespace Engine {
class Camera;
class Label;
} // namespace Engine

namespace OrbPackage {

class TabSelect;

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

    /// Adds to `errorList`, once each, the labels of this step's screen that no localiser fills and
    /// no step writes, and the labels that a step writes but a localiser would overwrite.
    void CheckLocalizeOptCorrect(std::vector<const Engine::SceneObject*>& errorList) const;
    /// Adds to `errorList`, once each, the labels of `trans` and its subtree that no localiser
    /// fills, leaving out those of `localizeNoNeed`.
    static void
    CheckTextHasNoLocalize(std::vector<const Engine::SceneObject*>& errorList,
                           const std::vector<const Engine::SceneObject*>& localizeNoNeed,
                           const Engine::SceneObject& trans);
    /// An authoring aid: takes every step off this runner's object, and empties both lists.
    void RemoveAllTutoAction();
    std::string FindContentProblem() const override;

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

/// Gives what the player lacks of each cost, once per tutorial even when it is cut off and runs
/// again: the tutorial's own flag remembers the payment in the player's record.
class TuaAddCredit final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaAddCredit>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    std::string PaidFlag() const;

    Costs _addCredit;
};

class TuaClickNamedBtn final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaClickNamedBtn>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    std::string _btnName;
};

/// Waits in engine time, so that a Next meanwhile does nothing.
class TuaDelay final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaDelay>& type);
    void Next(std::function<void(bool)> endCallback) override;
    void Close() override;

private:
    Engine::Sequence Wait();

    float _waitTime = 0;
    std::function<void(bool)> _endCallback;
    Engine::SequenceId _waiting{};
};

class TuaDestroyUI final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaDestroyUI>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    std::string _uiName;
};

/// Tells the main flow's current machine.
class TuaFsmEvent final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaFsmEvent>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    std::string _eventName;
};

class TuaObjectActive final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaObjectActive>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    Engine::Handle<Engine::SceneObject> _target;
    bool _enableTarget = true;
};

class TuaReturnTransform final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaReturnTransform>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    std::string _uiName;
};

class TuaSetInstantFlag final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaSetInstantFlag>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    std::string _flagName;
    int _flagValue = 0;
};

class TuaSetInstantStringFlag final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaSetInstantStringFlag>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    std::string _flagName;
    std::string _flagValue;
};

class TuaTabSelect final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaTabSelect>& type);
    void Next(std::function<void(bool)> endCallback) override;

private:
    Engine::Handle<TabSelect> _tab;
    int _index = 0;
};

/// Writes a text key's text into a label that has no localiser of its own.
class TuaQuillTextMessage final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaQuillTextMessage>& type);
    void Next(std::function<void(bool)> endCallback) override;
    const Engine::Label* Text() const { return _text; }

private:
    Engine::Handle<Engine::Label> _text;
    std::string _textCode;
    /// For whoever authors the step; never read.
    std::string _note;
};

/// Keeps a pointer over a named element of the main screens, in the canvas units of the main
/// layer. Hidden while the element is unknown.
class TuaUIFollow final : public TutorialAction {
public:
    static void Describe(Engine::TypeBuilder<TuaUIFollow>& type);
    void Next(std::function<void(bool)> endCallback) override;
    void Close() override;

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void FindSource();
    void ShowPointer(bool shown);

    std::string _followUIName;
    Engine::Handle<Engine::AnchoredRect> _moveTarget;
    Engine::Vec3 _offset{};
    Engine::Handle<Engine::Camera> _uiCam;
    Engine::Vec2 _screenArea{};
    Engine::Handle<Engine::AnchoredRect> _source;
};

/// Keeps an overlay rectangle on a named element or button of the main screens; the element wins.
class TuRectPosMatch final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TuRectPosMatch>& type);

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void Attach();

    std::string _buttonName;
    std::string _uiName;
    Engine::Handle<Engine::AnchoredRect> _target;
    Engine::Handle<Engine::AnchoredRect> _source;
};

} // namespace OrbPackage
