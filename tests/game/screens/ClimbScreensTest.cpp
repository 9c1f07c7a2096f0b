/*
 * Opens the game's real menus on the real interface and checks what they show and which button
 * codes they send. A StillAvatar stands in for the climber, so nothing moves unless a test sets a
 * value or raises an event itself. Touches and keys go through the engine's input queue and take
 * effect when frames run, and the player's button event collects the resulting codes in order.
 * Several tests also check the clock's time scale, which pauses and tips set to 0 and must set
 * back to 1.
 */
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/player/PrefStandard.h"
#include "game/screens/play/display/ClimbDisplay.h"
#include "game/screens/play/display/MenuTip.h"
#include "tests/support/ModelTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace OrbPackage::Climbing {
namespace {

using Engine::Key;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Finger = Engine::Input::FingerEvent;

/// Takes input and does nothing with it.
class StillAvatar final : public Engine::Object, public IPlayerControl {
public:
    // This answer and the next come from the public fields below, so a test can change them while
    // a screen is open.
    bool CurrentPlay() const override { return isPlaying; }
    bool IsRetire() const override { return isRetired; }
    bool CurrentHand() const override { return false; }
    bool UpHolder(int) override { return false; }
    bool PlayerToFall() override { return false; }
    void SetVisible(bool) override {}
    void PlayerIdle() override {}
    void PlayerReady() override {}
    void PlayerReadyGo() override {}
    void PlayerGoalIn() override {}
    void PlayerEnding() override {}
    // There is no body and no wall behind this avatar, so every lookup from here on returns null.
    Holder* CurrentHolder() const override { return nullptr; }
    HolderSearcher* GetHolderSearcher() override { return nullptr; }
    SceneObject* GetBodyTransform() const override { return nullptr; }
    SceneObject* GetHeadTransform() const override { return nullptr; }
    SceneObject* GetLeftHandTransform() const override { return nullptr; }
    SceneObject* GetRighyHandTransform() const override { return nullptr; }

    bool isRetired = false;
    bool isPlaying = true;
};

/// The real screens on the real interface, with a record of the button codes that they send.
class ClimbScreens : public Testing::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        UpdatableManager::OnLoad();
        ObjectDictionary::Init();
        Audio::Init();
        Localization::SetLanguage("english");
        // All the names that tests look up are searched for below this one instance.
        root = Engine::Instantiate(Engine::Content::Find<SceneObject>("Templates/Kit/Interface"));
        Screens().defaultBackEventMenu = "modalInGameExit";

        // Mode, area and equipment are in place before any test opens a screen, since the screens
        // draw on them.
        State()._gameType = GameType::Infinity;
        State()._currentArea = Area::infinityList.front();
        Player().UseCharacter("ch01");
        Player().UseGlove("gv01");
        Player().SnapEffectStructOfFinalStat();
        Player()._playerControl = &avatar;
        // Codes are kept in the order they arrive. A test that needs a fresh start empties the
        // list itself.
        Player().OnButtonTouched.Add(&avatar, [this](int code) { codes.push_back(code); });
    }

    static MenuManager& Screens() { return *MenuManager::Instance(); }

    void Open(const char* name)
    {
        Screens().OpenMenu(name);
        RunFor(0.5f);
    }

    // Unlike Open, this lets no time pass, so a test can check the clock right after the tip
    // appears.
    MenuTip* OpenTip(const char* name)
    {
        return Screens().OpenMenu<MenuTip>(ObjectDictionary::GetObject<SceneObject>(name));
    }

    // Brings the infinity screen to where both buttons work. The screen is opened first so that it
    // is there for both signals. Without the second one, presses of the switch button would still
    // be dropped.
    void StartClimb()
    {
        Open("menuGameInfinity");
        State().GameStart();
        State()._onFirstSwitchHolderAppear.Raise();
    }

    SceneObject& Named(const char* name) { return *root->FindDescendant(name); }
    std::string TextOf(const char* name)
    {
        return Named(name).GetInChildren<Engine::Label>()->Text();
    }
    Engine::Vec2 At(const char* name)
    {
        return Engine::AnchoredRect::Of(Named(name))->ScreenBounds().Center();
    }

    void Tap(const char* name)
    {
        // Down and up fall in separate frames, and the position is looked up for each, so the
        // release follows a button that has moved in between.
        for (const auto kind : {Finger::Kind::Down, Finger::Kind::Up}) {
            Engine::Input::Queue(Finger{kind, 0, At(name)});
            RunFrames();
        }
    }

    static void Press(std::initializer_list<Key> keys)
    {
        // Each key goes down and up within one frame and has that frame to itself, so the codes
        // arrive in the order of the keys.
        for (const Key key : keys) {
            Engine::Input::Queue(Engine::Input::KeyEvent{key, true});
            Engine::Input::Queue(Engine::Input::KeyEvent{key, false});
            RunFrames();
        }
    }

    /// How far a marker is along the progress bar.
    float ProgressOf(const char* name)
    {
        // Measured by height alone, from 0 at the start mark to 1 at the goal mark.
        return Engine::InverseLerp(At("Start").y, At("Goal").y, At(name).y);
    }

    SceneObject* root = nullptr;
    StillAvatar avatar;
    std::vector<int> codes;
};

TEST_F(ClimbScreens, BothButtonsActOnTheWayDownAndTogether)
{
    StartClimb();
    // Two fingers with different numbers touch in the same frame and are never lifted, so codes
    // that arrive now cannot come from a release.
    Engine::Input::Queue(Finger{Finger::Kind::Down, 0, At("Climb")});
    Engine::Input::Queue(Finger{Finger::Kind::Down, 1, At("Switch")});
    RunFrames();
    EXPECT_THAT(codes, ElementsAre(1, 2));
}

TEST_F(ClimbScreens, TheKeysFollowTheButtonsToTheOtherHand)
{
    StartClimb();
    Press({Key::Left, Key::F, Key::Right, Key::J});
    // Takes the codes out and leaves the list empty for the second half.
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(1, 1, 2, 2));

    // The screen is closed while the setting changes and then opened again, so it meets the new
    // side on opening. Left and F then send 2 instead of 1, and Right and J send 1.
    Screens().DisableAllMenuInPool();
    PrefStandard::Instance()->handSide = 1;
    StartClimb();
    Press({Key::Left, Key::F, Key::Right, Key::J});
    EXPECT_THAT(codes, ElementsAre(2, 2, 1, 1));
}

TEST_F(ClimbScreens, PressesAreDroppedWhileTheClimberCannotAct)
{
    // Opened without StartClimb, because the test has to stop at each stage on the way to a
    // working button.
    Open("menuGameInfinity");
    Press({Key::Left});
    EXPECT_THAT(codes, IsEmpty()) << "during the count";

    State().GameStart();
    Press({Key::Right});
    EXPECT_THAT(codes, IsEmpty()) << "before the first switch";

    Player()._isInMissDelay.SetValue(true);
    Press({Key::Left});
    EXPECT_THAT(codes, IsEmpty()) << "stunned";

    Player()._isInMissDelay.SetValue(false);
    Press({Key::Back, Key::Left});
    EXPECT_THAT(codes, IsEmpty()) << "paused";

    // The second Back ends the pause, and half a second lets its dialog go. The single code at the
    // end also shows that none of the dropped presses was saved up for later.
    Press({Key::Back});
    RunFor(0.5f);
    Press({Key::Left});
    EXPECT_THAT(codes, ElementsAre(1));
}

TEST_F(ClimbScreens, ThePauseEndsHoweverFastItIsToggled)
{
    StartClimb();
    // An odd number of presses, one frame apart, pauses, resumes and pauses again, so the game
    // must end up standing still.
    Press({Key::Back, Key::Back, Key::Back});
    RunFor(0.5f);
    EXPECT_EQ(Engine::Clock::TimeScale(), 0);
    Tap("Resume");
    RunFor(0.5f);
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
}

TEST_F(ClimbScreens, ATipAnswersOnceAndNeverLeavesTheGameFrozen)
{
    int answers = 0;
    MenuTip* tip = OpenTip("tipPow");
    tip->Init([&] { ++answers; });
    EXPECT_EQ(Engine::Clock::TimeScale(), 0);
    tip->OnButtonClose();
    // The second close must neither answer again nor disturb the running clock.
    tip->OnButtonClose();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);

    // This tip is removed without ever being closed, and that alone must set the time going again.
    OpenTip("tipFever")->Owner().Destroy();
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
}

TEST_F(ClimbScreens, OnlyTheButtonThatATipPointsAtGetsThroughAndClosesIt)
{
    StartClimb();
    // Noted before the tip opens, to check at the end that the button is back in its place.
    const Engine::Vec2 place = At("Switch");
    OpenTip("tipSwitch");
    RunFor(0.5f);
    Press({Key::Left});
    Tap("Climb");
    EXPECT_THAT(codes, IsEmpty());

    Tap("Switch");
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
    RunFor(0.5f);
    Press({Key::Left, Key::Right});
    // The first 2 is the tap that closed the tip, and the 1 and 2 after it are the two keys. The
    // earlier press of Left and the tap on Climb left nothing behind.
    EXPECT_THAT(codes, ElementsAre(2, 1, 2));
    EXPECT_LT(glm::distance(At("Switch"), place), 0.5f);

    OpenTip("tipSwitch");
    // Here the scene goes away under an open tip, which must not leave the time stopped either.
    Engine::Scene::Load("nowhere");
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
}

TEST_F(ClimbScreens, ASongsLaneIsLockedUntilItsTip)
{
    // Only the second lane is given a tip time. The first lane answers at once, while the second
    // takes neither its key nor its button until its tip is raised.
    State()._rhythmTipTime2 = 4;
    Open("menuGameRhythm");
    State().GameStart();
    Press({Key::Left, Key::Right});
    Tap("Switch");
    EXPECT_THAT(codes, ElementsAre(1));

    State()._onTipActive.Raise(2);
    Press({Key::Right});
    EXPECT_THAT(codes, ElementsAre(1, 2));
}

TEST_F(ClimbScreens, ThePowerGaugeFillsLayerByLayer)
{
    // One layer of the gauge holds 1.0 of power, so a strength of 1.4 shows a second layer filled
    // to 0.4.
    Player()._finalStat.strength = 1.4f;
    Open("menuGameInfinity");
    EXPECT_NEAR(Named("Maximum").LocalPosition().y, -37.7f, 0.01f);
    EXPECT_FLOAT_EQ(Named("Filling").Get<Engine::Image>()->FillAmount(), 0.4f) << "in the count";
    EXPECT_FALSE(Named("Warning").IsActive());
    State().GameStart();

    struct Case {
        float power;
        float fill;
        bool showsMaximum;
        bool warns;
    };
    // At 1.25 the gauge is in its top layer and shows the mark for the maximum, which is hidden
    // once the power is in the layer below. The warning is off at 0.5 and on at 0.2. Power below
    // zero gives an empty gauge and not a wrapped fraction.
    for (const Case& expected : {Case{1.25f, 0.25f, true, false}, Case{0.5f, 0.5f, false, false},
                                 Case{0.2f, 0.2f, false, true}, Case{-1.5f, 0, false, true}}) {
        SCOPED_TRACE(expected.power);
        // No frame runs before the checks, so the gauge has to follow the change of value itself.
        Player()._power.SetValue(expected.power);
        EXPECT_FLOAT_EQ(Named("Filling").Get<Engine::Image>()->FillAmount(), expected.fill);
        EXPECT_EQ(Named("Maximum").IsActive(), expected.showsMaximum);
        EXPECT_EQ(Named("Warning").IsActive(), expected.warns);
    }
}

TEST_F(ClimbScreens, TheClockWaitsForTheStartAndNeverShowsAHundredHundredths)
{
    Open("menuGameInfinity");
    EXPECT_EQ(TextOf("Clock") + TextOf("Hundredths"), "0.00");

    State().GameStart();
    // With the time stopped, the frame that draws the clock adds nothing, and the elapsed time is
    // 12.997 s as set below. Cutting it gives 12.99, where rounding would reach a hundred
    // hundredths.
    Engine::Clock::SetTimeScale(0);
    RunFrames();
    State()._startTime = Engine::Clock::Time() - 12.997f;
    RunFrames();
    EXPECT_EQ(TextOf("Clock") + TextOf("Hundredths"), "12.99");
}

TEST_F(ClimbScreens, TheClimbAndItsReadyPanelWriteAHeightAsTheResultsDo)
{
    StartClimb();
    // A whole number of metres loses its decimal, so 73.0 is written as 73m.
    for (const auto& [metres, shown] : {std::pair{72.5f, "72.5m"}, std::pair{73.0f, "73m"}}) {
        Player()._climbHeigh.SetValue(metres);
        EXPECT_EQ(TextOf("Altimeter"), shown);
    }

    StageRecord record(true);
    record._bestHeigh = 1.5f;
    // The record is stored before the ready panel opens, so it is there when the panel writes its
    // title.
    Record().RegisterStageRecord(State()._currentArea->id, 0, record, true);
    Screens().DisableAllMenuInPool();
    Open("menuReady");
    EXPECT_EQ(TextOf("StageName"), "Best 1.5m");
}

TEST_F(ClimbScreens, TheReadmeTheReadyPanelAndTheSwitchTipTeachOneRuleInOneWording)
{
    const auto lower = [](std::string text) {
        // The parameter is an unsigned char because tolower is undefined for negative values,
        // which the bytes of non-English text can be.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    std::ifstream file(Engine::Application::ProjectFolder() / "README.md");
    const std::string readme = lower({std::istreambuf_iterator<char>(file), {}});
    // The language is still the English set in SetUp, which is what the readme is compared with.
    // Case is ignored, so a rule may begin a sentence in one place and stand inside one in
    // another.
    for (const char* key : {"lessonStraight", "lessonSwitch"})
        EXPECT_THAT(readme, HasSubstr(lower(Localization::Get(key)))) << key;

    for (const char* language : {"english", "korean"}) {
        Localization::SetLanguage(language);
        EXPECT_THAT(lower(Localization::Get("tipSwitch")),
                    HasSubstr(lower(Localization::Get("lessonSwitch"))))
            << language;
    }
}

TEST_F(ClimbScreens, ASongsClockWaitsForItsFirstBeatBesideButtonsThatShowThoughLocked)
{
    // Tip times for both lanes lock both buttons for the whole test.
    State()._rhythmTipTime1 = State()._rhythmTipTime2 = 4;
    avatar.isPlaying = false;
    Open("menuGameRhythm");
    State().GameStart();
    RunFor(3);
    EXPECT_EQ(TextOf("Clock") + TextOf("Hundredths"), "0.00");
    for (const UIRhythmBtnEnable* button : Engine::FindComponents<UIRhythmBtnEnable>()) {
        const SceneObject& pad = button->Owner();
        EXPECT_GE(pad.Get<Engine::Group>()->Alpha(), 0.5f);
        EXPECT_FALSE(pad.FindChild("LeftKeys")->IsActive() ||
                     pad.FindChild("RightKeys")->IsActive())
            << "caps of keys that do nothing yet";
    }

    // The clock counts from here, so 2.5 s later it shows 2. Counted from GameStart it would be
    // 5.5 s and show 5.
    avatar.isPlaying = true;
    RunFor(2.5f);
    EXPECT_EQ(TextOf("Clock"), "2");
}

TEST_F(ClimbScreens, TheInfinityBarStartsAgainAtEachCheckpoint)
{
    StartClimb();
    // One second of a limit of four puts the deadline a quarter of the way up.
    State()._infinityPeriodStartTime = Engine::Clock::Time();
    State()._infinityPeriodLimitTime = 4;
    Player()._playerUpStep.SetValue(150);
    RunFor(1);
    EXPECT_NEAR(ProgressOf("Marker"), 0.5f, 0.01f);
    EXPECT_NEAR(ProgressOf("Deadline"), 0.25f, 0.01f);

    // Step 150 stood halfway, and 199 is back at the bottom, so the new stretch has begun by one
    // step short of 200. The message calls this height 100m, at about two steps to the metre.
    Player()._playerUpStep.SetValue(199);
    RunFor(1);
    EXPECT_NEAR(ProgressOf("Marker"), 0, 0.01f);
    Open("menuLimitMessage");
    EXPECT_EQ(TextOf("menuLimitMessage"), "100m\n<size=60%>PASSED!</size>");
}

TEST_F(ClimbScreens, TheRaceBarShowsEachClimberAndWhoIsOut)
{
    State()._gameType = GameType::Match;
    State()._matchStage._goalHeight = 80;
    // Three climbers are the player and two rivals, so the third rival's marker must stay hidden.
    State()._playerNumber = 3;
    StillAvatar rival;
    rival.isRetired = true;
    PlayerState::list[2]->_playerControl = &rival;
    // Slot 2 of the list is drawn as Rival2, and 20 of 80 puts it a quarter of the way up.
    PlayerState::list[2]->_playerUpStep.SetValue(20);
    Open("menuGameMatch");
    State()._onRivalEliminated.Raise("Moss");
    RunFor(0.5f);

    EXPECT_NEAR(ProgressOf("Rival2"), 0.25f, 0.01f);
    EXPECT_TRUE(Named("Rival2").FindChild("Out")->IsActive());
    EXPECT_FALSE(Named("Rival1").FindChild("Out")->IsActive());
    EXPECT_FALSE(Named("Rival3").IsActive());
    EXPECT_EQ(TextOf("menuRetireMessage"), "Moss\nis out!");
}

TEST_F(ClimbScreens, TheElevatorIsSoldOnlyToWhoeverHasBeenThatHigh)
{
    // Stores the record and then opens the panel anew, so that the panel decides about the
    // elevator with this height. The limit is inclusive: 299.9 hides the offer and 300 shows it.
    const auto reopenWithBest = [&](float metres) {
        StageRecord record(true);
        record._bestHeigh = metres;
        Record().RegisterStageRecord(State()._currentArea->id, 0, record, true);
        Screens().DisableAllMenuInPool();
        Open("menuReady");
    };
    reopenWithBest(299.9f);
    EXPECT_FALSE(Named("Elevator").IsActive());
    reopenWithBest(300);

    // Seven points more than the price, so a remainder of 7 shows that the cost was taken exactly
    // once.
    Record().Point().SetValue(Balance()._infinityElevatorCost._cost + 7);
    Tap("Elevator");
    RunFor(0.5f);
    Tap("Yes");
    EXPECT_TRUE(State()._isElevator);
    EXPECT_EQ(Record().Point().Value(), 7);
}

TEST_F(ClimbScreens, ASongOffersItsFirstClearRewardUntilItHasAGrade)
{
    AreaRhythm& song = *Area::rhythmList.front();
    State()._gameType = GameType::Rhythm;
    State()._currentArea = &song;
    // The stage is optional, and emplace creates it in place. The reference stays good only until
    // the stage is replaced or reset.
    RhythmStage& stage = State()._rhythmStage.emplace();
    stage._gradeReward.resize(GradeS);
    stage._firstClearReward = {CostType::CashPoint, 5};
    Open("menuReadyRhythm");
    EXPECT_TRUE(Named("FirstClear").IsActive());

    StageRecord record(true);
    record._contents = GradeB;
    Record().RegisterStageRecord(song.id, 0, record, true);
    // The panel stays open this time, so the event has to make it look at the new record.
    State()._OnSelectedItemChange.Raise();
    EXPECT_FALSE(Named("FirstClear").IsActive());
}

} // namespace
} // namespace OrbPackage::Climbing
