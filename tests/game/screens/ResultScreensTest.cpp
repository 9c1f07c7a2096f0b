/*
 * Opens the real result screens over an outcome that the test writes by hand, then checks their
 * texts, bars, notices, payments and buttons. Choose sets mode, area and stage, the test fills in
 * the state, the record and the player, and OpenResults shows the screen from them; writing after
 * the opening would come too late for what is read at that moment. Payments are judged by the
 * record's balances and by _isUserDataChanged, which a save clears. Later tests cover the links,
 * the exit dialog, the rank board and the Korean texts.
 */
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/play/notices/Notice.h"
#include "game/screens/play/options/UIOption.h"
#include "game/screens/play/results/ScorePanels.h"
#include "game/screens/play/results/UIGameResultNext.h"
#include "tests/support/ServicesTest.h"

#include <regex>

namespace OrbPackage::Climbing {
namespace {

using Engine::SceneObject;

/// The real result screens, over a climb whose outcome the test writes.
class ResultScreens : public Testing::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        Audio::Init();
        Localization::SetLanguage("english");
    }

    static void Choose(GameType mode, int stage)
    {
        // The stage is given as a bare number, so the mode and the area that it belongs to must be
        // chosen before it. The area is the mode's first.
        Choosing::ChooseMode(mode);
        Choosing::ChooseArea(mode, 0);
        Choosing::ChooseStage(stage);
    }

    static void OpenResults()
    {
        // Whatever is open is closed first, so that a test can call this in a loop and have the
        // screen opened anew for each case.
        Screens().DisableAllMenuInPool();
        Screens().OpenMenu("menuResult");
    }

    static void WaitForAdvertisements()
    {
        AdHandler::Initialize();
        // A failed ASSERT leaves just this helper and not the test that called it; the macro also
        // needs a function that returns void.
        ASSERT_TRUE(RunUntil(&RewardAds::IsReady));
    }

    static void Press(Engine::Key key)
    {
        // Press and release are queued together, so the key is not still held when the next step
        // of a test begins.
        Engine::Input::Queue(Engine::Input::KeyEvent{key, true});
        Engine::Input::Queue(Engine::Input::KeyEvent{key, false});
        RunFrames();
    }

    /// The names of the notices that are open, once they have had time to open.
    static std::string OpenNotices()
    {
        RunFor(2);
        std::string names;
        // The names are joined without a separator. Two notices open together would give
        // "modalTrophyRewardmodalReward", which equals no expected name, and that is how the tests
        // see that notices come one at a time.
        for (const Notice* notice : Engine::FindComponents<Notice>())
            names += notice->Name();
        return names;
    }

    static MenuManager& Screens() { return *MenuManager::Instance(); }
    static SceneObject& Named(const char* name, const char* inside = "Screens")
    {
        return *Screens().Owner().FindDescendant(inside)->FindDescendant(name);
    }
};

TEST_F(ResultScreens, TheSpeedGaugeShrinksFromMarkToMarkAsTheTimeGrows)
{
    Choose(GameType::Speed, 0);
    State()._speedStage._goalTime = {10, 20, 30};
    // The marks lie at 0.3, 0.65 and 1.
    const struct {
        float seconds, length;
        const char* bonus;
    } cases[] = {{10, 1, "+15%"},
                 {15, 0.825f, "+10%"},
                 {30, 0.3f, "+5%"},
                 {40, 0.15f, nullptr},
                 {90, 0, nullptr}};
    // 15 seconds lie halfway between the goals 10 and 20, so the length is (1 + 0.65) / 2 = 0.825.
    // Past the last goal the bar shrinks on, to 0.15 at 40 seconds, and it is empty at 90 instead
    // of turning negative. No medal or bonus shows there.
    for (const auto& [seconds, length, bonus] : cases) {
        SCOPED_TRACE(seconds);
        State()._pauseTime = 4;
        // The end lies later by the length of the pause, so 10 seconds of climbing end at 14. A
        // panel that did not take the pause off would show a shorter bar.
        State()._endTime = seconds + 4;
        State()._stageIsClear = true;
        OpenResults();
        EXPECT_NEAR(Named("Fill", "Speed").LocalScale().x, length, 0.001f);
        EXPECT_EQ(Named("Picture", "Speed").IsActive(), bonus != nullptr);
        EXPECT_EQ(Named("MedalBonus").IsActive(), bonus != nullptr);
        if (bonus)
            EXPECT_TRUE(Shows(bonus));
    }
}

TEST_F(ResultScreens, ARaceInWhichNobodyClimbedHasEmptyBarsForItsClimbersOnly)
{
    Choose(GameType::Match, 0);
    // Two players are the climber and one rival, so the second rival's bar has to be hidden.
    State()._playerNumber = 2;
    OpenResults();
    // With all heights at 0 there is no highest climb to divide by. The bar must then stand at its
    // short length of 0.1 and not at an undefined one.
    EXPECT_FLOAT_EQ(Named("Fill", "Rival1").LocalScale().x, 0.1f);
    EXPECT_TRUE(Named("Rival1").IsActive());
    EXPECT_FALSE(Named("Rival2").IsActive());
}

TEST_F(ResultScreens, EveryPanelWritesAHeightAsTheClimbShowedIt)
{
    const struct {
        GameType mode;
        float metres;
        const char* shown;
    } cases[] = {{GameType::Match, 2.5f, "2.5m"},
                 {GameType::Infinity, 72.5f, "72.5m"},
                 {GameType::Infinity, 73, "73m"}};
    for (const auto& [mode, metres, shown] : cases) {
        SCOPED_TRACE(shown);
        Choose(mode, 0);
        State()._playerNumber = 1;
        // The old best and the new climb get the same height, so that every height on the screen
        // should read alike, whichever of the two it shows.
        State()._oldStageRecord._bestHeigh = metres;
        Player()._climbHeigh.SetValue(metres);
        OpenResults();
        RunFor(2);
        int heights = 0;
        for (const Engine::Label* label : Named("menuResult").GetAllInChildren<Engine::Label>()) {
            // Labels that are hidden, or whose whole text is not a number followed by "m", are no
            // heights and are passed over.
            if (!label->Owner().IsActive() ||
                !std::regex_match(label->Text(), std::regex("[0-9.,]+m")))
                continue;
            EXPECT_EQ(label->Text(), shown) << label->Owner().Path();
            ++heights;
        }
        // Without this a screen that showed no height at all would pass, since the loop would have
        // compared nothing.
        EXPECT_GE(heights, 2);
    }
}

TEST_F(ResultScreens, ARaceSaysHowItWasWonOrWhyItWasLost)
{
    Choose(GameType::Match, 0);
    State()._playerNumber = 3;
    PlayerState::list[1]->_climbHeigh.SetValue(4);
    PlayerState::list[2]->_climbHeigh.SetValue(12);
    // The rival at 12 metres leads and has index 2 in the list of players. The list of rivals
    // leaves out the main player, so the same racer has index 1 there.
    const std::string leader = Localization::Get(State()._aiPlayer.at(1)._nameCode);
    const struct {
        bool cleared, rivalsOut, playerOut;
        float power;
        std::string says;
    } cases[] = {
        {true, false, false, 1, Localization::Get("raceTop")},
        {true, true, true, 1, Localization::Get("raceOutlasted")},
        {false, false, true, 0, Localization::Get("resultNoPower")},
        {false, false, true, 0.5f, Localization::Get("resultFailed")},
        {false, false, false, 0.5f, Engine::Format(Localization::Get("raceBeaten"), leader)},
    };
    // A win reads raceOutlasted when both rivals are out, even if the player is out too. After a
    // loss, a player who is out reads resultNoPower at a power of 0 and resultFailed at 0.5; one
    // who is still in reads the leader's name.
    for (const auto& [cleared, rivalsOut, playerOut, power, says] : cases) {
        SCOPED_TRACE(says);
        State()._stageIsClear = cleared;
        State()._mainPlayerRetire = playerOut;
        PlayerState::list[1]->_isRetired = PlayerState::list[2]->_isRetired = rivalsOut;
        Player()._power.SetValue(power);
        OpenResults();
        EXPECT_EQ(Named("Outcome").Get<Engine::Label>()->Text(), says);
    }
}

TEST_F(ResultScreens, TheHeaderCountsUpFromTheOldBalanceAndAnAdvertisementTriplesTheCoinsOnce)
{
    WaitForAdvertisements();
    Choose(GameType::Speed, 0);
    // The balance already holds the 100 coins of this climb, so the header has to start from 1,100
    // - 100 = 1,000.
    Record()._point.SetValue(1'100);
    State()._gainedCoin = 100;
    OpenResults();
    EXPECT_TRUE(Shows("1,000"));
    EXPECT_TRUE(Shows("1,100"));

    Tap("Triple");
    // Cancelling the advertisement must pay nothing and say so, and the button must stay for
    // another try.
    Tap("AdCard/Cancel");
    EXPECT_TRUE(Shows(Localization::Get("failWatchAd")));
    EXPECT_EQ(Record()._point.Value(), 1'100);

    // The cancelled advertisement is used up, so the next one has to be ready before the button is
    // tapped again.
    ASSERT_TRUE(RunUntil(&RewardAds::IsReady));
    // Saving clears the mark for changed data, so the mark found below must come from the payment.
    GameCoreState::SaveUserData();
    Tap("Triple");
    EXPECT_TRUE(Shows("+300"));
    // Tripling makes 300 of the 100 coins. As 100 are already in the balance, 200 are added: 1,100
    // + 200 = 1,300.
    EXPECT_EQ(Record()._point.Value(), 1'300);
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    EXPECT_FALSE(Named("Triple").IsActive());
}

TEST_F(ResultScreens, NoticesComeOneAtATimeAndOnlyAtTheFirstOpening)
{
    Choose(GameType::Rhythm, 0);
    Record()._point2.SetValue(10);
    State()._stageIsClear = State()._firstClear = State()._newTripleA = true;
    State()._newTripleS = State()._newUnlockChallenge = true;
    // Stage 1 is opened so that the button under the notices could lead on. If the Enter key got
    // through to it, the stage number would no longer be 0.
    Record().RegisterStageRecord(State()._currentArea->id, 1, StageRecord(true), true);
    OpenResults();
    for (const char* expected : {"modalTrophyReward", "modalReward", "modalTripleA", "modalTripleS",
                                 "modalUnlockChallenge"}) {
        // The order is fixed: the trophy gift comes first, then the first clear, the two medals
        // and the challenge.
        ASSERT_EQ(OpenNotices(), expected);
        const Engine::Handle<Notice> notice = Engine::FindComponent<Notice>();
        Press(Engine::Key::Enter);
        notice->OnButtonClose();
        ASSERT_EQ(State()._stageNum, 0) << "the key reached the button under the notice";
    }
    EXPECT_EQ(OpenNotices(), "");
    OpenResults();
    // The test resets nothing between the two openings, so the flags and trophies that led to the
    // notices must have been dealt with the first time.
    EXPECT_EQ(OpenNotices(), "");
}

TEST_F(ResultScreens, ATrophyGiftIsPaidOnceWhetherOrNotThePlayerStaysForItsNotice)
{
    Choose(GameType::Match, 0);
    Record()._point.SetValue(0);
    Record()._point2.SetValue(10);
    // Saved so that the mark for changed data is clear before the screen opens and pays.
    GameCoreState::SaveUserData();
    OpenResults();
    // No time has passed since the opening, so the gift is paid before its notice can show. A
    // player who leaves at once still has the coins.
    EXPECT_EQ(Record()._point.Value(), 2000);
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    ASSERT_EQ(OpenNotices(), "modalTrophyReward");
    // The notice is open by now and must only tell of the gift; paying here as well would make
    // 4000.
    EXPECT_EQ(Record()._point.Value(), 2000);
}

TEST_F(ResultScreens, AnUnlockIsAnnouncedOnceEvenWhenThePlayerQuitsAtItsNotice)
{
    // Everything before the glove on the road is had already, so the glove is the one unlock.
    const int glove = Item::Find("gv02")->_trophyUnlockCost;
    for (const Item* item : Item::trophyUnlockItemList)
        if (item->_trophyUnlockCost < glove)
            Record().UnlockItem(item->id);
    Record()._point2.SetValue(glove);
    // The record was written directly, so the test marks the change itself before it saves.
    GameCoreState::MarkChanged();
    GameCoreState::SaveUserData();
    Choose(GameType::Match, 0);
    OpenResults();
    ASSERT_EQ(OpenNotices(), "modalUnlockItem");

    // The game restarts while the notice is still open. The unlock must have been written by then,
    // since nothing was pressed to confirm it.
    Restart();
    EXPECT_TRUE(Record().IsItemUnlocked("gv02"));
    EXPECT_THAT(ToolsEconomy::CheckTrophyAndUnlockItem(), testing::IsEmpty())
        << "nothing left to announce";
}

TEST_F(ResultScreens, ATripleRewardIsPaidAgainAndKeptAndStaysOpenMeanwhile)
{
    WaitForAdvertisements();
    Choose(GameType::Rhythm, 0);
    State()._stageIsClear = State()._newTripleA = true;
    // The balance before the opening plus one reward. The advertisement is what brings that
    // reward, so the notice by itself must not add a further one.
    const std::int64_t paid =
        Record()._cashPoint.Value() + State().CurrentArea<AreaRhythm>()._tripleAReward._cost;
    OpenResults();
    ASSERT_EQ(OpenNotices(), "modalTripleA");
    GameCoreState::SaveUserData();

    Tap("Double");
    // The back key comes while the advertisement runs and must not close the notice. The tap on
    // its Ok button further down needs it to be open still.
    Engine::FindComponent<Notice>()->OnBackEvent();
    EXPECT_TRUE(RunUntil([&] { return Record()._cashPoint.Value() == paid; }));
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    Tap("modalTripleA/Ok");
    EXPECT_EQ(OpenNotices(), "");
}

TEST_F(ResultScreens, NextLeadsOnlyToAStageThatExistsAndIsOpenAndOnlyOnce)
{
    const struct {
        GameType mode;
        int stage;
        bool isNextOpen;
        const char* button;
        int stageAfter;
    } cases[] = {
        {GameType::Speed, 0, false, "Again", 0},   {GameType::Speed, 0, true, "Next", 1},
        {GameType::Match, 9, true, "Again", 9},    {GameType::Rhythm, 0, true, "Next", 1},
        {GameType::Infinity, 0, true, "Again", 0}, {GameType::OnlineMatch, 0, true, "Finish", 0},
    };
    // Next needs a stage that exists and is open. Stage 9 of the match area is the last, so it
    // offers Again although records for 10 and 11 are written below. An infinite climb offers
    // Again and an online match Finish, whatever is open.
    for (const auto& [mode, stage, isNextOpen, button, stageAfter] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        Choose(mode, stage);
        State()._stageIsClear = true;
        // Two later stages are opened together. If a second press counted, the stage would go from
        // 0 to 2, where 1 is expected.
        for (const int later : {stage + 1, stage + 2})
            Record().RegisterStageRecord(State()._currentArea->id, later, StageRecord(isNextOpen),
                                         true);
        OpenResults();
        EXPECT_TRUE(Named(button, "menuGameNext").IsActive());
        auto* buttons = Engine::FindComponent<UIGameResultNext>();
        buttons->OnButtonNext();
        buttons->OnButtonNext();
        EXPECT_EQ(State()._stageNum, stageAfter);
    }
}

TEST_F(ResultScreens, TheExitDialogHoldsOnePauseAndQuitsOnlyWhenTold)
{
    Screens().OpenMenu("modalExitGame");
    RunFor(0.5f);
    Press(Engine::Key::Back);
    // Opened again right after the back key, while the first closing may still be going on. If the
    // pause were then held twice, one tap on Stay would not bring the time scale back to 1.
    Screens().OpenMenu("modalExitGame");
    EXPECT_EQ(Engine::Clock::TimeScale(), 0);
    Tap("Stay");
    RunFor(0.5f);
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    Screens().OpenMenu("modalExitGame");
    Tap("Quit");
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(ResultScreens, OnlyALinkWithAnAddressIsOffered)
{
    const std::string page =
        std::exchange(PrefLinks::Instance()->privacyPage, "https://example.com");
    Screens().OpenMenu("menuOption");
    // Both screens are opened because the links looked up below are spread over the menus.
    Screens().OpenMenu("modalExitGame");
    RunFor(0.5f);
    EXPECT_TRUE(Named("Terms").IsActive());
    for (const char* link : {"Rate", "MoreGames", "SiblingGame"})
        EXPECT_FALSE(Named(link).IsActive()) << link;
    // The links belong to a shared instance, so the old page is put back for whatever runs next.
    PrefLinks::Instance()->privacyPage = page;
}

TEST_F(ResultScreens, ASongLeadsToTheRanksAndBack)
{
    Choose(GameType::Rhythm, 0);
    OpenResults();
    RunFor(1);
    Tap("Ranks");
    Tap("menuGameResultRank/Close");
    EXPECT_TRUE(Screens().FindMenuFromActived("menuResult"));
    EXPECT_FALSE(Screens().FindMenuFromActived("menuGameResultRank"));
}

TEST_F(ResultScreens, AFailedSongsWordsKeepClearOfItsRanksButtonInEveryLanguage)
{
    // Two rectangles meet if each begins before the other ends, on both axes. The comparison is
    // strict, so spans of 0 to 10 and 10 to 20 merely touch and do not count.
    const auto meet = [](const Engine::Rect& a, const Engine::Rect& b) {
        return glm::all(glm::lessThan(a.min, b.Max())) && glm::all(glm::lessThan(b.min, a.Max()));
    };
    for (const char* language : {"english", "korean"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Choose(GameType::Rhythm, 0);
        OpenResults();
        RunFor(2);
        const Engine::Label& words = *Named("Comfort", "Rhythm").Get<Engine::Label>();
        // The bounds of the text itself are taken, not those of its label, and the canvas turns
        // them into screen coordinates so that they can be compared with the button's.
        const Engine::Rect text = Engine::AnchoredRect::Of(words.Owner())
                                      ->FindCanvas()
                                      ->ScreenBoundsOf(words.Owner(), words.TextBounds());
        const Engine::Rect button =
            Engine::AnchoredRect::Of(Named("Ranks", "Rhythm"))->ScreenBounds();
        EXPECT_FALSE(meet(text, button));
        EXPECT_FALSE(words.Overflows());
    }
}

TEST_F(ResultScreens, TheRanksShowTheScoresThatTheBoardKeepsAndTheMedalsTheirUnit)
{
    GameServiceManager& services = *GameServiceManager::Instance();
    services.SignIn({});
    RunFrames(4);
    // A kept score shows as it is; a score of nothing leaves its place empty.
    for (const auto& [kept, shown] : {std::pair{0, ""}, std::pair{41000, "41000"}}) {
        // The score of 0 is reported first; a board that keeps a player's best would not show it
        // after 41000.
        services.ReportScore(kept, GameState::GetLeaderboardID());
        RunFrames(4);
        Choose(GameType::Rhythm, 0);
        OpenResults();
        RunFor(1);
        Tap("Ranks");
        EXPECT_EQ(Named("Name", "Row1").Get<Engine::Label>()->Text(), "Climber");
        EXPECT_EQ(Named("Score", "Row1").Get<Engine::Label>()->Text(), shown);
    }

    Choose(GameType::Speed, 0);
    // The half second in the middle goal shows that decimals are written where they are needed,
    // while 9 and 24 stay whole.
    State()._speedStage._goalTime = {9, 15.5f, 24};
    State()._stageIsClear = true;
    OpenResults();
    for (const char* time : {"9s", "15.5s", "24s"})
        EXPECT_TRUE(Shows(time)) << time;
}

TEST(RankExcerpt, EndsWithThePlayerAndHoldsOnlyRowsThatExist)
{
    // At most five rows are shown. Rank 42 of 100 gives 42 - 5 + 1 = 38 up to 42, while rank 3
    // lies within the first five and gives 1 to 5. On a board of 101 rows the last is the player's
    // own, so rank 150 follows 97 to 100.
    const struct {
        std::size_t rows;
        int myRank;
        std::vector<int> ranks;
    } cases[] = {
        {0, 0, {}},
        {2, 2, {1, 2}},
        {10, 0, {1, 2, 3, 4, 5}},
        {10, 3, {1, 2, 3, 4, 5}},
        {100, 42, {38, 39, 40, 41, 42}},
        {101, 150, {97, 98, 99, 100, 150}},
    };
    for (const auto& [rows, myRank, ranks] : cases) {
        std::vector<int> shown;
        // All rows carry the player's rank, so the other ranks in the result must come from a
        // row's place on the board and not from the row.
        const std::vector<RankData> board(rows, RankData{._name = "Robin", ._rank = myRank});
        for (const RankData& row : UIGameResultRank::Excerpt(board, myRank, 5))
            shown.push_back(row._rank);
        EXPECT_EQ(shown, ranks);
    }
}

} // namespace
} // namespace OrbPackage::Climbing

namespace OrbPackage::Climbing {
namespace {

TEST_F(ResultScreens, InKoreanTheResultsHoldNoEnglishWords)
{
    Localization::SetLanguage("korean");
    for (const GameType mode : {GameType::Speed, GameType::Match, GameType::Infinity}) {
        Choose(mode, 0);
        State()._stageIsClear = true;
        OpenResults();
        RunFor(2);
        for (const Engine::Label* label : Named("menuResult").GetAllInChildren<Engine::Label>()) {
            // Markup tags are cut out first, since their names are Latin letters that the player
            // does not see.
            const std::string text = std::regex_replace(label->Text(), std::regex("<[^>]*>"), "");
            // Two Latin letters in a row count as a word, so a single letter such as the "m" after
            // a height may stay.
            EXPECT_FALSE(std::regex_search(text, std::regex("[A-Za-z]{2,}")))
                << static_cast<int>(mode) << ": " << label->Owner().Name() << " shows " << text;
        }
    }
}

} // namespace
} // namespace OrbPackage::Climbing
