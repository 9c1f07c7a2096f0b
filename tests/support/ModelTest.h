#pragma once

#include "app/Game.h"
#include "engine/base/Random.h"
#include "framework/core/data/Model.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// The game's real catalogues and a new player's record, in an empty scene and without screens.
class ModelTest : public EngineTest {
protected:
    ModelTest() { UseGameContent(); }

    void SetUp() override
    {
        Engine::Random::Shared().Seed(1);
        WriteContent("Scenes/nowhere.yaml", "children: {}");
        Launch();
    }

    /// Quits in the orderly way, and starts again on the same data folder.
    void Restart(const std::function<void()>& whileClosed = [] {})
    {
        game.reset();
        whileClosed();
        Launch();
    }

    static auto& Record() { return *OrbPackage::Climbing::UserData::Instance(); }
    static auto& State() { return *OrbPackage::Climbing::GameState::Instance(); }
    static auto& Balance() { return *OrbPackage::Climbing::PrefClimb::Instance(); }
    static auto& Player() { return *OrbPackage::Climbing::PlayerState::Main; }

    bool IsEngineRunning() const override { return game.has_value(); }

    std::optional<App::Game> game;

private:
    void Launch()
    {
        game.emplace(options);
        game->Stage("nowhere");
        OrbPackage::ModelBase::OnLoad();
        OrbPackage::ModelListBase::OnLoad();
        OrbPackage::ModelStableBase::OnLoad();
        OrbPackage::ModelOnSceneBase::OnLoad();
    }
};

} // namespace Testing
