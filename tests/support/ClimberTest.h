#pragma once

#include "framework/core/data/ObjectDictionary.h"
#include "game/model/wall/HolderProvider.h"
#include "game/model/wall/HolderSearcher.h"
#include "game/play/avatar/ColumnAvatar.h"
#include "game/play/rig/ToolsCharacters.h"
#include "tests/support/ModelTest.h"

namespace Testing {

namespace Game = OrbPackage::Climbing;

/// The player's real climber and camera on a real wall, with no rules to judge the steps.
class ClimberTest : public ModelTest {
protected:
    static constexpr int Straight = Game::ColumnAvatar::OtherHand;
    static constexpr int Switch = Game::ColumnAvatar::SameHand;

    void SetUp() override
    {
        ModelTest::SetUp();
        OrbPackage::ObjectDictionary::Init();
        // There are no screens to show a tip.
        OrbPackage::Flag::Instance()->SetFlag("tipSwitch", 1);
    }

    static Engine::SceneObject* Place(std::string_view templatePath)
    {
        return Engine::Instantiate(Engine::Content::Find<Engine::SceneObject>(templatePath));
    }

    /// One hold for each column given. The climber waits at the foot.
    void BuildWall(const std::vector<int>& columns)
    {
        std::vector<Game::HolderProperty> steps;
        for (const int column : columns)
            steps.push_back({._xIndex = column});
        State()._currentArea = Game::Area::Find("speed01");
        State()._speedStage = {._isPreDesignedMode = true,
                               ._goalHeight = static_cast<int>(steps.size()),
                               ._goalTime = {10, 20, 30},
                               ._preDesignedHolder = Game::HolderProperty::ToStageText(steps)};
        State().Standby();
        Place("Templates/Wall/SpeedWall");
        camera = Place("Templates/Cameras/Game");
        State().GameReady();
        Game::ToolsCharacters::ReplacePlayerChar();
        State().StageInitSpeed();
        RunFrames();
        // The play window, without the rules and the clock that GameStart would bring.
        State()._isPlaying.SetValue(true);
    }

    /// The climber then hangs on the first hold.
    void StartOn(const std::vector<int>& columns)
    {
        BuildWall(columns);
        State().StageGoSpeed();
        RunFor(0.3f);
    }

    /// Through the buttons' door, which drops a press that the climber cannot act on.
    static void Press(int button, int times = 1, Game::PlayerState& climber = Player())
    {
        for (int i = 0; i < times; ++i) {
            climber.Press(button, State());
            RunFor(0.15f);
        }
    }

    /// Begins a fall, as the rules would.
    static bool Drop(Game::PlayerState& climber = Player())
    {
        const bool falls = climber._playerControl->PlayerToFall();
        climber._isFallState.SetValue(falls);
        return falls;
    }

    static bool RunUntilLanded(const Game::PlayerState& climber = Player())
    {
        return RunUntil([&] { return !climber._isFallState.Value(); }, 3);
    }

    static Game::IPlayerControl& Climber() { return *Player()._playerControl; }
    static Game::Holder* Hold(int step)
    {
        return Game::HolderProvider::Instance()->AllHolder()[step];
    }

    Engine::Handle<Engine::SceneObject> camera;
};

} // namespace Testing
