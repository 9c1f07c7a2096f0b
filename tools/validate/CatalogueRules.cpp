/*
 * Gathers every broken rule about items, prices, balance values and fixed entries as text, instead
 * of stopping at the first. FindCatalogueProblems makes one RuleBook and hands it by reference
 * from check to check, so problems come back in the order of the calls. Its opening rule is the
 * one that ends the run, because later checks dereference the instances it tests. The other checks
 * record a breach and go on, so each has to guard its own lookups. CheckAreas, CheckScenes,
 * CheckSteps and CheckTextTables are reached through RuleBook.h and write into the same book.
 */
#include "game/model/economy/MissionExtension.h"

#include "engine/base/Codec.h"
#include "engine/base/Format.h"
#include "engine/platform/Application.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/save/FileManager.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"
#include "game/model/wall/HolderEventItem.h"
#include "game/model/wall/HolderEventSnippet.h"
#include "game/screens/lobby/maps/StagePickers.h"
#include "game/screens/lobby/online/OnlineLobby.h"
#include "game/screens/lobby/wardrobe/Boosts.h"
#include "tools/validate/RuleBook.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

namespace DevTool {
namespace {

namespace Game = OrbPackage::Climbing;
using Game::Item;
using OrbPackage::CostType;
using OrbPackage::EffectType;

// CheckFixedEntries asks for exactly this many `_aiPlayer` entries and for one more PlayerState, 4
// + 1 = 5. The messages there spell both numbers out, so they change together with this value.
constexpr size_t MostRivals = 4;
constexpr size_t HoldEventKinds = 7;
constexpr size_t WheelSectors = 8;

// Rounding down leaves a whole value as it is: 2.0 passes, while 2.5 becomes 2.0 and fails.
// Negative whole values pass too, so a caller that needs a lower bound must test it itself. NaN
// fails, since it equals nothing.
bool IsWhole(float value)
{
    return value == std::floor(value);
}

void CheckItem(RuleBook& rules, const Item& item)
{
    // The limit comes from MaxEffects but the message says four in words, so the two have to
    // change together.
    rules.Require(item._boost.size() <= Game::UpgradeRecord::MaxEffects, item,
                  "an item can have at most four effects");
    // The two prices are checked apart, so a currency may stand once in each. One that stands
    // twice within the same price gives two problems, one for each entry.
    rules.RequirePrice(item.cost, item);
    rules.RequirePrice(item.cost2, item);
    // Effects of other types may have any magnitude. For ItemSlot, 0 and 2 pass, while 0.5 and -1
    // are reported.
    for (const Game::EffectOption& effect : item._boost)
        rules.Require(effect.type != EffectType::ItemSlot ||
                          (IsWhole(effect.magnitude) && effect.magnitude >= 0),
                      item, "an item can add only whole item slots");
}

/// Ids of one length and letter case sort as their numbers do, which makes the first the starter.
void CheckStarterList(RuleBook& rules, const Item::List& items)
{
    // An empty list needs no return here: the loop below then has no rounds, so front() is not
    // reached.
    rules.Require(!items.empty(), CatalogueFolder,
                  "there must be a character, a glove, an accessory and a consumable");
    // Text is compared character by character, so "a-10" would sort before "a-2", while "a-02"
    // sorts before "a-10". Lengths are measured against the first id, so when that one is the odd
    // one out, the problems appear at the others.
    for (const Item* item : items)
        rules.Require(item->id.size() == items.front()->id.size() &&
                          item->id == Engine::Text::ToLower(item->id),
                      *item, "ids of one kind must be zero-padded and in lower case");
}

void CheckBackgrounds(RuleBook& rules)
{
    const Item::List& backgrounds = Item::areaUnlockList;
    // The test for an empty list must stay first, since front() needs an element.
    rules.Require(!backgrounds.empty() &&
                      backgrounds.front()->id == Game::AreaUnlockItem::AnyBackgroundId,
                  CatalogueFolder, "'myMusicArea-00' must sort first among the backgrounds");

    int owned = 0;
    for (Item* item : backgrounds) {
        const std::string& name = item->As<Game::AreaUnlockItem>()->_areaId;
        const Game::Area* area = Game::Area::Find(name);
        // An item that does not unlock with a trophy passes whatever its area. For the others, an
        // unknown area and one whose scene has another name give the same problem, and the null
        // test comes before the dereference.
        rules.Require(!item->_unlockWithTrophy || (area && area->sceneName == name), *item,
                      "the area that an item opens must have its scene's name as its id");
        // The bool adds 1 or 0, so this counts the backgrounds that UserData reports as unlocked
        // at the time of the check.
        owned += Game::UserData::Instance()->IsItemUnlocked(item->id);
    }
    rules.Require(owned >= 2, CatalogueFolder, "a second background must be owned from the start");
}

void CheckTraining(RuleBook& rules, const Game::PrefClimb& balance)
{
    const auto& tables = balance._effectUpgradeValue;
    // RatioOfTrophy is itself included. The loop goes by enum number, so a stat placed after it is
    // covered only once this bound moves.
    for (int number = 0; number <= static_cast<int>(EffectType::RatioOfTrophy); ++number) {
        const auto stat = static_cast<EffectType>(number);
        // Spare values are allowed: five values for four prices pass, three values for four prices
        // do not.
        rules.Require(tables.GetUpgradeValueList(stat).size() >=
                          tables.GetUpgradeCostList(stat).size(),
                      balance, "every training step that has a price must have a value");
    }
    // The minimum of 1 applies to the base number alone. The table's entries need only be whole,
    // and an empty table passes.
    rules.Require(balance._itemSlot >= 1 && IsWhole(balance._itemSlot) &&
                      std::ranges::all_of(tables._itemSlot, IsWhole),
                  balance, "item slots must be whole, and at least 1");
}

void CheckTimers(RuleBook& rules, const Game::PrefClimb& balance)
{
    const char* ownTimer = "every rung and time boost must have a timer of its own";
    // Rungs and boosts share this one set, so a clash between the two lists is caught as well as
    // one within a list. Rungs go in first, so a timer that both use is reported at the boost.
    std::set<int> timers;
    // A rung's timer is the last of its two parameters. The size is tested first, so back() is
    // never called on an empty list, and a rung of the wrong size enters no timer.
    for (const OrbPackage::RewardParamPack& rung : balance._videoAdReward)
        rules.Require(rung.param.size() == 2 && timers.insert(rung.param.back()).second, balance,
                      ownTimer);
    for (Item* boost : Item::timeConsumableList) {
        const int timer = boost->As<Game::Consumable>()->_timerId;
        rules.Require(timers.insert(timer).second, *boost, ownTimer);
        // Both ends of the range are allowed. This rule is separate from the one above, so one
        // boost can break both, and the rungs are not held to the range.
        rules.Require(timer >= Game::EquipBoost::FirstTimerId &&
                          timer <= Game::EquipBoost::LastTimerId,
                      *boost,
                      fmt::format("a time boost's timer must lie in {}..{}, which the boost "
                                  "screen watches",
                                  Game::EquipBoost::FirstTimerId, Game::EquipBoost::LastTimerId));
    }
}

/// The duel's lobby offers a fee step for each grade, up to the last licence's.
void CheckDuelFees(RuleBook& rules, const Game::PrefClimb& balance)
{
    // Steps count from 0, so the number of fees is one more than the top step: a top step of 5
    // asks for 6 entries in each list.
    const auto steps = static_cast<std::size_t>(Game::UISelectOnlineMatch::TopFeeStep()) + 1;
    rules.Require(balance._onlineMatchFee.size() == steps &&
                      balance._onlineMatchFeeShowcase.size() == steps,
                  balance,
                  fmt::format("`_onlineMatchFee` and `_onlineMatchFeeShowcase` must each have {} "
                              "entries, one for each grade up to the last licence's",
                              steps));
}

// An area that is neither of the two types counts as having 0 stages, which fails the picker rule
// as soon as the picker has a slot.
std::size_t StageCount(Game::Area& area)
{
    if (const auto* speed = area.As<Game::AreaSpeed>())
        return speed->_stage.size();
    const auto* match = area.As<Game::AreaMatch>();
    return match ? match->_stage.size() : 0;
}

/// A stage picker draws one slot for each of its stages, and looks each stage up.
void CheckStagePickers(RuleBook& rules)
{
    for (const char* screen : {"Menu/menuSpeedStage", "Menu/menuMatchStage"}) {
        const auto* menu = Engine::Content::Find<Engine::SceneObject>(screen);
        const auto* picker =
            menu ? menu->GetInChildren<Game::StagePicker>(Engine::Inactive::Include) : nullptr;
        // A screen that is not found, or that holds no picker, is passed over without a problem.
        if (!picker)
            continue;
        // An area may have more stages than the picker has slots: 12 stages for 10 slots pass, 9
        // do not.
        for (Game::Area* area : Game::Area::ListOfMode(picker->Mode()))
            rules.Require(StageCount(*area) >= static_cast<std::size_t>(picker->SlotCount()), *area,
                          fmt::format("an area needs a stage for each of the {} slots of {}",
                                      picker->SlotCount(), screen));
    }
}

void CheckBalance(RuleBook& rules, const Game::PrefClimb& balance)
{
    CheckTraining(rules, balance);
    CheckTimers(rules, balance);
    const CostType price = balance._continueCost._type;
    rules.Require(price == CostType::Point || price == CostType::Point2 ||
                      price == CostType::CashPoint,
                  balance, "the continue's price must be a currency");
    rules.Require(balance._luckyWheelReward.size() == WheelSectors &&
                      !balance._randomBoxReward.empty(),
                  balance, "the wheel must have eight prizes, and the box at least one");
    // A prize without an item is valid and skips the lookup. Any other id has to be found as a
    // Consumable.
    for (const auto* prizes : {&balance._luckyWheelReward, &balance._randomBoxReward})
        for (const Game::RandomReward& prize : *prizes)
            rules.Require(prize._item.empty() || Item::Find<Game::Consumable>(prize._item), balance,
                          "a prize's item must be a consumable, or none");
    rules.Require(!Item::trophyUnlockItemList.empty(), CatalogueFolder,
                  "something must unlock with trophies, or the trophy road has no end");
    rules.Require(!balance._onlineMatchFee.empty(), balance, "a duel must have a fee");
    CheckDuelFees(rules, balance);
}

void CheckSnippet(RuleBook& rules, const Game::HolderEventSnippet& snippet)
{
    // A DataError from parsing or from CheckSteps becomes a problem of this snippet, so one bad
    // snippet does not end the run. The random events below are checked either way.
    try {
        CheckSteps(rules, snippet, snippet.ParseToHolderProperty());
    } catch (const Engine::DataError& error) {
        rules.Require(false, snippet, error.what());
    }
    for (const Game::RandomEvent& event : snippet._randomEvents)
        rules.Require(Game::HolderEventItem::_of.contains(event._type), snippet,
                      "a random event must be of a known kind");
}

void CheckFixedEntries(RuleBook& rules)
{
    rules.Require(Game::PlayerState::list.size() == MostRivals + 1, CatalogueFolder,
                  "there must be five PlayerState assets");
    const Game::GameState& state = *Game::GameState::Instance();
    rules.Require(state._aiPlayer.size() == MostRivals, state,
                  "`_aiPlayer` must have four entries");

    // None must stay out of the map: CheckSnippet accepts a random event when its type is a key
    // here, so an event of type None would otherwise pass.
    rules.Require(Game::HolderEventItem::_of.size() == HoldEventKinds &&
                      !Game::HolderEventItem::_of.contains(Game::HolderEventType::None),
                  CatalogueFolder, "there must be seven kinds of HolderEventItem");
    for (const Game::HolderEventItem* kind : Game::HolderEventItem::list)
        rules.Require(kind->_arg.size() == 2, *kind,
                      "a kind of hold event must have two arguments");

    // Missions are numbered from 1 and the count is included, so a count of 3 looks up 1, 2 and 3.
    for (int number = 1; number <= Game::MissionIds::DailyMissionCount; ++number) {
        const std::string id = Game::MissionIds::Daily(number);
        rules.Require(OrbPackage::MissionEntity::Find(id), CatalogueFolder,
                      "the mission '" + id + "' is missing");
    }
}

void CheckNamesThatCodeUses(RuleBook& rules)
{
    const std::vector<std::string>& languages = OrbPackage::Localization::knownLanguages;
    // The positions matter, not just the presence: english before korean fails. Further languages
    // may follow in any order, and the size test keeps both indexes in range.
    rules.Require(languages.size() >= 2 && languages[0] == "korean" && languages[1] == "english",
                  Engine::ContentLocation{"Local"},
                  "the first two languages must be korean and english");
    for (const std::string sound : {"outClick", "clickOut"})
        rules.Require(OrbPackage::Audio::IsAuthored(sound), Engine::ContentLocation{"Audio"},
                      "the sound '" + sound + "' is missing");
}

/// A new player's record is built from Model/GameCoreState, so that it never falls behind the
/// catalogues. Any other copy of it is one made by hand.
void CheckShippedRecord(RuleBook& rules)
{
    using OrbPackage::FileManager;
    // This path has to be relative, because joining a root with an absolute path would drop the
    // root.
    const std::filesystem::path file =
        fmt::format("{}{}{}", FileManager::resourceFileDataPath, Game::GameCoreState::SavePath,
                    FileManager::fileExtString);
    const std::filesystem::path built = Engine::Application::DefaultContentRoots().back();
    // Only the root that the build fills may hold the file. Paths are compared as written, so the
    // same folder spelled in another way counts as another root.
    for (const std::filesystem::path& root : Engine::Application::Options().contentRoots)
        rules.Require(root == built || !std::filesystem::exists(root / file),
                      Engine::ContentLocation{(root / file).string()},
                      "the build makes a new player's record from Model/GameCoreState: remove this "
                      "copy");
    rules.Require(FileManager::ReadFileBodyFromResources<Game::UserData>(
                      Game::GameCoreState::SavePath) != nullptr,
                  Engine::ContentLocation{file.string()},
                  "the build has made no record for a new player");
}

} // namespace

std::vector<std::string> FindCatalogueProblems()
{
    RuleBook rules;
    // Later checks dereference these instances without a test of their own, so the run stops here
    // and returns this single problem.
    if (!rules.Require(Game::GameState::Instance() && Game::PrefClimb::Instance() &&
                           Game::UserData::Instance(),
                       CatalogueFolder,
                       "GameState, GameCoreState and PrefClimb each need an asset"))
        return rules.problems;

    CheckAreas(rules);
    CheckScenes(rules);
    for (const Item* item : Item::list)
        CheckItem(rules, *item);
    // Each kind is checked by itself, so id lengths must agree within a kind but may differ
    // between kinds.
    for (const Item::List* items :
         {&Item::characterList, &Item::gloveList, &Item::accessoryList, &Item::consumableList})
        CheckStarterList(rules, *items);
    CheckBackgrounds(rules);
    CheckBalance(rules, *Game::PrefClimb::Instance());
    CheckStagePickers(rules);
    CheckFixedEntries(rules);
    for (const Game::HolderEventSnippet* snippet : Game::HolderEventSnippet::list)
        CheckSnippet(rules, *snippet);
    CheckNamesThatCodeUses(rules);
    CheckTextTables(rules);
    CheckShippedRecord(rules);
    return rules.problems;
}

} // namespace DevTool
