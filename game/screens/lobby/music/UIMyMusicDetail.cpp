/*
 * Shows the song held by GameState and lets the player page through the owned backgrounds for its
 * climb. Enabling fills the labels, builds the page list, moves to the remembered page and then
 * starts to listen for page changes. A change to another background writes its id into the song
 * and marks the game state as changed. The arrows and direct moves share one clamped path.
 */
#include "game/screens/lobby/music/UIMyMusicDetail.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/GameCoreState.h"
#include "game/screens/lobby/music/MyMusicSlots.h"

namespace OrbPackage::Climbing {

void UIMyMusicDetail::Describe(Engine::TypeBuilder<UIMyMusicDetail>& type)
{
    type.Field("_tTitle", &UIMyMusicDetail::_tTitle);
    type.Field("_iFavorite", &UIMyMusicDetail::_iFavorite);
    type.Field("_tLength", &UIMyMusicDetail::_tLength);
    type.Field("_tBestScore", &UIMyMusicDetail::_tBestScore);
    type.Field("_iPassGrade", &UIMyMusicDetail::_iPassGrade);
    type.Field("_slotPrefab", &UIMyMusicDetail::_slotPrefab);
    type.Field("_areaUI", &UIMyMusicDetail::_areaUI);
    type.Field("_scrollSnap", &UIMyMusicDetail::_scrollSnap);
    type.Field("_pageAnim", &UIMyMusicDetail::_pageAnim);
    type.Method("OnButtonSelect", &UIMyMusicDetail::OnButtonSelect);
    type.Method("OnButtonMove", &UIMyMusicDetail::OnButtonMove);
    type.Method("OnButtonNextPage", &UIMyMusicDetail::OnButtonNextPage);
    type.Method("OnButtonPrevPage", &UIMyMusicDetail::OnButtonPrevPage);
    type.Method("UpdateAreaScroll", &UIMyMusicDetail::UpdateAreaScroll);
}

void UIMyMusicDetail::OnEnabled()
{
    _entity = GameState::Instance()->_currentMusicEntity;
    if (!_entity)
        return;
    UpdateUI();
    // Must come before the page is looked up, because the remembered background is searched for in
    // _areaList.
    UpdateAreaList();
    // A background no longer owned opens the first page.
    const int page = std::max(0, RememberedBackgroundIndex(*_entity, _areaList));
    // At once too, so that the first frame does not show the page that the screen was left on.
    _scrollSnap->MoveToPage(page);
    // Added after the first move, so that a page change raised within that call neither plays the
    // animation nor writes to the song.
    _scrollSnap->OnPageChange.Add(this, &UIMyMusicDetail::OnPageChange);
    StartSequence(MoveToPage(page));
}

void UIMyMusicDetail::OnDisabled()
{
    _scrollSnap->OnPageChange.Remove(this, &UIMyMusicDetail::OnPageChange);
}

void UIMyMusicDetail::UpdateUI()
{
    ShowDeviceSongPanel(*_entity, *_iFavorite, *_tTitle, *_tLength, *_iPassGrade, *_tBestScore);
}

void UIMyMusicDetail::UpdateAreaList()
{
    _areaList = ShowOwnedBackgrounds(_areaUI, _slotPrefab.Get());
}

Engine::Sequence UIMyMusicDetail::MoveToPage(int pageNum)
{
    co_await Engine::EndOfFrame();
    _scrollSnap->MoveToPage(pageNum);
    UpdateAreaScroll();
}

// With three backgrounds, -1 gives 0 and 3 gives 2, so the arrows stop at the ends. The list must
// not be empty, since the upper bound would then be -1.
int UIMyMusicDetail::ClampedPage(int num) const
{
    assert(!_areaList.empty());
    return std::clamp(num, 0, static_cast<int>(_areaList.size()) - 1);
}

void UIMyMusicDetail::OnPageChange(int num)
{
    if (_areaList.empty())
        return;
    _pageAnim->Play("pop");
    const AreaUnlockItem& shown = *_areaList[ClampedPage(num)];
    // Landing on the background already remembered leaves the state unmarked.
    if (RememberedBackgroundId(*_entity) == shown.id)
        return;
    _entity->_recentBgId = shown.id;
    GameCoreState::MarkChanged();
}

void UIMyMusicDetail::UpdateAreaScroll()
{
    _areaUI.HideOffScreenUI();
}

void UIMyMusicDetail::OnButtonMove(int num)
{
    if (!_areaList.empty())
        _scrollSnap->MoveToPage(ClampedPage(num));
}

void UIMyMusicDetail::OnButtonSelect()
{
    StartDeviceSong(_entity);
}

} // namespace OrbPackage::Climbing
