#pragma once

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "game/model/obstacles/ObstacleDetect.h"
#include "game/model/wall/ColumnStageBuilder.h"
#include "game/model/wall/HolderProvider.h"
#include "game/model/wall/SnippetState.h"
#include "tests/support/ModelTest.h"

namespace OrbPackage::Climbing {

/// A body of a climber's size that a test moves by hand. It counts the parts that touch it.
class Dummy final : public Engine::Component, public IPlayerControl, public IObstacleDetect {
public:
    void Detect(ObstacleComp* obstacle) override
    {
        ++touches;
        obstacle->DestroyObstable();
    }

    Engine::SceneObject* GetBodyTransform() const override { return &Owner(); }
    bool IsRetire() const override { return false; }
    bool CurrentHand() const override { return true; }
    bool CurrentPlay() const override { return true; }
    bool UpHolder(int) override { return false; }
    void SetVisible(bool) override {}
    Holder* CurrentHolder() const override { return nullptr; }
    HolderSearcher* GetHolderSearcher() override { return nullptr; }
    bool PlayerToFall() override { return false; }
    void PlayerIdle() override {}
    void PlayerReady() override {}
    void PlayerReadyGo() override {}
    void PlayerGoalIn() override {}
    void PlayerEnding() override {}
    Engine::SceneObject* GetHeadTransform() const override { return nullptr; }
    Engine::SceneObject* GetLeftHandTransform() const override { return nullptr; }
    Engine::SceneObject* GetRighyHandTransform() const override { return nullptr; }

    int touches = 0;
};

/// The game's own walls and hazards, with dummies in place of climbers and no rules.
class WallTest : public Testing::ModelTest {
protected:
    /// Chooses a stage, which the test may then change before it calls BuildWall.
    void Choose(GameType mode, std::string_view areaId, int stage = 0)
    {
        State()._gameType = mode;
        State()._currentArea = Area::Find(areaId);
        if (mode == GameType::Speed)
            State()._speedStage = Area::Find<AreaSpeed>(areaId)->_stage.at(stage);
        if (mode == GameType::Match)
            State()._matchStage = Area::Find<AreaMatch>(areaId)->_stage.at(stage);
    }

    void BuildWall(const std::string& wall)
    {
        Engine::Register<Dummy>();
        Engine::Scene::Load("nowhere");
        SnippetState::Instance()->Reset();
        State().Standby();
        for (int i = 0; i < State()._playerNumber; ++i)
            PlayerState::list[i]->_playerControl = Spawn(DummyYaml)->Get<Dummy>();
        builder = Spawn("base: Templates/Wall/" + wall)->Get<ColumnStageBuilder>();
        State().GameReady();
        builder->GenerateStartHolder();
    }

    /// A straight Speed wall of 16 steps with this event, in stage text, on step `HazardStep`.
    void BuildWallWith(const std::string& event)
    {
        std::vector<HolderProperty> steps(16);
        steps[HazardStep] = HolderProperty::FromFormattedString("0,0,0,{" + event + "}");
        Choose(GameType::Speed, "speed01");
        State()._speedStage._isPreDesignedMode = true;
        State()._speedStage._goalHeight = static_cast<int>(steps.size());
        State()._speedStage._preDesignedHolder = HolderProperty::ToStageText(steps);
        BuildWall("SpeedWall");
    }

    static std::vector<Engine::Handle<Holder>>& Holds()
    {
        return HolderProvider::Instance()->AllHolder();
    }

    /// The real hold, or the stump, of that step.
    static Holder* HoldAt(int step)
    {
        for (Holder* hold : Holds())
            if (std::abs(hold->Pos().y - HoldHeight(step)) < 0.01f)
                return hold;
        return nullptr;
    }

    static float HoldHeight(int step) { return 1.5f + step * 0.5f; }

    /// Hangs a climber's body under that step.
    static void HangAt(int step, int column = 0, int climber = 0)
    {
        PlayerState::list[climber]->Body()->SetPosition(
            {column * 0.6f, HoldHeight(step) - 1.25f, 0});
    }

    static int Touches() { return Player().Body()->Get<Dummy>()->touches; }

    static constexpr int HazardStep = 8;
    Engine::Handle<ColumnStageBuilder> builder;

private:
    static constexpr const char* DummyYaml = R"(
layer: Playable
Dummy: {}
BoxCollider: {size: [0.5, 1.4, 0.4], center: [0, 0.7, -0.1], trigger: true}
ObstacleDetect: {_detectReciver: $.}
)";
};

} // namespace OrbPackage::Climbing
