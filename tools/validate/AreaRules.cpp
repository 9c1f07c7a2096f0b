/*
 * Checks the authored areas of the game modes and reports what breaks the rules to a RuleBook.
 * CheckAreas is the way in: it first checks what the modes have in common, such as ids, prices and
 * missions, then goes through each mode's own list for its stages, rivals or notes. Authored step
 * texts pass through ReadSteps, which parses them and applies CheckSteps before the caller judges
 * the result. A broken rule is noted against its owner and checking goes on, so one run can report
 * several problems.
 */
#include "engine/base/Codec.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "framework/core/meta/Mission.h"
#include "framework/services/localization/Localization.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/MissionExtension.h"
#include "game/model/items/Item.h"
#include "game/model/wall/HolderEventItem.h"
#include "tools/validate/RuleBook.h"

#include <set>

namespace DevTool {
namespace {

namespace Game = OrbPackage::Climbing;
using Game::Area;
using Game::GameType;
using Game::HolderProperty;

constexpr int StagesInAnArea = 10;
/// The duel lobby finds the counterpart of Infinity area n at this index plus n.
constexpr size_t FirstLongDuel = 10;
// The smallest gap allowed between two notes of a chart.
constexpr float ClosestNotesSeconds = 0.22f;

void CheckMissionExists(RuleBook& rules, const Area& area, const std::optional<std::string>& id)
{
    // An area without a mission id has nothing to look up and passes.
    if (id)
        rules.Require(OrbPackage::MissionEntity::Find(*id), area,
                      "the mission '" + *id + "' is missing");
}

void CheckList(RuleBook& rules, GameType mode)
{
    const std::vector<Area*> areas = Area::ListOfMode(mode);
    rules.Require(!areas.empty(), CatalogueFolder, "every mode needs an area");
    // The numbers still to be found: three areas give 01, 02 and 03. Each area removes its own, so
    // with endings 01, 03 and 03 the last finds nothing to remove and is reported. That catches
    // duplicates as well as gaps.
    std::set<std::string> numbers;
    for (size_t i = 0; i < areas.size(); ++i)
        numbers.insert(Engine::Format("{0:00}", i + 1));

    // The id without its last two characters. The min keeps the unsigned subtraction from wrapping
    // round on an id shorter than that, which gives an empty stem.
    const auto prefixOf = [](const Area* area) {
        return area->id.substr(0, area->id.size() - std::min<size_t>(area->id.size(), 2));
    };
    for (const Area* area : areas) {
        const bool isNumbered =
            area->id.size() >= 2 && numbers.erase(area->id.substr(area->id.size() - 2)) == 1;
        rules.Require(isNumbered, *area, "a mode's area ids must end in 01, 02 and so on");
        // Then they sort by their numbers, and the first is the one that a new player has.
        const std::string prefix = prefixOf(area);
        // Comparing with the first area is enough to show that the stems agree. front() is valid
        // here, because the loop does not run for an empty list.
        rules.Require(prefix == prefixOf(areas.front()) && prefix == Engine::Text::ToLower(prefix),
                      *area, "a mode's area ids must share one lower-case stem before the number");
        rules.RequirePrice(area->_unlockCost, *area);
        // Rhythm areas are tied to a triple-A mission, the other modes to one for unlocking.
        CheckMissionExists(rules, *area,
                           mode == GameType::Rhythm
                               ? Game::MissionIds::ForTripleA(area->id)
                               : Game::MissionIds::ForUnlocking(area->id, mode));
    }
}

/// Empty, with a problem noted, for a malformed text.
std::vector<HolderProperty> ReadSteps(RuleBook& rules, const Area& area, const std::string& text)
{
    try {
        const auto steps = HolderProperty::GetHolderListFromFormattedString(text);
        CheckSteps(rules, area, steps);
        return steps;
    } catch (const Engine::DataError& error) {
        rules.Require(false, area, error.what());
        // The caller goes on with no steps, so its own rule on their number may add a second
        // problem for the same text.
        return {};
    }
}

void CheckStageCount(RuleBook& rules, const Area& area, size_t stages)
{
    // The declared number and the actual length of the list are separate data, and both must be
    // ten.
    rules.Require(area._maxStageNum == StagesInAnArea && stages == StagesInAnArea, area,
                  "a Speed or Match area must have ten stages");
}

void CheckSpeed(RuleBook& rules, const Game::AreaSpeed& area)
{
    CheckStageCount(rules, area, area._stage.size());
    for (const Game::SpeedStage& stage : area._stage) {
        // Sorted upwards, so gold is the shortest time; equal times pass.
        rules.Require(stage._goalTime.size() == Game::SpeedStage::MedalCount &&
                          std::ranges::is_sorted(stage._goalTime),
                      area, "a Speed stage must have three medal times, gold first");
        // The text is read only for stages that use it, so a malformed one elsewhere goes
        // unreported. More holds than the goal height are allowed.
        if (stage._isPreDesignedMode)
            rules.Require(std::ssize(ReadSteps(rules, area, stage._preDesignedHolder)) >=
                              stage._goalHeight,
                          area, "a pre-designed stage must have a hold for every step");
    }
}

// The owner is a plain Object because rivals belong both to areas and to the GameState.
void CheckRival(RuleBook& rules, const Engine::Object& owner, const Game::AIPlayerInfo& rival)
{
    rules.Require(OrbPackage::Localization::Exists(rival._nameCode), owner,
                  "there is no text for the rival '" + rival._nameCode + "'");
    const bool isDressed =
        Game::Item::Find<Game::Character>(rival._charId) &&
        Game::Item::Find<Game::Glove>(rival._gloveID) &&
        std::ranges::all_of(rival._accessory, &Game::Item::Find<Game::Accessory>);
    rules.Require(isDressed, owner, "the rival '" + rival._nameCode + "' wears an unknown item");
}

void CheckNotPreDesigned(RuleBook& rules, const Area& area, bool isPreDesigned)
{
    rules.Require(!isPreDesigned, area, "only a Speed stage can be pre-designed");
}

// `mostRivals` is the number of rivals that the GameState lists, so a race cannot ask for more
// than that.
void CheckMatch(RuleBook& rules, const Game::AreaMatch& area, size_t mostRivals)
{
    CheckStageCount(rules, area, area._stage.size());
    for (const Game::MatchStage& stage : area._stage) {
        CheckNotPreDesigned(rules, area, stage._isPreDesignedMode);
        rules.Require(!stage._aiPlayers.empty() && stage._aiPlayers.size() <= mostRivals, area,
                      Engine::Format("a race must have 1 to {0} rivals", mostRivals));
        for (const Game::AIPlayerInfo& rival : stage._aiPlayers)
            CheckRival(rules, area, rival);
    }
}

void CheckNotes(RuleBook& rules, const Area& song, const std::vector<HolderProperty>& notes)
{
    // The size is tested first, so front() is not reached on an empty chart. An `_xIndex` of 0
    // marks the rest.
    rules.Require(notes.size() > 1 && notes.front()._xIndex == 0, song,
                  "a chart must be a rest followed by notes");
    // Starts one gap before zero, so that a first entry at 0 s passes.
    float previous = -ClosestNotesSeconds;
    for (const HolderProperty& note : notes) {
        const float time = note.NoteTime();
        // After a note at 1.0 s, one at 1.3 s passes and one at 1.4 s then fails, being only 0.1 s
        // later. A note out of order fails too, since its difference is negative.
        rules.Require(time - previous >= ClosestNotesSeconds, song,
                      Engine::Format("the note at {0} s follows the one before too closely", time));
        previous = time;
    }
}

void CheckSong(RuleBook& rules, const Game::AreaRhythm& song)
{
    // There may be more stages than `_maxStageNum`; the loop below checks the extra ones as well.
    rules.Require(song._maxStageNum > 0 && std::ssize(song._rhythmStage) >= song._maxStageNum, song,
                  "a song must have all of its regular stages");
    for (const Game::RhythmStage& stage : song._rhythmStage) {
        rules.Require(stage._musicClip, song, "a rhythm stage must have music");
        // GradeS serves as the number of rewards here, so adding a grade before it changes what
        // this rule asks for.
        rules.Require(stage._gradeReward.size() == Game::GradeS, song,
                      "a rhythm stage must have four grade rewards");
        CheckNotes(rules, song, ReadSteps(rules, song, stage._noteString));
    }
}

void CheckCategories(RuleBook& rules)
{
    constexpr size_t Count = Game::RhythmCategory::Count;
    const auto* names = Game::RhythmCategory::Instance();
    const auto& categories = Area::rhythmCatrgoryList;
    // The null test comes first, so a missing RhythmCategory is reported as a problem rather than
    // dereferenced.
    rules.Require(names && names->_categoryInfo.size() == Count && categories.size() == Count &&
                      std::ranges::none_of(categories, &Area::ListOf<Game::AreaRhythm>::empty),
                  CatalogueFolder, "there must be two rhythm categories, neither empty");
}

} // namespace

void CheckSteps(RuleBook& rules, const Engine::Object& owner,
                const std::vector<HolderProperty>& steps)
{
    for (const HolderProperty& step : steps) {
        rules.Require(step._itemType != Game::FieldItemType::Fever, owner,
                      "only Infinity ends a fever, so no authored step can hold a Fever item");
        // An event type read from data can be a number with no registered kind, so it is looked up
        // in the table and printed as a number.
        for (const Game::HolderEvent& event : step._event)
            rules.Require(
                Game::HolderEventItem::_of.contains(event._type), owner,
                Engine::Format("{0} is not a kind of hold event", static_cast<int>(event._type)));
    }
}

void CheckAreas(RuleBook& rules)
{
    for (GameType mode : {GameType::Speed, GameType::Match, GameType::Infinity,
                          GameType::OnlineMatch, GameType::Rhythm})
        CheckList(rules, mode);
    // With 5 Infinity areas there must be 15 OnlineMatch areas: indices 0 to 9, then 10 to 14 as
    // the counterparts. One too few would leave the last Infinity area without a duel.
    rules.Require(Area::onlineMatchList.size() == FirstLongDuel + Area::infinityList.size(),
                  CatalogueFolder,
                  "there must be ten OnlineMatch areas and then one for each Infinity area");
    CheckCategories(rules);

    const Game::GameState& state = *Game::GameState::Instance();
    // These rivals belong to no area, so the checks of the Match stages below would not reach
    // them.
    for (const Game::AIPlayerInfo& rival : state._aiPlayer)
        CheckRival(rules, state, rival);
    for (const Game::AreaSpeed* area : Area::speedList)
        CheckSpeed(rules, *area);
    for (const Game::AreaMatch* area : Area::matchList)
        CheckMatch(rules, *area, state._aiPlayer.size());
    for (const Game::AreaInfinity* area : Area::infinityList)
        CheckNotPreDesigned(rules, *area, area->_isPreDesignedMode);
    for (const Game::AreaOnlineMatch* area : Area::onlineMatchList)
        CheckNotPreDesigned(rules, *area, area->_isPreDesignedMode);
    for (const Game::AreaRhythm* song : Area::rhythmList)
        CheckSong(rules, *song);
}

} // namespace DevTool
