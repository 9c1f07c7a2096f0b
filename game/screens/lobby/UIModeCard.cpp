/*
 * Draws a mode's card from the player's recent choice and changes that choice on a tap. The card
 * stores no area or stage of its own: it asks Choosing each time, so a button handler writes
 * through Choosing and then calls UpdateUI to read the result back. Areas are reached as a step
 * from the recent index, and a step off the list gives null.
 */
#include "game/screens/lobby/UIModeCard.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/Height.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/UIStageInfoObj.h"

namespace OrbPackage::Climbing {

namespace {

/// Null beyond either end of the mode's list.
const Area* AreaFromRecent(GameType mode, int step)
{
    return IntExtension::PickOneOrDefault(Choosing::RecentAreaIndex(mode) + step,
                                          Area::ListOfMode(mode));
}

bool IsUnlocked(const Area* area)
{
    return area && UserData::Instance()->IsAreaUnlocked(area->id);
}

std::string UnlockHint(const Area& area)
{
    // The first trophy item that unlocks this area supplies the price for the hint. An area that
    // no such item opens gets the plain locked text.
    for (Item* item : Item::trophyUnlockItemList)
        if (const auto* key = item->As<AreaUnlockItem>(); key && key->_areaId == area.id)
            return Engine::Format(Localization::Get("opensWithTrophies"),
                                  Localization::Get(area._nameCode), key->_trophyUnlockCost);
    return Localization::Get("stillLocked");
}

} // namespace

void UIModeCard::Describe(Engine::TypeBuilder<UIModeCard>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("_mode", &UIModeCard::_mode);
    type.Field("_iArea", &UIModeCard::_iArea);
    type.Field("_tArea", &UIModeCard::_tArea);
    type.Field("_tStage", &UIModeCard::_tStage);
    type.Field("_oPrevious", &UIModeCard::_oPrevious);
    type.Field("_oNext", &UIModeCard::_oNext);
    type.Field("_oNextLocked", &UIModeCard::_oNextLocked);
    type.Method("OnButtonArea", &UIModeCard::OnButtonArea);
    type.Method("OnButtonDifficulty", &UIModeCard::OnButtonDifficulty);
}

void UIModeCard::OnButtonArea(int step)
{
    const Area* area = AreaFromRecent(_mode, step);
    if (IsUnlocked(area)) {
        Choosing::ChooseArea(_mode, Choosing::RecentAreaIndex(_mode) + step);
        UpdateUI();
    } else if (area) {
        ToasterMessage::PopMessage(UnlockHint(*area), nullptr, "outClick");
    }
}

void UIModeCard::OnButtonDifficulty()
{
    const Area& song = *AreaFromRecent(_mode, 0);
    const int next = Choosing::RecentStageIndex(song) + 1;
    // From index 1 the tap tries 2: when 2 is open it is taken, otherwise the choice returns to 0.
    // A locked difficulty therefore ends the round just as the last one does.
    const bool isOpen = UserData::Instance()->GetStageRecord(song.id, next)._isOpened;
    // ChooseStage acts on GameState's current area, which may belong to another mode until this
    // call.
    Choosing::ChooseArea(_mode, Choosing::RecentAreaIndex(_mode));
    Choosing::ChooseStage(isOpen ? next : 0);
    UpdateUI();
}

void UIModeCard::UpdateUI()
{
    // OnLocalize leads here too; without a player record the card's face is left as it is.
    if (!UserData::Instance())
        return;
    const Area& area = *AreaFromRecent(_mode, 0);
    const Area* next = AreaFromRecent(_mode, 1);
    _iArea->SetSprite(area._showcaseSpr);
    _tArea->SetText(Localization::Get(area._nameCode));
    _tStage->SetText(StageText(area));
    // This arrow appears whenever an area comes before, locked or not. Without a next area, both
    // of the arrows below are hidden.
    _oPrevious->SetActive(AreaFromRecent(_mode, -1) != nullptr);
    _oNext->SetActive(IsUnlocked(next));
    _oNextLocked->SetActive(next && !IsUnlocked(next));
}

std::string UIModeCard::StageText(const Area& area) const
{
    const int stage = Choosing::RecentStageIndex(area);
    // Stage indexes start at 0 and the text keys at 1, so index 0 looks up "diff1".
    if (_mode == GameType::Rhythm)
        return Localization::Get(Engine::Format("diff{0}", stage + 1));
    if (_mode != GameType::Infinity)
        return UIStageInfoObj::StageText(stage);
    const float best = UserData::Instance()->GetStageRecord(area.id, 0)._bestHeigh;
    return Engine::Format(Localization::Get("bestMetres"), HeightText(best));
}

} // namespace OrbPackage::Climbing
