/*
 * Writes a choice of mode, area, song or stage to two singletons: GameState holds the current
 * choice, UserData the recent one. ChooseArea passes songs on to ChooseSong, which goes through
 * ChooseCategory, so that category, index and area change together. ChooseStage works on the area
 * already in GameState, so an area has to be chosen first. The Recent functions read the choices
 * back, and IsPlayable and CheckOnlineEntry are checks for the caller to make beforehand.
 */
#include "game/screens/lobby/Choosing.h"

#include "engine/services/Device.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"

#include <cassert>

namespace OrbPackage::Climbing::Choosing {

namespace {

// Matches by id, so another object with the same id counts as the same song. A song that is not in
// the list gives the list's size, one past the last valid index.
int IndexIn(const Area::ListOf<AreaRhythm>& songs, const AreaRhythm& song)
{
    return static_cast<int>(std::ranges::find(songs, song.id, &Area::id) - songs.begin());
}

} // namespace

void ChooseSong(const AreaRhythm& song)
{
    // The category comes first for two reasons: the index below is a place in that category's
    // list, and ChooseCategory writes a remembered song into _selectedRhythmAreaIndex, which would
    // otherwise replace the new choice.
    ChooseCategory(song._categoryCode);
    const int index = IndexIn(Area::CurrentCategoryList(), song);
    GameState& state = *GameState::Instance();
    state._selectedRhythmAreaIndex.SetValue(index);
    UserData::Instance()->SetRecentRhythmAreaIndex(index);
    state._currentArea = Area::CurrentCategoryList().at(index).Get();
    state._gameType = GameType::Rhythm;
}

void ChooseMode(GameType mode)
{
    GameState::Instance()->_gameType = mode;
    UserData::Instance()->_recentSelectedGameType = mode;
}

void ChooseCategory(int category)
{
    GameState& state = *GameState::Instance();
    UserData& record = *UserData::Instance();
    record._recnetRhythmCategoryIndex.SetValue(category);
    state._selectedRhythmCategory.SetValue(category);
    // Read after the category is stored, so that it is the new category's remembered song.
    state._selectedRhythmAreaIndex.SetValue(record.RecentRhythmAreaIndex());
}

void ChooseArea(GameType mode, int index)
{
    GameState& state = *GameState::Instance();
    UserData& record = *UserData::Instance();
    // The climb plays the mode of its area, whichever card was touched last.
    state._currentArea = Area::ListOfMode(mode).at(index);
    state._gameType = mode;
    switch (mode) {
    case GameType::Speed:
    case GameType::Match:
    case GameType::Infinity:
        SelectedAreaIndex(mode).SetValue(index);
        RecentAreaIndexOf(mode).SetValue(index);
        break;
    case GameType::OnlineMatch:
        record._recentOnlineMatchIndex.SetValue(index);
        break;
    default:
        // The index counts through all songs, while ChooseSong stores a place within one category.
        // If category 0 holds 5 songs and they lead the list, index 7 ends up as category 1, index
        // 2.
        ChooseSong(*Area::rhythmList.at(index));
    }
}

void ChooseStage(int index)
{
    GameState& state = *GameState::Instance();
    Area& area = *state._currentArea;
    if (const auto* speed = area.As<AreaSpeed>()) {
        state._speedStage = speed->_stage.at(index);
    } else if (const auto* match = area.As<AreaMatch>()) {
        state._matchStage = match->_stage.at(index);
    } else if (const auto* song = area.As<AreaRhythm>()) {
        state._rhythmStage = song->_rhythmStage.at(index);
        state._notes = state._rhythmStage->ParseNoteString();
        // Of the three kinds, a song alone keeps its chosen stage in the record. For Speed and
        // Match, RecentStageIndex asks for the furthest open stage instead.
        UserData::Instance()->_areaRecord.at(song->id)._recentSelectedStage = index;
    } else {
        // An area of another kind accepts any number, even the -1 that RecentStageIndex can
        // return, and stores 0.
        index = 0;
    }
    state._stageNum = index;
    state._selectedStageIndex.SetValue(index);
}

int RecentAreaIndex(GameType mode)
{
    const UserData& record = *UserData::Instance();
    switch (mode) {
    case GameType::Speed:
    case GameType::Match:
    case GameType::Infinity:
        return RecentAreaIndexOf(mode).Value();
    case GameType::OnlineMatch:
        return record._recentOnlineMatchIndex.Value();
    default:
        // Undoes the split that ChooseSong makes: the recorded place within the category becomes a
        // place in the whole song list.
        return IndexIn(Area::rhythmList,
                       *Area::CurrentCategoryList().at(record.RecentRhythmAreaIndex()));
    }
}

int RecentStageIndex(const Area& area)
{
    const UserData& record = *UserData::Instance();
    return Area::Find<AreaRhythm>(area.id) ? record.GetAreaRecord(area.id)._recentSelectedStage
                                           : record.GetAvailableStageMaxIndex(area.id);
}

ObservableInt& SelectedAreaIndex(GameType mode)
{
    GameState& state = *GameState::Instance();
    switch (mode) {
    case GameType::Speed:
        return state._selectedSpeedAreaIndex;
    case GameType::Match:
        return state._selectedMatchAreaIndex;
    case GameType::Infinity:
        return state._selectedInfinityAreaIndex;
    default:
        // The assert stops a debug build here. With asserts off the caller gets Speed's value, so
        // callers sort out the modes first, as ChooseArea does.
        assert(!"a mode without a map of areas");
        return state._selectedSpeedAreaIndex;
    }
}

ObservableInt& RecentAreaIndexOf(GameType mode)
{
    UserData& record = *UserData::Instance();
    switch (mode) {
    case GameType::Speed:
        return record._recentSpeedAreaIndex;
    case GameType::Match:
        return record._recentMatchAreaIndex;
    case GameType::Infinity:
        return record._recentInfinityAreaIndex;
    default:
        assert(!"a mode without a map of areas");
        return record._recentSpeedAreaIndex;
    }
}

bool IsPlayable(GameType mode, int index)
{
    const UserData& record = *UserData::Instance();
    const Area* area = IntExtension::PickOneOrDefault(index, Area::ListOfMode(mode));
    // Songs, Infinity and duels pass without a stage check. For Speed and Match a highest open
    // stage of 0 is enough and -1 is not. Null is tested first because the area's id is read next.
    const bool hasStage = (mode != GameType::Speed && mode != GameType::Match) ||
                          (area && record.GetAvailableStageMaxIndex(area->id) >= 0);
    if (area && record.IsAreaUnlocked(area->id) && hasStage)
        return true;
    ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
    return false;
}

void Refuse(std::string_view titleKey, std::string_view messageKey)
{
    ModalNormal::Show({.title = Localization::Get(titleKey),
                       .message = Localization::Get(messageKey),
                       .yesCaption = Localization::Get("ok")});
}

bool CheckOnlineEntry()
{
    // The connection is tested before the sign-in, so a player who lacks both sees one dialog, the
    // one about the network.
    if (!Engine::Device::Current().IsOnline())
        Refuse("noConnect", "checkConnect");
    else if (!GameServiceManager::Instance()->IsAuthenticated())
        Refuse("signIn", "pleaseLogin");
    else
        return true;
    return false;
}

} // namespace OrbPackage::Climbing::Choosing
