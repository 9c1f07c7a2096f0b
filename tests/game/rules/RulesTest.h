#pragma once

#include "app/Game.h"
#include "engine/base/Random.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage::Climbing {

/// The whole game, taken through its own flow to the start of a climb. Power does not drain and
/// no tip interrupts, and the balance has round numbers.
class RulesTest : public Testing::EngineTest {
protected:
    static constexpr float StepPower = 0.02f;
    static constexpr float Penalty = 0.25f;
    static constexpr float StunSeconds = 0.5f;

    RulesTest() { UseGameContent(); }

    void SetUp() override
    {
        Engine::Random::Shared().Seed(1);
        game.emplace(options).Start();
        AwaitState("Home");
        for (const char* tip : {"tipSwitch", "tipFever"})
            Flag::Instance()->SetFlag(tip, 1);
        Balance()._powDecreaseSpeed = 0;
        Balance()._powIncreaseCorrect = StepPower;
        Balance()._missPanaltyPower = Penalty;
        Balance()._lengthOfStunTime = StunSeconds;
    }

    /// The mode's first stage, which the test may change before it calls Begin.
    static void Choose(GameType mode)
    {
        Choosing::ChooseMode(mode);
        Choosing::ChooseArea(mode, 0);
        Choosing::ChooseStage(0);
    }

    static void Begin(std::string_view lobbyEvent)
    {
        FsmEntity::SendEvent(lobbyEvent);
        AwaitState("Ready");
        FsmEntity::SendEvent("START");
        AwaitState("Climb");
    }

    static void AwaitState(std::string_view state)
    {
        ASSERT_TRUE(RunUntil([&] {
            return FsmEntity::currentFsm && FsmEntity::currentFsm->ActiveStateName() == state;
        })) << state;
    }

    /// Reports steps as an avatar would, without moving one.
    static void Step(float seconds, int times = 1, const PlayerState& climber = Player())
    {
        for (int i = 0; i < times; ++i)
            climber.OnUpHolderEvent.Raise(true, seconds);
    }

    /// Real grabs, as far as the wall is straight.
    static void ClimbStraight(int steps, const PlayerState& climber = Player())
    {
        for (int i = 0; i < steps; ++i) {
            climber.OnButtonTouched.Raise(1);
            RunFor(0.1f);
        }
    }

    static GameState& State() { return *GameState::Instance(); }
    static PrefClimb& Balance() { return *PrefClimb::Instance(); }
    static PlayerState& Player() { return *PlayerState::Main; }

    std::optional<App::Game> game;
};

} // namespace OrbPackage::Climbing
