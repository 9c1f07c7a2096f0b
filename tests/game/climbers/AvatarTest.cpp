/*
 * Plays climbs on small walls and checks where the hands, the step count, the camera and the
 * events end up. A test builds a wall, starts the stage, presses buttons and then sets stun,
 * fever, fall or retirement through the shared player state, to which the climber reacts. Wall
 * numbers are the columns of successive holds: Straight is right when the next hold is in the same
 * column, Switch when it is not. Rivals climb the same holds, shifted sideways by their lane.
 */
#include "engine/content/FieldPath.h"
#include "engine/render/Camera.h"
#include "game/model/obstacles/ObstacleControl.h"
#include "game/play/avatar/PlayerRivalControl.h"
#include "game/play/rig/ToolsCharacters.h"
#include "tests/support/ClimberTest.h"

#include <functional>

namespace Testing {
namespace {

using Engine::Vec3;
using Game::FieldItemType;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

/// From a hold to the wrist that hangs on it.
const Vec3 Wrist{0, -0.1f, -0.14f};

class AvatarTest : public ClimberTest {
protected:
    /// The first hold, and so every even one, is for the right hand.
    const std::vector<int> straightWall = std::vector<int>(12, 0);

    // Only presses made after this call are recorded, as pairs of whether the hold was grabbed and
    // the seconds reported with it.
    void RecordSteps()
    {
        Player().OnUpHolderEvent.Add(&Player(), [this](bool hasGrabbed, float seconds) {
            steps.emplace_back(hasGrabbed, seconds);
        });
    }

    // Measures the hand that currently holds on, not the nearer one. For a rival the caller has to
    // add the lane's offset to the hold.
    static float GapTo(Vec3 hold, const Game::IPlayerControl& climber = Climber())
    {
        const Engine::SceneObject* hand = climber.CurrentHand() ? climber.GetRighyHandTransform()
                                                                : climber.GetLeftHandTransform();
        return glm::distance(hand->Position(), hold + Wrist);
    }

    static bool IsPlaying(std::string_view state, const Game::IPlayerControl& climber = Climber())
    {
        return climber.GetBodyTransform()->Get<Engine::Animator>()->IsIn(state);
    }

    // The player count and the rival's character are set before the rival is placed; its state is
    // then the second in the list. Call it after the wall is built and before StageGoMatch, as the
    // tests here do.
    static Game::PlayerState& AddRival()
    {
        State()._playerNumber = 2;
        State()._aiPlayer[0]._charId = "ch04";
        Game::ToolsCharacters::PlaceRivalCharOnScene();
        return *Game::PlayerState::list[1];
    }

    std::vector<std::pair<bool, float>> steps;
};

TEST_F(AvatarTest, EveryCharacterHasItsHandOnEachHoldAtSevenTapsASecond)
{
    BuildWall({0, 0, 0, 1, 2, 2, 1, 1, 1});
    for (const Game::Item* character : Game::Item::characterList) {
        Record()._character.SetValue(character->id);
        Game::ToolsCharacters::ReplacePlayerChar();
        State().StageGoSpeed();
        int step = 0;
        // The buttons follow the wall's columns: 0-0-0 is Straight twice, 0-1-2 Switch twice, 2-2
        // Straight, 2-1 Switch and 1-1 Straight. The ninth hold is never reached.
        for (const int button : {Straight, Straight, Switch, Switch, Straight, Switch, Straight}) {
            Press(button);
            ASSERT_EQ(Climber().CurrentHolder(), Hold(++step)) << character->id;
            EXPECT_LT(GapTo(Hold(step)->Pos()), 0.03f) << character->id << " at " << step;
        }
    }
}

TEST_F(AvatarTest, ReportsEachPressWithTheTimeSinceTheLastButNoneWhileStunnedOrAtTheGoal)
{
    StartOn(straightWall);
    RecordSteps();
    Press(Straight);
    Press(Switch);
    EXPECT_EQ(Climber().CurrentHolder(), Hold(1));

    // The press during the stun is dropped and does not restart the clock. The next accepted one
    // therefore reports about 0.3 seconds, two presses' worth, counted from the miss.
    Player()._isInMissDelay.SetValue(true);
    EXPECT_TRUE(IsPlaying("failR"));
    Press(Straight);
    Player()._isInMissDelay.SetValue(false);
    Press(Straight);
    // Step 11 is the last of the twelve holds, so the press after it leaves no fourth entry.
    Player()._playerUpStep.SetValue(11);
    Press(Straight);

    EXPECT_THAT(steps, ElementsAre(Pair(true, 0), Pair(false, FloatNear(0.15f, 0.02f)),
                                   Pair(true, FloatNear(0.3f, 0.04f))));
}

TEST_F(AvatarTest, InAFeverEitherButtonTakesTheNextHoldInNoTime)
{
    StartOn({0, 0, -1, -1, -1});
    State()._isFeverTime.SetValue(true);
    RecordSteps();
    // Outside a fever the first and third Switch would be misses, since those holds lie straight
    // above.
    Press(Switch, 3);
    EXPECT_EQ(Climber().CurrentHolder(), Hold(3));
    EXPECT_THAT(steps, testing::Each(Pair(true, 0)));
}

TEST_F(AvatarTest, ACheckPointCarriesTheClimberTwoHoldsFurther)
{
    StartOn(straightWall);
    Hold(1)->_property._itemType = FieldItemType::CheckPoint;
    Hold(2)->AttachItem(FieldItemType::Coin);
    std::vector<FieldItemType> items;
    Player().OnPlayerGetItem.Add(&Player(), [&](FieldItemType item) { items.push_back(item); });
    RecordSteps();

    Press(Straight);
    EXPECT_LT(GapTo(Hold(3)->Pos()), 0.03f);
    // The count reads 2 while the hand is on hold 3, so after a checkpoint it cannot stand in for
    // the hold's index.
    EXPECT_EQ(Player()._playerUpStep.Value(), 2);
    // The holds the climber is carried over report their items first; the checkpoint that started
    // the ride comes last.
    EXPECT_THAT(items,
                ElementsAre(FieldItemType::Coin, FieldItemType::None, FieldItemType::CheckPoint));
    Press(Straight);
    EXPECT_THAT(steps.back(), Pair(true, 0));
}

TEST_F(AvatarTest, AFallEndsStunnedOnAHoldBelowKeepsTheHeadStartAndPullsUpAfterwards)
{
    StartOn(straightWall);
    // On the starting hold there is nothing to fall to, so the drop is refused.
    EXPECT_FALSE(Drop());
    State()._headStartStep = 600;
    State()._speedStage._goalHeight = 1000;
    Press(Straight, 6);

    ASSERT_TRUE(Drop());
    RunFrames(5);
    EXPECT_GT(Player()._playerUpStep.Value(), 600);
    ASSERT_TRUE(RunUntilLanded());
    // A fall from hold 6 ends three holds lower. The count includes the head start, 600 + 3, and
    // must not sink below 600 on the way.
    EXPECT_EQ(Climber().CurrentHolder(), Hold(3));
    EXPECT_EQ(Player()._playerUpStep.Value(), 603);
    EXPECT_TRUE(Player()._isInMissDelay.Value());

    // Ending the stun is what triggers the pull-up to the next hold. That makes step 604, and the
    // height is half of it, 302.
    Player()._isInMissDelay.SetValue(false);
    EXPECT_EQ(Climber().CurrentHolder(), Hold(4));
    EXPECT_EQ(Player()._climbHeigh.Value(), 302);
}

TEST_F(AvatarTest, AStunThatEndsDuringASecondFallGrabsNothingInMidAir)
{
    StartOn(straightWall);
    Press(Straight, 8);
    // The first fall goes from hold 8 to hold 5, and the second starts while the climber is still
    // stunned there.
    ASSERT_TRUE(Drop() && RunUntilLanded() && Drop());

    Player()._isInMissDelay.SetValue(false);
    EXPECT_EQ(Climber().CurrentHolder(), Hold(5));
    EXPECT_TRUE(IsPlaying("fall"));

    ASSERT_TRUE(RunUntilLanded());
    // Where the second fall ends is read from the step count rather than assumed; the pull-up must
    // then go exactly one hold higher.
    const int landing = Player()._playerUpStep.Value();
    Player()._isInMissDelay.SetValue(false);
    EXPECT_EQ(Climber().CurrentHolder(), Hold(landing + 1));
}

TEST_F(AvatarTest, AClimberWhoGaveOutDuringAFallContinuesWithTheHandAndTheStepOfTheirHold)
{
    StartOn(straightWall);
    Press(Straight, 6);
    ASSERT_TRUE(Drop());
    // Stops in mid-fall, when the count has already dropped to 5 but the current hold is still
    // number 6. Continuing has to bring the count back to that hold, or the next press would aim
    // at the wrong one.
    ASSERT_TRUE(RunUntil([] { return Player()._playerUpStep.Value() == 5; }));
    Player().OnPlayerIsRetire.Raise();
    RunFor(1);

    Player().OnPlayerRetry.Raise();
    Player().GameStart();
    EXPECT_EQ(Player()._playerUpStep.Value(), 6);
    Press(Straight);
    EXPECT_EQ(Climber().CurrentHolder(), Hold(7));
}

TEST_F(AvatarTest, APullUpThatFindsNoHoldCountsNoStep)
{
    StartOn(straightWall);
    Press(Straight, 6);
    ASSERT_TRUE(Drop() && RunUntilLanded());
    const Game::Holder* landing = Climber().CurrentHolder();
    const int step = Player()._playerUpStep.Value();
    const float height = Player()._climbHeigh.Value();
    // Removes the hold that the pull-up would take. The climber must then stay put, with neither
    // step nor height counted.
    Hold(step + 1)->Owner().Destroy();

    Player()._isInMissDelay.SetValue(false);
    EXPECT_EQ(Climber().CurrentHolder(), landing);
    EXPECT_EQ(Player()._playerUpStep.Value(), step);
    EXPECT_EQ(Player()._climbHeigh.Value(), height);
}

// The parameter tells whether a stump replaces the broken hold.
class BrokenLandingTest : public AvatarTest, public testing::WithParamInterface<bool> {};

TEST_P(BrokenLandingTest, ClimbsOnFromWhatIsLeftOfAHoldThatBreaksDuringTheFall)
{
    StartOn(straightWall);
    Press(Straight, 6);
    ASSERT_TRUE(Drop());
    // Both pointers are taken before the hold is destroyed: the stump needs its transform, and the
    // later checks compare objects rather than indices. Without a stump the climber lands with no
    // current hold at all, yet must still find the one above.
    const Game::Holder* above = Hold(4);
    const Game::Holder* stump =
        GetParam() ? Game::HolderProvider::Instance()->AppendBoneHolder(Hold(3)->Trans()) : nullptr;
    Hold(3)->Owner().Destroy();

    ASSERT_TRUE(RunUntilLanded());
    EXPECT_EQ(Climber().CurrentHolder(), stump);
    Player()._isInMissDelay.SetValue(false);
    EXPECT_EQ(Climber().CurrentHolder(), above);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAStump, BrokenLandingTest, testing::Bool());

TEST_F(AvatarTest, TheCameraLetsARetiredClimberGoButFollowsOneWhoIsContinued)
{
    StartOn(straightWall);
    Press(Straight, 8);
    Player().OnPlayerIsRetire.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(State()._mainPlayerRetire);
    EXPECT_FALSE(Climber().UpHolder(Straight));

    // Continued half a second after retiring, the climber has to be back on hold 8, and the camera
    // must still follow some three seconds later. Only the second retirement, which is left to
    // run, may switch the following off.
    Player().OnPlayerRetry.Raise();
    RunFor(1.5f);
    EXPECT_LT(GapTo(Hold(8)->Pos()), 0.03f);
    Press(Straight, 2);
    RunFor(1.5f);
    EXPECT_NEAR(camera->Position().y, Climber().GetBodyTransform()->Position().y, 0.05f);

    Player().OnPlayerIsRetire.Raise();
    RunFor(1.1f);
    EXPECT_EQ(Engine::FieldPath::Read("CamFollowControl._disableFollow"), "true");
}

TEST_F(AvatarTest, AHazardShocksOnlyOutsideAFeverAndAFall)
{
    StartOn(straightWall);
    Press(Straight, 6);
    int shocks = 0;
    Player().OnPlayerGetShock.Add(&Player(), [&] { ++shocks; });
    auto* part = Engine::SceneObject::Create("Part")->Add<Game::ObstacleComp>();
    auto& avatar = dynamic_cast<Game::ColumnAvatar&>(Climber());

    // Of the three contacts only the middle one counts: the first comes during a fever, the last
    // during a fall.
    State()._isFeverTime.SetValue(true);
    avatar.Detect(part);
    State()._isFeverTime.SetValue(false);
    avatar.Detect(part);
    Drop();
    avatar.Detect(part);
    EXPECT_EQ(shocks, 1);
}

TEST_F(AvatarTest, TheGoalJumpLandsOnTheSummitBeforeTheCelebrationsCamera)
{
    StartOn(straightWall);
    Engine::Scene::Load("speed01", Engine::SceneLoadMode::Additive);
    // Eleven presses from hold 0 reach the last hold. The game's camera is remembered here because
    // the celebration has to replace it, not add a second one.
    Press(Straight, 11);
    const Engine::Camera* gameCamera = Engine::Camera::Main();
    const float floor = State()._stageBuilder->GetBuzzerObject()->Position().y + 0.8f;

    State().StageEndSpeed();
    RunFor(1.35f);

    const Vec3 ankle = Climber().GetBodyTransform()->FindDescendant("Bip001 L Foot")->Position();
    EXPECT_NEAR(ankle.y, floor + 0.1f, 0.06f);
    EXPECT_GT(ankle.z, 0.5f);
    ASSERT_THAT(Engine::Camera::All(), ElementsAre(testing::Ne(gameCamera)));
    EXPECT_NEAR(Engine::Camera::Main()->WorldToViewport(ankle).x, 0.5f, 0.1f);
}

TEST_F(AvatarTest, ARivalsPressesPassTheSameDoorAsThePlayers)
{
    BuildWall(straightWall);
    Game::PlayerState& rival = AddRival();
    State().StageGoMatch();
    RunFor(0.3f);
    int presses = 0;
    rival.OnButtonTouched.Add(&rival, [&presses](int) { ++presses; });

    using Shut = std::function<void(bool)>;
    // Each entry closes and reopens a single condition, so a press that gets through points to the
    // door that failed. The first is inverted because playing means open.
    const std::vector<std::pair<const char*, Shut>> doors = {
        {"before GameStart", [](bool shut) { State()._isPlaying.SetValue(!shut); }},
        {"after the end", [](bool shut) { State()._isGameEnd = shut; }},
        {"stunned", [&rival](bool shut) { rival._isInMissDelay.SetValue(shut); }},
        {"blocked", [&rival](bool shut) { rival._userInputIsBlocked = shut; }},
    };
    for (const auto& [name, shut] : doors) {
        shut(true);
        Press(Straight, 1, rival);
        EXPECT_EQ(presses, 0) << name;
        shut(false);
    }
    // With the doors open again one press must arrive, which shows that the zeros before were not
    // due to a rival who never listens.
    Press(Straight, 1, rival);
    EXPECT_EQ(presses, 1);
}

TEST_F(AvatarTest, ARivalClimbsAndFallsInItsLaneAndLeavesTheHoldsAsTheyAre)
{
    BuildWall(straightWall);
    Game::PlayerState& rival = AddRival();
    const Vec3 lane{rival._xOffset, 0, 0};
    Hold(2)->AttachItem(FieldItemType::Coin);
    State().StageGoMatch();

    Press(Straight, 6, rival);
    EXPECT_LT(GapTo(Hold(6)->Pos() + lane, *rival._playerControl), 0.03f);
    // The rival has passed hold 2, but its coin must still be there for the player, who has not
    // left hold 0.
    EXPECT_EQ(Hold(2)->_property._itemType, FieldItemType::Coin);
    EXPECT_EQ(Climber().CurrentHolder(), Hold(0));

    ASSERT_TRUE(Drop(rival));
    ASSERT_TRUE(RunUntilLanded(rival));
    RunFor(0.3f);
    // Falls three holds like the player, but 0.3 seconds after landing it is not stunned and still
    // hangs on hold 3.
    EXPECT_EQ(rival._playerUpStep.Value(), 3);
    EXPECT_FALSE(rival._isInMissDelay.Value());
    EXPECT_LT(GapTo(Hold(3)->Pos() + lane, *rival._playerControl), 0.03f);

    // Removal clears the rival's control but leaves its state readable, and the player's control
    // must survive it.
    Game::ToolsCharacters::RemoveRivalCharOnScene();
    EXPECT_FALSE(rival._playerControl);
    EXPECT_TRUE(Player()._playerControl);
}

} // namespace
} // namespace Testing
