#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/flow/SceneActions.h"

namespace OrbPackage::Climbing {

/// Loads a place's scene behind the climb, when the state machine has loaded the climb's own.
class BgLoader : public InitSceneFromPM {
public:
    void InitScene(std::function<void()> callback) override;
    /// Reads the place's scene and what it uses, its models above all.
    void ReadAhead() override;
    /// Calls back.
    void InitEnd() const;

private:
    virtual std::string SceneName() const = 0;

    std::function<void()> _callback;
};

/// The scene of the current area.
class AreaBgLoader final : public BgLoader {
    std::string SceneName() const override;
};

/// The scene that was chosen for one of the player's own songs.
class MyMusicBGLoader final : public BgLoader {
    std::string SceneName() const override;
};

/// Lets one scene of a place serve every mode. Both kinds of scenery are authored inactive, and
/// the one that suits the climb is switched on.
class SceneryByMode final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneryByMode>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::SceneObject> _columnScenery;
    Engine::Handle<Engine::SceneObject> _songScenery;
};

} // namespace OrbPackage::Climbing
