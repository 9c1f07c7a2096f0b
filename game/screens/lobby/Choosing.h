#pragma once

#include "framework/core/Observable.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaRhythm.h"

/// The rules of choosing that every lobby screen follows: what a choice of mode, area or stage
/// writes into GameState and into the player record's recent choices. An area is given by its index
/// in `Area::ListOfMode`, which for songs runs through all categories.
///
/// Choosing asks about no lock, sends no event and does not mark the record as changed.
namespace OrbPackage::Climbing::Choosing {

void ChooseMode(GameType mode);
/// The song category that the lobby shows, and with it the song last chosen there.
void ChooseCategory(int category);
void ChooseArea(GameType mode, int index);
/// A song of any category, which becomes the category shown.
void ChooseSong(const AreaRhythm& song);
/// A stage of the chosen area. Infinity and OnlineMatch ignore the number.
void ChooseStage(int index);

int RecentAreaIndex(GameType mode);
/// The area that a climbing mode's picker shows as chosen, and the recent one that is saved.
/// Speed, Match and Infinity only.
ObservableInt& SelectedAreaIndex(GameType mode);
ObservableInt& RecentAreaIndexOf(GameType mode);
/// An unlocked area, of which a Speed or Match one has at least one stage open: what a quick start
/// or a picker may start. Says "stillLocked" in a toast when not.
bool IsPlayable(GameType mode, int index);
/// The stage that a quick start takes: the furthest one reached, or a song's last chosen
/// difficulty. -1 for a climbing area without a record.
int RecentStageIndex(const Area& area);

/// Says in a dialog why a choice cannot be made.
void Refuse(std::string_view titleKey, std::string_view messageKey);
/// Whether the player may enter a duel. When not, a dialog says what is missing.
bool CheckOnlineEntry();

} // namespace OrbPackage::Climbing::Choosing
