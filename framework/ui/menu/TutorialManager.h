#pragma once

#include "engine/base/Handle.h"
#include "engine/machine/StateMachine.h"
#include "engine/scene/Component.h"
#include "framework/core/Observable.h"
#include "framework/core/meta/Flag.h"

#include <optional>
#include <string_view>

namespace OrbPackage {

/// What the rest of the game asks about tutorials, without bringing the tutorial manager into
/// being: while it has not been made, no tutorial is running.
class TutorialState {
public:
    static bool IsInTutorial();
    /// A flag that lasts only as long as the running tutorial.
    static std::optional<int> TryGetFlag(std::string_view flagName);
};

/// The root of a tutorial's template "Tutorial/<name>", whose object bears the tutorial's name. A
/// running tutorial is a copy of it under "[TutorialObject]", driven by its own state machine
/// beside the main flow.
class TutorialEntity final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutorialEntity>& type);

    /// The running copy, or null when there is no such template.
    static TutorialEntity* StartTutorial(const std::string& tutorialName);
    static void EndTutorial();

    TutorialEntity* InstaceTutorialObj(Engine::SceneObject* parent) const;
    void PresetInstanceFlag() const;

    std::string FindContentProblem() const override;

    static inline Engine::Handle<Engine::StateMachine> currentFsm;
    static inline Engine::Handle<Engine::SceneObject> tutorialAnchor;

    Engine::Handle<Engine::StateMachine> fsm;
    std::string tutorialSceneName;
    /// Counts the tutorial as done at once, so that one cut off never comes back.
    bool completeFlagAtStart = false;
    /// Instant flags that are 1 from the start.
    std::vector<std::string> instanceFlags;

private:
    Engine::StateMachine* Machine() const;
};

/// What answers "next" while a tutorial screen is open, in place of the tutorial's machine.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual void NextTutorial() = 0;
    /// No branching rule exists yet: the step runners ignore it.
    virtual void BranchTutorial(int index) = 0;
};

/// Runs at most one tutorial at a time, and remembers a finished one in the player's flags, so
/// that it never starts again. Holds the instant flags, which last only as long as the tutorial.
/// It lives for the whole run.
class TutorialManager final : public Engine::Component {
public:
    friend class TutorialState;

    static void Describe(Engine::TypeBuilder<TutorialManager>& type);

    /// Made on first use.
    static TutorialManager* Instance();

    bool IsInTutorial() const { return tutorialEntity && !tutorialEntity->IsDestroyed(); }

    /// False when one runs, when this one was finished before, or when it does not exist.
    bool CheckAndStartTutorial(const std::string& tutorialName);
    /// Ends the running one, then starts the linked one unless that was finished before.
    void EndTutorial(const std::string& linkedTutorial);
    void NextTutorial();
    void BranchTutorial(int) {}

    /// "Lobby.Modes; Climb.Buttons" holds in either state; "" whenever a tutorial runs.
    bool IsInTutorialState(std::string_view tutorialState) const;
    /// For content checks: an entry that names no step would hold in every tutorial.
    static std::string FindConditionProblem(std::string_view tutorialState);
    std::string TutorialName() const;
    std::string TutorialStepName() const;
    std::string TutorialStateName() const;

    int GetFlag(std::string_view flagName) const { return TryGetFlag(flagName).value_or(0); }
    std::optional<int> TryGetFlag(std::string_view flagName) const;
    /// Only while a tutorial runs. Unlike a persistent flag, 0 is kept.
    void SetFlag(std::string_view flagName, int value);
    void RemoveFlag(std::string_view flagName);
    std::string GetStringFlag(std::string_view flagName) const;
    std::optional<std::string> TryGetStringFlag(std::string_view flagName) const;
    void SetStringFlag(std::string_view flagName, std::string value);
    void RemoveStringFlag(std::string_view flagName);

    static inline OrbAction<std::string> OnTutorialStart;
    static inline OrbAction<std::string> OnTutorialEnd;

    /// The root of the running tutorial, which ends with it.
    Engine::Handle<Engine::Component> tutorialEntity;
    /// The open tutorial screen's step runner, which answers Next while set.
    Engine::Handle<ITutorialStep> tutorialStep;

private:
    void ClearInstantFlags();

    std::vector<FlagEntity> instantFlag;
    std::vector<FlagStringEntity> instantStringFlag;

    static inline Engine::Handle<TutorialManager> _instance;
};

} // namespace OrbPackage
