/*
 * Exercises signing in, achievements, leaderboards, cloud saves and profile pictures through
 * GameServiceManager, against game services that run locally. A test makes chosen kinds of request
 * fail by putting them into the set from Failing(), starts a request and runs a few frames for its
 * answer. What the player would see is checked through toasts and screens, and what is kept
 * through the preferences, the account file and the saved user data. Requests other than signing
 * in need a sign-in first, and Restart() stands for the next run of the game.
 */
#include "engine/base/Clock.h"
#include "engine/render/Bitmap.h"
#include "engine/services/Preferences.h"
#include "engine/services/Storage.h"
#include "engine/services/local/LocalGameServices.h"
#include "framework/core/Timer.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/save/FileManager.h"
#include "framework/ui/flow/FsmEntity.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

using Engine::LocalAccount;
using Request = Engine::LocalGameServices::Request;

const std::string Board = "totalScore";

class Account : public Testing::ServicesTest {
protected:
    static GameServiceManager& Manager() { return *GameServiceManager::Instance(); }
    // Gives the live set, so a change counts for the requests that follow. The cast throws
    // std::bad_cast unless the installed services are LocalGameServices or derive from them.
    static std::set<Request>& Failing()
    {
        return dynamic_cast<Engine::LocalGameServices&>(Engine::GameServices::Current()).failing;
    }

    /// What a request answers within a few frames.
    template <class Method, class... Arguments>
    static std::optional<bool> Ask(Method request, Arguments... arguments)
    {
        // Stays empty when the callback is not called, which keeps "no answer" apart from the
        // answer false.
        std::optional<bool> answer;
        (Manager().*request)(arguments..., [&](bool success) { answer = success; });
        RunFrames(4);
        return answer;
    }
    // value() throws when no answer came, so a silent request fails the test instead of passing
    // for a refusal.
    static bool SignIn() { return Ask(&GameServiceManager::SignIn).value(); }
    static bool Report(std::int64_t score)
    {
        return Ask(&GameServiceManager::ReportScore, score, Board).value();
    }
    static bool Toasts(const char* key) { return Shows(Localization::Get(key)); }

    // Returns nothing because ASSERT_TRUE can be used only in functions that return void. A
    // failure ends this helper but not the test that called it.
    static void SaveToCloud()
    {
        Manager().CloudSave();
        Tap("Choose");
        ASSERT_TRUE(Toasts("cloudSaveOK"));
    }
};

TEST_F(Account, TheStoredLoginFollowsSigningInAndASignOutSeenInTheLobby)
{
    // The stored "Login" is 1 after a failed sign-in, 2 after a successful one and 1 again once
    // the sign-out has been noticed. A second sign-in answers false but leaves the 2 in place.
    Failing() = {Request::SignIn};
    EXPECT_FALSE(SignIn());
    EXPECT_EQ(Engine::Preferences::Int("Login"), 1);
    EXPECT_EQ(Manager().GetPlayerName(), "-");

    Failing().clear();
    EXPECT_TRUE(SignIn());
    EXPECT_FALSE(SignIn()) << "signed in already";
    EXPECT_EQ(Engine::Preferences::Int("Login"), 2);

    int logouts = 0;
    GameServiceManager::OnLogout.Add(&Manager(), [&] { ++logouts; });
    // In a scene other than the lobby the sign-out goes unnoticed for the whole 3 seconds; it is
    // reported, once, after "main" has loaded.
    Engine::Scene::Load("nowhere");
    Manager().SignOut();
    RunFor(3);
    EXPECT_EQ(logouts, 0);
    Engine::Scene::Load("main");
    RunFor(3);
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(Engine::Preferences::Int("Login"), 1);
}

TEST_F(Account, AnAchievementIsAnnouncedListedAndKeptForTheNextRun)
{
    const auto unlock = [](const char* id) {
        return Ask(&GameServiceManager::UnlockAchievement, id);
    };
    // Signed out, the request gets no answer at all, whereas an unknown id is answered with false.
    EXPECT_EQ(unlock("tripleA5"), std::nullopt) << "signed out";
    SignIn();
    EXPECT_EQ(unlock("nonesuch"), false);
    EXPECT_EQ(unlock("tripleA5"), true);
    EXPECT_TRUE(Shows("Achievement: In the Groove"));
    Manager().ShowAchievementsUI();
    EXPECT_TRUE(Engine::FindObjectNamed("Done"));

    Restart();
    SignIn();
    // With the service failing, "tripleA5" can succeed only through what was kept from the run
    // before. "tripleS5" was not unlocked then and shows that the failure is real.
    Failing() = {Request::Achievement};
    EXPECT_EQ(unlock("tripleA5"), true) << "from the cache";
    EXPECT_EQ(unlock("tripleS5"), false);
}

TEST_F(Account, OnlyBetterScoresAreReportedAndAFailedOneMayBeTriedAgain)
{
    EXPECT_FALSE(Report(100)) << "signed out";
    SignIn();
    EXPECT_TRUE(Report(500));
    EXPECT_FALSE(Report(400));

    Failing() = {Request::Score};
    // This report is not waited for, so 1600 follows while 1500 is still under way.
    Manager().ReportScore(1500, Board);
    EXPECT_FALSE(Report(1600));
    Failing().clear();
    // The last accepted score is still 500: the same score is no improvement, and 1500 passes
    // because neither the failed 1500 nor the failed 1600 was taken as the best.
    EXPECT_FALSE(Report(500));
    EXPECT_TRUE(Report(1500));

    int rank = 0;
    EXPECT_EQ(Manager().GetLeaderboardRankData(Board, rank).at(0)._score, 1500);
    Manager().ShowLeaderboardUI();
    EXPECT_TRUE(Shows("1,500"));
    EXPECT_THAT(Engine::Label::FindOverflowing(), testing::IsEmpty());

    Restart();
    SignIn();
    EXPECT_EQ(Manager().GetLeaderboardRankData(Board, rank).at(0)._name, "Climber");
    // The score to beat is forgotten with the restart, so 400 is accepted, yet the board keeps the
    // player's better 1500.
    EXPECT_TRUE(Report(400)) << "a new sign-in starts afresh";
    EXPECT_EQ(Manager().GetLeaderboardRankData(Board, rank).at(0)._score, 1500);
    EXPECT_EQ(rank, 1);
}

/// A board with other players on it.
struct CrowdedServices : Engine::LocalGameServices {
    // Answers within the call and with the same page, whichever board is asked for.
    void LoadBoard(const std::string&, int, Answer<Engine::BoardPage> answer) override
    {
        answer(page);
    }
    std::vector<Engine::PlayerProfile> Friends() const override { return {{"b", "Bo"}}; }

    Engine::BoardPage page;
};

TEST_F(Account, RanksAreSortedStablyAndAPlayerBeyondTheHundredKeepsTheRealRank)
{
    auto& services = Engine::GameServices::Install<CrowdedServices>();
    // The rows come first, then the player's own entry. By score, 500 goes before 300, and the two
    // equal rows keep their given order, so "b" stays ahead of "local". "a" is not among the
    // friends and is shown as "-".
    services.page = {{{"a", 3, 300}, {"b", 1, 500}, {"local", 1, 500}}, {{"local", 1, 500}}};
    SignIn();
    int rank = 0;
    std::vector<std::string> names;
    for (const RankData& row : Manager().GetLeaderboardRankData(Board, rank))
        names.push_back(row._name);
    EXPECT_THAT(names, testing::ElementsAre("Bo", "Climber", "-"));
    // The place in the sorted rows, not the 1 that both leaders share in the page.
    EXPECT_EQ(rank, 2);

    // The player's entry stands at 150 with 7 points, while the hundred rows hold places 1 to 100
    // with 999 down to 900 points.
    services.page = {{}, {{"local", 150, 7}}};
    for (int place = 1; place <= 100; ++place)
        services.page.rows.push_back({std::to_string(place), place, 1000 - place});
    Report(7);
    const std::vector<RankData> rows = Manager().GetLeaderboardRankData(Board, rank);
    EXPECT_EQ(rank, 150);
    // A hundred rows from the page and the player's own, added at the end.
    EXPECT_TRUE(rows.size() == 101 && rows.back()._isPlayer);
    // The fake has a page for this name as well, so the empty list is the manager's own doing.
    EXPECT_TRUE(Manager().GetLeaderboardRankData("other", rank).empty());
}

TEST_F(Account, ACloudLoadBringsBackTheSavedRecordAndSavesItAtOnce)
{
    // A finished load is seen by this machine reaching "Out", so the scene's own machine is made
    // the current one.
    FsmEntity::currentFsm = Engine::FindComponent<Engine::StateMachine>();
    SignIn();
    Record()._point2.SetValue(1234);
    Record()._cashPoint.SetValue(56);
    SaveToCloud();
    const Engine::SavedGame saved = LocalAccount::Read().saves.begin()->second.info;
    EXPECT_EQ(saved.playedTime.count(), 1234);
    EXPECT_EQ(saved.description, "Gem : 56");

    // Both the live record and the one on disk now hold 1, so a 56 found later must come from the
    // cloud.
    Record()._cashPoint.SetValue(1);
    GameCoreState::Instance()->mSaveUserData(true);
    Manager().CloudLoad();
    Tap("Choose");
    ASSERT_TRUE(RunUntil([] { return FsmEntity::currentFsm->ActiveStateName() == "Out"; }));
    // Spending 6 of 56 through the wallet shows that it works on the loaded record and not on the
    // one it replaced.
    EXPECT_TRUE(Wallet::Instance()->ConsumeCredit(CostType::CashPoint, 6));
    EXPECT_EQ(Record()._cashPoint.Value(), 50);
    // The file still holds 56: it was written by the load, before the 6 were spent.
    const auto onDisk = FileManager::ReadFileBodyFromPath<UserData>(folder / "data/userData.bytes");
    EXPECT_EQ(onDisk->_cashPoint.Value(), 56);
}

TEST_F(Account, ABadSavedGameLeavesTheLiveRecordAlone)
{
    // The address is kept as well as the content, since a load that went through would put another
    // record in its place.
    const UserData* live = &Record();
    const Engine::Bytes whole = FileManager::ToByteArray(Record());
    Timer::InsertTimer({.isValidate = true, .id = 77, .duration = 900}, false);

    // Three ways to be bad: nothing at all, the first half of a good save, and a whole file that
    // holds another type.
    for (const Engine::Bytes& bytes : {Engine::Bytes(), whole.substr(0, whole.size() / 2),
                                       FileManager::ToByteArray(FileData())}) {
        // The account file is written directly, past the services, so the sign-in is renewed
        // before the load is tried.
        LocalAccount{.saves = {{"save1", {{"save1"}, bytes}}}}.Write();
        Engine::Scene::Load("main");
        Manager().SignOut();
        SignIn();
        Manager().CloudLoad();
        Tap("Choose");
        EXPECT_TRUE(Toasts("cloudLoadNO"));
        EXPECT_EQ(&Record(), live);
        // The timers must survive a refused load too, not just the record.
        EXPECT_TRUE(Timer::GetTimerEntity(77).isValidate);
    }
}

TEST_F(Account, EveryFailureOfTheCloudEndsInItsToast)
{
    Manager().CloudSave();
    EXPECT_TRUE(Toasts("noConnect"));
    SignIn();
    // Leaves one saved game behind, so that the load in the last case has something to choose.
    SaveToCloud();

    struct Case {
        void (GameServiceManager::*start)();
        std::set<Request> failing;
        const char* button;
        const char* toast;
    };
    // Closing the list and failing to open the chosen game end in the same toast, while a failed
    // commit and a failed read have their own.
    for (const Case& c : std::vector<Case>{
             {&GameServiceManager::CloudSave, {}, "Close", "noCloud"},
             {&GameServiceManager::CloudSave, {Request::Open}, "Choose", "noCloud"},
             {&GameServiceManager::CloudSave, {Request::Commit}, "Choose", "cloudSaveNO"},
             {&GameServiceManager::CloudLoad, {Request::Read}, "Choose", "cloudLoadNO"}}) {
        Engine::Scene::Load("main");
        // The set is assigned whole, so the failure of the case before does not linger.
        Failing() = c.failing;
        (Manager().*c.start)();
        Tap(c.button);
        EXPECT_TRUE(Toasts(c.toast)) << c.toast;
    }
}

TEST_F(Account, DeletingASavedGameAsksFirstAndOffersANewOne)
{
    SignIn();
    SaveToCloud();
    Manager().CloudSave();
    Tap("Delete");
    // "No" keeps the saved game and leaves its list open, so "Delete" can be tapped again.
    Tap("No");
    EXPECT_EQ(LocalAccount::Read().saves.size(), 1u);
    Tap("Delete");
    Tap("Yes");
    EXPECT_TRUE(Shows("New save"));
    EXPECT_TRUE(LocalAccount::Read().saves.empty());
}

TEST_F(Account, ADamagedAccountIsSetAsideAndAFailedWriteIsAFailure)
{
    Engine::Storage::Write(LocalAccount::FileName, "nonsense");
    // An unreadable account does not stop the sign-in; its text is kept under another name.
    EXPECT_TRUE(SignIn());
    EXPECT_EQ(Engine::Storage::Read("account.txt.damaged"), "nonsense");

    // A directory of this name keeps a file from being written there, which is enough to make the
    // report fail.
    std::filesystem::create_directory(Engine::Storage::PathOf("account.txt.new"));
    EXPECT_FALSE(Report(500));
    Manager().ShowLeaderboardUI();
    EXPECT_FALSE(Shows("500"));
}

TEST_F(Account, OnlyARealPictureReplacesTheComputersIcon)
{
    // One picture that is accepted, one only 10 pixels wide that is not, and one file that is a
    // PNG by name alone; "absent.png" is left unwritten.
    Engine::Bitmap(11, 11).SavePng(folder / "face.png");
    Engine::Bitmap(10, 40).SavePng(folder / "thin.png");
    Engine::Storage::Files().Write(folder / "text.png", "no picture");
    const Engine::Sprite* computer = Manager().GetProfileIcon("");
    ASSERT_TRUE(computer);

    for (const std::string name : {"face.png", "thin.png", "text.png", "absent.png"}) {
        const std::string address = "file://" + (folder / name).string();
        Manager().LoadProfileIcon(address);
        RunFrames(2);
        // Compares two truths: the icon differs from the computer's exactly when the file is
        // "face.png".
        EXPECT_EQ(Manager().GetProfileIcon(address) != computer, name == "face.png") << name;
    }
}

} // namespace
} // namespace OrbPackage::Climbing
