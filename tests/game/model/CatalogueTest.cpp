/*
 * Exercises the catalogue's rules and the code that derives values from authored content. The
 * validation tests damage loaded data or write a bad content file, run
 * DevTool::FindCatalogueProblems and match the messages it returns. The remaining fixture tests
 * change areas or the game state and call the step that rebuilds what depends on them. The
 * Authoring tests need no loaded catalogue: they fill in an area by hand and look at what its
 * authoring method computes.
 */
#include "engine/content/Content.h"
#include "framework/services/localization/Localization.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/play/rules/GameControl.h"
#include "tests/support/ModelTest.h"
#include "tools/validate/RuleBook.h"

namespace OrbPackage::Climbing {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

using Catalogue = Testing::ModelTest;

// Gives the first T found under a scene's root, as a reference, so that a fault can be written
// straight into the loaded scene. Neither the scene nor the component is tested for null, so the
// name has to be that of a scene which holds a T.
template <class T>
T& InScene(const std::string& name)
{
    return *Engine::Content::Find<Engine::SceneObject>("Scenes/" + name)->GetInChildren<T>();
}

/// What is wrong now and was not before.
std::vector<std::string> NewProblems(const std::vector<std::string>& known)
{
    // Problems are compared by their whole text. One that was there before stays hidden even if
    // the new fault would report it again word for word.
    std::vector<std::string> problems = DevTool::FindCatalogueProblems();
    std::erase_if(problems,
                  [&](const std::string& problem) { return std::ranges::count(known, problem); });
    return problems;
}

TEST_F(Catalogue, ValidationNamesTheFileThatBreaksARule)
{
    // Each entry pairs a captureless lambda, which converts to a plain function pointer, with a
    // pattern for the message it must cause. Timer 101 falls outside 50..59, while 52 lies inside
    // it, so the last entry is about sharing a timer and not about the range.
    const std::pair<void (*)(), const char*> faults[] = {
        {[] { Area::speedList[1]->_stage[4]._goalTime.pop_back(); },
         "Speed.yaml:[0-9]+: .*three medal"},
        {[] { Area::matchList[0]->_stage[0]._isPreDesignedMode = true; },
         "MatchForest.*pre-designed"},
        {[] { Area::rhythmList[0]->_rhythmStage[0].SetNotes("1,0,0,{200 1 0}/1,0,0,{200 2 0}"); },
         "song01.*rest"},
        {[] { Area::onlineMatchList.pop_back(); }, "ten OnlineMatch"},
        {[] { Area::matchList[1]->id = "Match02"; }, "MatchCanyon.*lower-case stem"},
        {[] { MissionEntity::dict.erase("missionOi04"); }, "Infinity.yaml.*missionOi04"},
        {[] { Item::Find("gv02")->cost.resize(3); }, "Gloves.yaml.*each currency once"},
        {[] { Balance()._effectUpgradeValue._strength.pop_back(); }, "PrefClimb.yaml.*training"},
        {[] { Balance()._continueCost = Cost::RewardAd; }, "PrefClimb.yaml.*continue"},
        {[] { Area::speedList[0]->_stage[0].SetHolds("0,2,0,{}"); }, "Speed.yaml.*Fever item"},
        {[] { Area::speedList[0]->_stage[1].SetHolds("0,0,0,{9 0 0}"); }, "Speed.yaml.*9 is not"},
        {[] { InScene<GameControl>("gameSpeed")._useFeverMode = 2; }, "gameSpeed.*at most 1"},
        {[] { Item::Find<AreaUnlockItem>("myMusicArea-00")->_areaId = "main"; },
         "main.yaml.*RhythmLandControl"},
        {[] { Item::Find<Consumable>("tb01")->_timerId = 101; }, "Boosts.yaml.*50..59"},
        {[] { Item::Find<Consumable>("tb02")->_timerId = 52; }, "Boosts.yaml.*timer of its own"},
    };
    // The faults are not undone between rounds, so they pile up. That is why the known problems
    // are read again just before each one: a message left by an earlier fault cannot satisfy a
    // later pattern.
    for (const auto& [commit, message] : faults) {
        const auto known = DevTool::FindCatalogueProblems();
        commit();
        EXPECT_THAT(NewProblems(known), testing::Contains(ContainsRegex(message)));
    }
}

TEST_F(Catalogue, ValidationRefusesANewPlayersRecordMadeByHand)
{
    // The catalogue has to start without problems, or the message after the write could not be put
    // down to the new file.
    EXPECT_THAT(DevTool::FindCatalogueProblems(), IsEmpty());
    WriteContent("data/userData.bytes", "made by hand");
    EXPECT_THAT(DevTool::FindCatalogueProblems(),
                testing::Contains(ContainsRegex("data/userData.bytes:1: .*remove this copy")));
}

TEST_F(Catalogue, ValidationNamesTheLineOfEveryFaultInTheTextTables)
{
    // Rows name korean and english; the languages after them say "ok", or repeat an English text
    // with values.
    std::string table = "KEY";
    // The header takes its columns from Languages(), so the table's order of languages is the
    // expected one. Zy.csv below breaks just that.
    for (const Language& language : Languages())
        table += fmt::format(",{}", language.code);
    table += "\n";
    const std::array<std::array<const char*, 3>, 13> rows{{
        {"zzOnly", "하나", "One"},
        {"zzOnly", "둘", "Two"},
        {"yes", "예", "Yes"},
        {"zzShort", "짧음", nullptr},
        {"zzLong", "a", "b"},
        {"zzEmpty", "", "Empty"},
        {"zzBlank", "\"<size=50%> </size>\"", "Blank"},
        {"zzValues", "{1}/{0}", "{0} of {1}"},
        {"zzValueLost", "남음", "{0} left"},
        {"zzValueAdded", "{0:N0}개", "None"},
        {"zzThai", "타이", "ไทย"},
        {"zzKana", "<color=#fff>かな</color>", "Kana"},
        {"zzHan", "漢字", "Han"},
    }};
    for (const auto& [key, korean, english] : rows) {
        table += fmt::format("{},{}", key, korean);
        // An English text with values is repeated in the later languages, because "ok" there would
        // lose the values and add a problem for each of them. That leaves the Korean cell as the
        // only one that can differ.
        const bool hasValues = english && std::string_view(english).find('{') != std::string::npos;
        // Starts at 1 because the Korean cell is already written. A null English text ends the
        // loop at once, which leaves zzShort with its key and one cell.
        for (std::size_t i = 1; english && i < Languages().size(); ++i)
            table += fmt::format(",{}", i == 1 || hasValues ? english : "ok");
        // One cell too many: the key, 15 languages and this one make the 17 cells that the message
        // names.
        table += std::string_view(key) == "zzLong" ? ",c\n" : "\n";
    }
    // The quote before the Korean text never closes, so the zzLost row is swallowed by that cell
    // and gives no problem of its own.
    table += "zzOpen,\"열림,Open\nzzLost,잃음,Lost\n";
    WriteContent("Local/Zz.csv", table);
    WriteContent("Local/Zy.csv", "KEY,english,korean\nzzTurned,Turned,뒤집힘\n");
    // Both files are judged in one run, and the total at the end counts the problems of both.
    const auto problems = DevTool::FindCatalogueProblems();
    for (const char* fault :
         {"Zz.csv:3: .*'zzOnly'.*Zz.csv:2", "Zz.csv:4: .*'yes'.*Play.csv:2",
          "Zz.csv:5: .*'zzShort' has no text in english", "Zz.csv:6: .*'zzLong' has 17 cells",
          "Zz.csv:7: .*'zzEmpty' has no text in korean", "Zz.csv:8: .*'zzBlank' shows nothing",
          "Zz.csv:10: .*'zzValueLost' has the values \\[\\] where .* has \\[\"\\{0\\}\"\\]",
          "Zz.csv:11: .*'zzValueAdded' has the values .*\\{0:N0\\}.* where .* has \\[\\]",
          "Zz.csv:12: .*'zzThai'.*no font of english \\(Comfortaa\\) draws 'ไ' \\(U\\+0E44\\)",
          "Zz.csv:14: .*'zzHan'.*no font of korean \\(Comfortaa, NanumSquareRound\\) draws '漢'",
          "Zz.csv:15: .*never closed", "Zy.csv:1: .*other languages"})
        EXPECT_THAT(problems, testing::Contains(ContainsRegex(fault)));
    // Reordered values, kana that the Korean font draws and a colour tag are all right; a short row
    // is one problem for each language that it leaves out.
    EXPECT_EQ(problems.size(), 11u + Languages().size() - 1) << testing::PrintToString(problems);
}

// A song's category code is the index of its shelf, and a shelf is sorted by rising order, so 99
// puts song02 at the back of shelf 0.
TEST_F(Catalogue, SongsAreShelvedByCategoryAndOrder)
{
    Area::Find<AreaRhythm>("song01")->_categoryCode = 3;
    Area::Find<AreaRhythm>("song02")->_order = 99;
    // Calling Init on one area is enough to shelve all the songs anew; without it the shelves
    // would still show the old category and order.
    Area::list.front()->Init();

    const auto& shelves = Area::rhythmCatrgoryList;
    // An assertion, since the lines below index the shelves. Shelf 2 has no songs and must still
    // be there, so that the codes keep matching the indexes.
    ASSERT_EQ(shelves.size(), 4u);
    EXPECT_EQ(shelves[0].back()->id, "song02");
    EXPECT_THAT(shelves[2], IsEmpty());
    EXPECT_EQ(shelves[3].at(0)->id, "song01");
}

// Standby takes the rivals from the stage and counts the player with them: 2 + 1 = 3. The stage's
// ratio of 10 is then shared by three, and 3.33 is rounded up to 4.
TEST_F(Catalogue, AMatchStageBringsItsRivalsAndSharesItsRocks)
{
    State()._gameType = GameType::Match;
    State()._matchStage = {._aiPlayers = {{._nameCode = "A"}, {._nameCode = "B"}},
                           ._rockThrowRatio = 10};
    State().Standby();
    EXPECT_EQ(State()._playerNumber, 3);
    EXPECT_EQ(State()._aiPlayer[1]._nameCode, "B");
    EXPECT_EQ(State().GetRockThrowRatio(), 4);
}

TEST(Authoring, RivalsDifferFromTheirNeighbourWhenThereIsAChoice)
{
    AreaMatch area;
    area._stage.resize(1);
    area._aiNum = {4};
    area.defaultPlayerInfo.resize(4);
    area._goalStepCurve = Engine::Curve::Constant(30.2f);
    // With one character all four rivals must be alike; with two, each must differ from the one
    // before. The comparison with characters == 1 covers both cases. The goal height is the
    // curve's 30.2 rounded up to 31.
    for (int characters : {1, 2}) {
        area._maxChaId = characters;
        area.AttachStageInfo();
        const auto& rivals = area._stage[0]._aiPlayers;
        for (size_t i = 1; i < rivals.size(); ++i)
            EXPECT_EQ(rivals[i]._charId == rivals[i - 1]._charId, characters == 1);
    }
    EXPECT_EQ(area._stage[0]._goalHeight, 31);
}

// A straight step takes 0.25 s and a switch 1 s, so four steps and a switch take 2 s. They cover 5
// of the 20 steps to the goal, which makes 4 x 2 = 8 s. The pre-designed stage keeps its authored
// 7.
TEST(Authoring, MedalTimesComeFromSimulatedClimbs)
{
    AreaSpeed area;
    area._stage = {{._goalTime = {0}}, {._isPreDesignedMode = true, ._goalTime = {7}}};
    area._makeProp._goalAdd = 20;
    area._makeProp._strainghMaxHolder = Engine::Curve::Constant(3);
    area._makeProp._aiPlayer = {{._aiVar = {._straightSpeed = 0.25f, ._switchSpeed = 1}}};
    area.SimulateAndAdjust();
    // Four straight steps and a switch, four times over.
    EXPECT_THAT(area._stage[0]._goalTime, ElementsAre(8));
    EXPECT_THAT(area._stage[1]._goalTime, ElementsAre(7));
}

TEST(Authoring, ASongsOrderFollowsTheNumberInItsId)
{
    AreaRhythm song;
    // The same song object is used for all the ids, so MakeOrder has to replace the order left by
    // the id before. An id without a number gets 1.
    for (const auto& [id, order] : {std::pair{"r26-7", 1}, {"r29", 1}, {"none", 1}, {"r02", 4}}) {
        song.id = id;
        song.MakeOrder();
        EXPECT_EQ(song._order, order) << id;
    }
}

} // namespace
} // namespace OrbPackage::Climbing
