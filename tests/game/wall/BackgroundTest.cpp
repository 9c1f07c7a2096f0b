/*
 * Builds real walls and loads the scenery behind them, then finds tiles, peak and ground by object
 * name and judges them by position. A test puts its stage settings into State() first, builds the
 * wall next and calls LoadPlace last. The rhythm test builds no wall and puts a small builder
 * component in the scene instead.
 */
#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/backgrounds/BgLoader.h"
#include "game/model/backgrounds/RhythmBgControl.h"
#include "game/model/rhythm/SwingStageBuilder.h"
#include "tests/support/WallTest.h"

namespace OrbPackage::Climbing {
namespace {

constexpr float TileHeight = 32;

// Takes the place of a song's stage builder, so that ledges can be laid out at a fixed hand
// distance without a wall.
class SwingBuilder final : public Engine::Component, public ISwingBuilder {
public:
    float HandDist() const override { return 1; }
};

class BackgroundTest : public WallTest {
protected:
    void LoadPlace()
    {
        camera = Spawn("{tag: MainCamera, Camera: {}}");
        Spawn("base: Templates/Wall/BgLoader")->Get<BgLoader>()->InitScene({});
    }

    /// Raises the camera, and checks that there is rock all over the screen below `top`.
    void ExpectRockUpTo(float top)
    {
        // The view is taken to reach 5 units above and below the camera. With the camera at 11 and
        // the top at 14, the lower tile must start at 6 or below, and the upper one need only
        // reach 14, not 16.
        for (float height = 2; height < top; height += 3) {
            camera->SetPosition({0, height, -9});
            RunFrames();
            ASSERT_LE(HeightOf("LowerTile"), height - 5) << height;
            ASSERT_GE(HeightOf("UpperTile") + TileHeight + 0.001f, std::min(height + 5, top));
            ASSERT_EQ(HeightOf("Distance"), height);
        }
    }

    static float HeightOf(const char* name) { return Engine::FindObjectNamed(name)->Position().y; }

    Engine::Handle<Engine::SceneObject> camera;
};

TEST_F(BackgroundTest, TilesCoverAWallOfAnyHeightAndEndUnderItsSummit)
{
    // Goals 59 and 60 put the summit only half a unit apart, and 180 takes it beyond two tiles of
    // 32.
    for (int goal : {30, 59, 60, 124, 180}) {
        Choose(GameType::Speed, "speed02");
        State()._speedStage._goalHeight = goal;
        BuildWall("SpeedWall");
        LoadPlace();

        const float summit = HeightOf("Peak");
        EXPECT_NEAR(summit, HoldHeight(goal - 1) + 1.25f, 0.001f);
        ExpectRockUpTo(summit);
        EXPECT_NEAR(HeightOf("UpperTile") + TileHeight, summit, 0.001f) << goal;
    }
}

TEST_F(BackgroundTest, InfinityHasNoSummitAndNoLastTile)
{
    Choose(GameType::Infinity, "infinity03");
    BuildWall("InfinityWall");
    LoadPlace();

    ExpectRockUpTo(400);
    EXPECT_EQ(Engine::FindObjectNamed("Peak"), nullptr);
    EXPECT_EQ(State()._currentInfinityField, Engine::FindObjectNamed("Ground"));
}

TEST_F(BackgroundTest, AStagesOwnAirHoldsOverThatOfItsPlace)
{
    WriteContent("Moods/Mist.yaml", "{asset: RenderSettingGrab, _fog: true, _fogDensity: 0.25}");
    Choose(GameType::Speed, "speed01");
    State()._speedStage._renderSettingGrab = Engine::Content::Find<RenderSettingGrab>("Moods/Mist");
    BuildWall("SpeedWall");
    LoadPlace();

    EXPECT_EQ(Engine::RenderSettings::Current().fog.density, 0.25f);
}

TEST_F(BackgroundTest, ASeededSongAlwaysGetsTheSameLedgesAndLeavesOtherDrawsAlone)
{
    const auto layOut = [this] {
        Engine::Scene::Load("nowhere");
        State()._gameType = GameType::Rhythm;
        State()._currentArea = Area::rhythmList[0];
        State()._rhythmStage = Area::rhythmList[0]->_rhythmStage.at(0);
        State()._rhythmStage->_bgPartsRandSeed = 7;
        State().Standby();
        Engine::SceneObject::Create("Builder")->Add<SwingBuilder>();

        // A copy of the shared generator. Its next draw matches the shared one afterwards only if
        // laying out the place drew nothing from that.
        Engine::Random untouched = Engine::Random::Shared();
        LoadPlace();
        EXPECT_EQ(Engine::Random::Shared().NextBits(), untouched.NextBits());

        std::vector<Engine::Vec3> places;
        for (const RhythmPartsInfo* ledge : Engine::FindComponents<RhythmPartsInfo>())
            places.push_back(ledge->Owner().Position());
        return places;
    };
    const std::vector<Engine::Vec3> first = layOut();
    EXPECT_GT(first.size(), 5u);
    // Ledges left over from the first layout would make this list longer and fail the comparison.
    EXPECT_EQ(layOut(), first);
}

} // namespace
} // namespace OrbPackage::Climbing
