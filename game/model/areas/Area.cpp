/*
 * Sorts the loaded areas into one list for each mode and checks that the catalogue can serve the
 * lobby. Init has to run before the lookups by mode or song category, which only read the lists it
 * fills. The range checks hand back a problem as text, empty when there is none, while Init throws
 * on a catalogue it cannot use.
 */
#include "game/model/areas/Area.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

namespace {

// Keeps the order of Area::list, and leaves out an area for which As gives null.
template <class Kind>
Area::ListOf<Kind> AreasOfKind()
{
    Area::ListOf<Kind> areas;
    for (Area* area : Area::list)
        if (Kind* ofKind = area->As<Kind>())
            areas.emplace_back(ofKind);
    return areas;
}

template <class Kind>
std::vector<Area*> AsAreas(const Area::ListOf<Kind>& areas)
{
    return {areas.begin(), areas.end()};
}

} // namespace

void Area::HolderItemIndex::Describe(Engine::TypeBuilder<HolderItemIndex>& type)
{
    type.Field("_rockfall", &HolderItemIndex::_rockfall);
    type.Field("_crackWall", &HolderItemIndex::_crackWall);
}

int Area::HolderItemIndex::GetIndex(HolderEventType type) const
{
    switch (type) {
    case HolderEventType::RockFall:
        return _rockfall;
    case HolderEventType::WallCrack:
        return _crackWall;
    // Events without an index of their own use 0.
    default:
        return 0;
    }
}

void Area::Describe(Engine::TypeBuilder<Area>& type)
{
    type.Field("_nameCode", &Area::_nameCode).Names("text");
    type.Field("_descCode", &Area::_descCode).Names("text");
    type.Field("sceneName", &Area::sceneName).Names("scene");
    type.Field("_showcaseSpr", &Area::_showcaseSpr);
    type.Field("_unlockCost", &Area::_unlockCost);
    type.Field("_unlockCost2", &Area::_unlockCost2);
    type.Field("_maxStageNum", &Area::_maxStageNum);
    type.Field("_holderItemIndex", &Area::_holderItemIndex);
}

std::vector<Area*> Area::ListOfMode(GameType type)
{
    switch (type) {
    case GameType::Speed:
        return AsAreas(speedList);
    case GameType::Match:
        return AsAreas(matchList);
    case GameType::Infinity:
        return AsAreas(infinityList);
    case GameType::OnlineMatch:
        return AsAreas(onlineMatchList);
    case GameType::Rhythm:
        return AsAreas(rhythmList);
    // MyMusic ends up here, as it has no areas of its own in the catalogue.
    default:
        return {};
    }
}

const Area::ListOf<AreaRhythm>& Area::CurrentCategoryList()
{
    // The selected category must be an index into the list; at throws for one outside it.
    return rhythmCatrgoryList.at(GameState::Instance()->_selectedRhythmCategory.Value());
}

std::string Area::FindContentProblem() const
{
    return Engine::RangeProblem("_maxStageNum", _maxStageNum, 1, MostStages);
}

// The limits build on each other: the minimum is bounded by the goal, and the maximum by the
// minimum. With a goal of 30, a minimum of 10 and a maximum of 8, the first two pass and the third
// is reported. Only the first problem found is returned.
std::string Area::FindHeightsProblem(int goal, int straightMin, int straightMax)
{
    for (std::string problem :
         {Engine::RangeProblem("_goalHeight", goal, 1, MostSteps),
          Engine::RangeProblem("_straightMinHeight", straightMin, 0, goal),
          Engine::RangeProblem("_straightMaxHeight", straightMax, straightMin, MostSteps)})
        if (!problem.empty())
            return problem;
    return {};
}

void Area::Init()
{
    // Comes first, because the lists below are picked out of Area::list.
    ModelList::Init();
    infinityList = AreasOfKind<AreaInfinity>();
    speedList = AreasOfKind<AreaSpeed>();
    matchList = AreasOfKind<AreaMatch>();
    onlineMatchList = AreasOfKind<AreaOnlineMatch>();

    rhythmList = AreasOfKind<AreaRhythm>();
    // Orders songs by category and then by their order within it; equal songs keep their catalogue
    // order. The grouping below relies on the categories ascending.
    std::ranges::stable_sort(rhythmList, {}, [](const AreaRhythm* song) {
        return std::pair(song->_categoryCode, song->_order);
    });
    // Emptied first, so that another Init does not add songs to the old groups.
    rhythmCatrgoryList.clear();
    for (AreaRhythm* song : rhythmList) {
        // Checked before the resize, since a category of -1 would leave no list for back to
        // return.
        if (song->_categoryCode < 0)
            throw Engine::ContentError(Engine::Content::LocationOf(*song),
                                       "a song's category cannot be negative");
        // Categories ascend, so this never shrinks the list, and the song's own category is always
        // the last entry. Songs of categories 0, 0 and 2 give lists of two, none and one: a
        // skipped category stays as an empty list.
        rhythmCatrgoryList.resize(song->_categoryCode + 1);
        rhythmCatrgoryList.back().emplace_back(song);
    }
    // Runs last, once each list that it looks at has been filled.
    RequireEveryMode();
}

void Area::RequireEveryMode()
{
    const std::pair<const char*, bool> modes[] = {
        {"Speed", !speedList.empty()},       {"Match", !matchList.empty()},
        {"Infinity", !infinityList.empty()}, {"OnlineMatch", !onlineMatchList.empty()},
        {"Rhythm", !rhythmList.empty()},
    };
    // Stops at the first mode without an area, in the order of the table.
    for (const auto& [mode, isThere] : modes)
        if (!isThere)
            throw Engine::ContentError({"Model/Areas"},
                                       fmt::format("there is no {} area, and the lobby needs one "
                                                   "for every mode",
                                                   mode));
}

void AreaInfinity::Describe(Engine::TypeBuilder<AreaInfinity>& type)
{
    // Ties this kind to Area, so only the fields it adds are listed here.
    type.Base<Area>();
    type.Field("_isPreDesignedMode", &AreaInfinity::_isPreDesignedMode);
    type.Field("_straightMinHeight", &AreaInfinity::_straightMinHeight);
    type.Field("_straightMaxHeight", &AreaInfinity::_straightMaxHeight);
    type.Field("_rockThrowRatio", &AreaInfinity::_rockThrowRatio);
    type.Field("_goalTimePerPeriod", &AreaInfinity::_goalTimePerPeriod);
    type.Field("_snippetVar", &AreaInfinity::_snippetVar);
    type.Field("_renderSettingGrab", &AreaInfinity::_renderSettingGrab);
}

} // namespace OrbPackage::Climbing
