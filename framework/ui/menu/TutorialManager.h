#pragma once

#include "engine/scene/Component.h"
#include "framework/core/meta/TutorialState.h"

namespace OrbPackage {

/// Knows whether a tutorial is running. It lives for the whole run.
class TutorialManager final : public Engine::Component, public TutorialState {
public:
    /// Made on first use.
    static TutorialManager* Instance();

    bool IsInTutorial() const { return tutorialEntity && !tutorialEntity->IsDestroyed(); }

    /// The root of the running tutorial, which ends with it.
    Engine::Handle<Engine::Component> tutorialEntity;

private:
    void OnCreated() override { current = this; }
    bool IsRunning() const override { return IsInTutorial(); }
    std::optional<int> FindInstantFlag(std::string_view) const override { return std::nullopt; }

    static inline Engine::Handle<TutorialManager> _instance;
};

} // namespace OrbPackage
