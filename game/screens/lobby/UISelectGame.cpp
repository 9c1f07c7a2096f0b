/*
 * Fills the lobby's mode screens. UISelectGame writes the player's totals and hands a tapped mode
 * to Choosing; UIModeCard shows one mode's recent area and stage and lets its buttons change them.
 * Neither keeps the choice itself: a button changes it through Choosing, and the card then reads
 * it back in UpdateUI. UISelectGame listens for language changes only between OnEnabled and
 * OnDisabled, and starts only when UserData exists.
 */
#include "game/screens/lobby/UISelectGame.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"

namespace OrbPackage::Climbing {

namespace {

// Takes a text key rather than finished text and translates it here, so a redraw after a language
// change picks up the new caption. The n0 format groups digits and drops decimals: 12345 appears
// as 12,345 where the comma is the separator.
void ShowScore(Engine::Label* label, const char* captionKey, std::int64_t score)
{
    if (label)
        label->SetText(Engine::Format("<size=80%>{0}</size> {1:n0}<size=80%>{2}</size>",
                                      Localization::Get(captionKey), score,
                                      Localization::Get("pts")));
}

} // namespace

void UISelectGame::Describe(Engine::TypeBuilder<UISelectGame>& type)
{
    type.Field("_tSpeedScore", &UISelectGame::_tSpeedScore);
    type.Field("_tInfinityScore", &UISelectGame::_tInfinityScore);
    type.Field("_tMatchScore", &UISelectGame::_tMatchScore);
    type.Field("_tOnlineEarnCoin", &UISelectGame::_tOnlineEarnCoin);
    type.Method("OnButtonSpeed", &UISelectGame::OnButtonSpeed);
    type.Method("OnButtonMatch", &UISelectGame::OnButtonMatch);
    type.Method("OnButtonInfinity", &UISelectGame::OnButtonInfinity);
    type.Method("OnButtonRhythm", &UISelectGame::OnButtonRhythm);
    type.Method("OnButtonMyMusic", &UISelectGame::OnButtonMyMusic);
    type.Method("OnButtonOnlineMatch", &UISelectGame::OnButtonOnlineMatch);
}

// Without UserData the screen neither draws nor subscribes, which lets UpdateUI use the record
// without a test of its own. Once UserData exists, a GameState must exist too, since it is
// dereferenced unchecked.
void UISelectGame::OnEnabled()
{
    if (!UserData::Instance())
        return;
    GameState& state = *GameState::Instance();
    // Both flags are cleared at each opening, so a value left from an earlier pass through the
    // lobby does not carry over to a mode chosen here.
    state._useQuickGameTypeSelect = false;
    state._useQuickStageSelect = false;
    Localization::OnLocalize.Add(this, &UISelectGame::UpdateUI);
    UpdateUI();
}

// Also runs after an OnEnabled that returned early, so Remove can be asked for a listener that was
// not added.
void UISelectGame::OnDisabled()
{
    Localization::OnLocalize.Remove(this, &UISelectGame::UpdateUI);
}

void UISelectGame::UpdateUI()
{
    const UserData& record = *UserData::Instance();
    // Needed only as the argument of GetBestInfinityScore; the caption shows the score and not the
    // area.
    int bestArea = 0;
    ShowScore(_tSpeedScore, "total", record.GetTotalSpeedScore());
    ShowScore(_tMatchScore, "total", record.GetTotalMatchScore());
    ShowScore(_tInfinityScore, "bestRecord", record.GetBestInfinityScore(bestArea));
    if (_tOnlineEarnCoin)
        _tOnlineEarnCoin->SetText(
            Engine::Format("<size=80%>{0}</size>  <size=70%><sprite name=pC></size>{1}",
                           Localization::Get("cumulativePrize"),
                           LongExtension::ToFormatted(record._totalOnlineMatchEarnedCoin)));
}

void UISelectGame::OnButtonSpeed()
{
    Choosing::ChooseMode(GameType::Speed);
}

void UISelectGame::OnButtonMatch()
{
    Choosing::ChooseMode(GameType::Match);
}

void UISelectGame::OnButtonInfinity()
{
    Choosing::ChooseMode(GameType::Infinity);
}

void UISelectGame::OnButtonRhythm()
{
    Choosing::ChooseMode(GameType::Rhythm);
}

void UISelectGame::OnButtonMyMusic()
{
    Choosing::ChooseMode(GameType::MyMusic);
}

// A refused entry leaves the chosen mode as it was. Otherwise the mode is set before the event
// goes out, so that whatever answers the event finds OnlineMatch already chosen.
void UISelectGame::OnButtonOnlineMatch()
{
    if (!Choosing::CheckOnlineEntry())
        return;
    Choosing::ChooseMode(GameType::OnlineMatch);
    FsmEntity::SendEvent("ONLINE_MATCH_GAME");
}

namespace {

/// Null beyond either end of the mode's list.
const Area* AreaFromRecent(GameType mode, int step)
{
    // With five areas and a recent index of 3, step 1 gives the area at 4; from 4 the same step
    // asks for 5 and gives null. Callers that pass step 0 dereference the result at once, so the
    // recent index itself must lie within the list.
    return IntExtension::PickOneOrDefault(Choosing::RecentAreaIndex(mode) + step,
                                          Area::ListOfMode(mode));
}

// Null counts as locked, so a caller that must tell the end of the list from a locked area has to
// test the pointer as well.
bool IsUnlocked(const Area* area)
{
    return area && UserData::Instance()->IsAreaUnlocked(area->id);
}

// Looks for the first trophy item that opens this area and quotes its price. An area that no such
// item opens gets the general text.
std::string UnlockHint(const Area& area)
{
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

// Three outcomes: an unlocked neighbour becomes the recent area, a locked one only pops its hint,
// and past either end of the list the tap does nothing.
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

// From difficulty 1 the next is 2: if its record is open it is chosen, otherwise the choice
// returns to 0. With only the first one open, a tap therefore stays on 0. The wrap after the last
// difficulty depends on the record beyond it reading as not opened.
void UIModeCard::OnButtonDifficulty()
{
    const Area& song = *AreaFromRecent(_mode, 0);
    const int next = Choosing::RecentStageIndex(song) + 1;
    const bool isOpen = UserData::Instance()->GetStageRecord(song.id, next)._isOpened;
    // ChooseStage takes only a number, so this song has to be made the chosen area first. The next
    // stage is worked out above, before either choice is written.
    Choosing::ChooseArea(_mode, Choosing::RecentAreaIndex(_mode));
    Choosing::ChooseStage(isOpen ? next : 0);
    UpdateUI();
}

// Can be reached by a language change as well as by a button, so it tests for UserData before it
// reads any record.
void UIModeCard::UpdateUI()
{
    if (!UserData::Instance())
        return;
    const Area& area = *AreaFromRecent(_mode, 0);
    const Area* next = AreaFromRecent(_mode, 1);
    _iArea->SetSprite(area._showcaseSpr);
    _tArea->SetText(Localization::Get(area._nameCode));
    _tStage->SetText(StageText(area));
    // Only the existence of a previous area counts here, not whether it is open; OnButtonArea
    // deals with a locked one. The next arrow has two forms, and at the last area both are hidden
    // because next is null.
    _oPrevious->SetActive(AreaFromRecent(_mode, -1) != nullptr);
    _oNext->SetActive(IsUnlocked(next));
    _oNextLocked->SetActive(next && !IsUnlocked(next));
}

std::string UIModeCard::StageText(const Area& area) const
{
    const int stage = Choosing::RecentStageIndex(area);
    // The formatted string is a text key: stage 0 looks up "diff1", so a new difficulty needs a
    // text under its own key.
    if (_mode == GameType::Rhythm)
        return Localization::Get(Engine::Format("diff{0}", stage + 1));
    if (_mode != GameType::Infinity)
        return UIStageInfoObj::StageText(stage);
    // Infinity has no stage to number here, so the card shows the best height instead, read from
    // the area's record 0.
    const float best = UserData::Instance()->GetStageRecord(area.id, 0)._bestHeigh;
    return Engine::Format(Localization::Get("bestMetres"), HeightText(best));
}

void UIStageInfoObj::Describe(Engine::TypeBuilder<UIStageInfoObj>& type)
{
    type.Field("_tArea", &UIStageInfoObj::_tArea);
    type.Field("_tStage", &UIStageInfoObj::_tStage);
    type.Field("_tInfo", &UIStageInfoObj::_tInfo);
}

std::string UIStageInfoObj::StageText(int stageNum)
{
    return stageNum < 0 ? "" : Engine::Format("{0} {1}", Localization::Get("stage"), stageNum + 1);
}

void UIStageInfoObj::SetInfo(const std::string& areaName, int stageNum,
                             const std::string& infoString)
{
    _tArea->SetText(Localization::Get(areaName));
    _tStage->SetText(StageText(stageNum));
    _tInfo->SetText(infoString);
}

} // namespace OrbPackage::Climbing
