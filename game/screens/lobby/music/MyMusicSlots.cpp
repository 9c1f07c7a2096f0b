/*
 * Shows device songs as rows, and the chosen song with the backgrounds for its climb. Tapping a
 * row selects its song and starts the preview; tapping the selected row hands over to
 * `UIMyMusicSelect`. On the song screen a tapped background is remembered, and a second tap or the
 * button calls `StartDeviceSong`, which sets the background, has the song read and opens a cover.
 * `OnSongRead` closes the cover and either sends the event that moves on or refuses the song. Rows
 * and song screen change the shared `MyMusicEntity` itself, not copies.
 */
#include "game/screens/lobby/music/MyMusicSlots.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/model/rhythm/ToolsDeviceSongs.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/music/UIMyMusicSelect.h"

#include <cassert>

namespace OrbPackage::Climbing {

namespace {

constexpr float PreviewFadeSeconds = 0.5f;
/// The check mode narrows a row by the width of its box.
constexpr float CheckBoxWidth = 128;

Engine::Sprite* AtlasSprite(const std::string& name)
{
    return PrefClimb::Instance()->_atlas->Get(name);
}

bool IsSelected(const MyMusicEntity& song)
{
    return UserData::Instance()->_recentMyMusicId.Value() == song._id;
}

void OnPreviewRead(int result)
{
    if (result != ToolsDeviceSongs::SongReady)
        return RefuseDeviceSong(result);
    const GameState& game = *GameState::Instance();
    assert(game._myMusicStage && "a song that has been read has its stage");
    Audio::PlayBgm(game._myMusicStage->_musicClip.Get(), PreviewFadeSeconds);
}

/// The reader calls back on the persistent Tools, also after the lobby has gone.
void OnSongRead(int result)
{
    // The open cover is the sign that someone still waits for this song. Without it the result is
    // dropped: neither the event nor a dialog may reach a screen that has moved on.
    MenuManager* menus = MenuManager::Instance();
    if (!menus || !menus->FindMenuFromActived(UIMyMusicSelect::ReadingCover))
        return;
    // Closed before either outcome, so that the next screen or the dialog does not meet the cover
    // still open.
    menus->CloseMenu(UIMyMusicSelect::ReadingCover);
    if (result == ToolsDeviceSongs::SongReady)
        FsmEntity::SendEvent("SELECT");
    else
        RefuseDeviceSong(result);
}

} // namespace

void ShowDeviceSong(const MyMusicEntity& song, Engine::Image& favorite, Engine::Label& title,
                    Engine::Label& length, Engine::Image& grade)
{
    favorite.SetSprite(AtlasSprite(song._isFavorite ? "uShape-star" : "uShape-star2"));
    title.SetText(song.GetTitle());
    length.SetText(FloatExtension::ToTimeFormatted(song._musicLength, 0));
    // Grade 0 means no grade, and the image is hidden. Any other grade is part of the sprite's
    // name: 3 gives "uGrade-3".
    grade.Owner().SetActive(song._passGrade != 0);
    if (song._passGrade != 0)
        grade.SetSprite(AtlasSprite(Engine::Format("uGrade-{0}", song._passGrade)));
}

void RefuseDeviceSong(int result)
{
    // Callers may pass any result that is not ready, but only these two bring up a dialog; the
    // rest pass in silence. Both share the first text and differ in the second.
    if (result == ToolsDeviceSongs::SongRefused || result == ToolsDeviceSongs::SongMissing)
        Choosing::Refuse("mmErrorFile",
                         result == ToolsDeviceSongs::SongRefused ? "mmDesc" : "mmErrorFile2");
}

void UIMyMusicSlot::Describe(Engine::TypeBuilder<UIMyMusicSlot>& type)
{
    type.Field("_rectContents", &UIMyMusicSlot::_rectContents);
    type.Field("_iFavorite", &UIMyMusicSlot::_iFavorite);
    type.Field("_tTitle", &UIMyMusicSlot::_tTitle);
    type.Field("_tLength", &UIMyMusicSlot::_tLength);
    type.Field("_iPassGrade", &UIMyMusicSlot::_iPassGrade);
    type.Field("_oCheckedSlot", &UIMyMusicSlot::_oCheckedSlot);
    type.Field("_oCheckedMark", &UIMyMusicSlot::_oCheckedMark);
    type.Method("OnButtonToggleFav", &UIMyMusicSlot::OnButtonToggleFav);
    type.Method("OnButtonChecked", &UIMyMusicSlot::OnButtonChecked);
    type.Method("OnButtonSelect", &UIMyMusicSlot::OnButtonSelect);
}

void UIMyMusicSlot::Init(std::shared_ptr<MyMusicEntity> entity)
{
    // The song must be in place before `Add`, which draws at once. Removing first keeps a row that
    // is given another song from being subscribed twice.
    _entity = std::move(entity);
    UIMyMusicSelect::mode.Remove(this, &UIMyMusicSlot::UpdateUI);
    // Called at once, which draws the row.
    UIMyMusicSelect::mode.Add(this, &UIMyMusicSlot::UpdateUI);
    if (IsSelected(*_entity))
        StartPreview();
}

void UIMyMusicSlot::OnDisabled()
{
    // `mode` is static and outlives the row, so a row that stayed subscribed could be called after
    // it has gone.
    UIMyMusicSelect::mode.Remove(this, &UIMyMusicSlot::UpdateUI);
}

void UIMyMusicSlot::UpdateUI(bool mode)
{
    if (!_entity)
        return;
    ShowDeviceSong(*_entity, *_iFavorite, *_tTitle, *_tLength, *_iPassGrade);
    // In the check mode the size delta is -128, which takes the box's width off the contents;
    // otherwise it is 0. The height is passed back unchanged.
    _rectContents->SetSizeDelta({mode ? -CheckBoxWidth : 0, _rectContents->SizeDelta().y});
    _oCheckedSlot->SetActive(mode);
    _oCheckedMark->SetActive(_entity->_isChecked);
}

void UIMyMusicSlot::StartPreview() const
{
    ToolsDeviceSongs::PreviewListening(_entity, &OnPreviewRead);
}

void UIMyMusicSlot::OnButtonToggleFav()
{
    _entity->_isFavorite = !_entity->_isFavorite;
    _iFavorite->SetSprite(AtlasSprite(_entity->_isFavorite ? "uShape-star" : "uShape-star2"));
    GameCoreState::MarkChanged();
}

void UIMyMusicSlot::OnButtonChecked()
{
    // The tick belongs to the song, not the row, so it survives the row being given another song.
    // Unlike the favourite, it is not reported through `MarkChanged`.
    _entity->_isChecked = !_entity->_isChecked;
    _oCheckedMark->SetActive(_entity->_isChecked);
}

void UIMyMusicSlot::OnButtonSelect()
{
    // In the check mode a tap on the row neither selects nor previews.
    if (UIMyMusicSelect::mode.Value())
        return;
    // The first tap stores the id and previews; the next tap on the same row finds it selected and
    // acts as the screen's own select button.
    if (IsSelected(*_entity)) {
        UIMyMusicSelect::Instance()->OnButtonSelect();
        return;
    }
    UserData::Instance()->_recentMyMusicId.SetValue(_entity->_id);
    StartPreview();
}

void UIAreaSelectSlot::Describe(Engine::TypeBuilder<UIAreaSelectSlot>& type)
{
    type.Field("_selector", &UIAreaSelectSlot::_selector);
    type.Field("_iArea", &UIAreaSelectSlot::_iArea);
    type.Field("_tArea", &UIAreaSelectSlot::_tArea);
    type.Method("OnButtonSelect", &UIAreaSelectSlot::OnButtonSelect);
}

void UIAreaSelectSlot::Init(AreaUnlockItem& item)
{
    _item = &item;
    _iArea->SetSprite(item._showcaseSpr.Get());
    // The name label is optional; a slot without one shows the picture only.
    if (_tArea)
        _tArea->SetText(Localization::Get(item._nameCode));
}

void UIAreaSelectSlot::OnButtonSelect()
{
    if (_selector && _item)
        _selector->SelectBG(*_item);
}

void UIMyMusicBgSelect::Describe(Engine::TypeBuilder<UIMyMusicBgSelect>& type)
{
    type.Field("_tTitle", &UIMyMusicBgSelect::_tTitle);
    type.Field("_iFavorite", &UIMyMusicBgSelect::_iFavorite);
    type.Field("_tLength", &UIMyMusicBgSelect::_tLength);
    type.Field("_tBestScore", &UIMyMusicBgSelect::_tBestScore);
    type.Field("_iPassGrade", &UIMyMusicBgSelect::_iPassGrade);
    type.Field("_uiList", &UIMyMusicBgSelect::_uiList);
    type.Field("_slotPrefab", &UIMyMusicBgSelect::_slotPrefab);
    type.State("_currentAreaIndex", &UIMyMusicBgSelect::_currentAreaIndex);
    type.Method("OnButtonSelect", &UIMyMusicBgSelect::OnButtonSelect);
    type.Method("OnScrollUpdate", &UIMyMusicBgSelect::OnScrollUpdate);
}

void ShowDeviceSongPanel(const MyMusicEntity& song, Engine::Image& favorite, Engine::Label& title,
                         Engine::Label& length, Engine::Image& grade, Engine::Label& bestScore)
{
    ShowDeviceSong(song, favorite, title, length, grade);
    bestScore.SetText(Engine::Format("{0:n0} pts", song._bestScore));
}

std::vector<Engine::Handle<AreaUnlockItem>> ShowOwnedBackgrounds(UIElementList& list,
                                                                 const UIAreaSelectSlot* slot)
{
    std::vector<Engine::Handle<AreaUnlockItem>> owned;
    for (Item* item : Item::areaUnlockList)
        if (UserData::Instance()->IsItemUnlocked(item->id))
            owned.push_back(item->As<AreaUnlockItem>());
    // The lambda borrows the local `owned`, so the list must not keep it beyond this call. Button
    // `index` shows `owned[index]`, and callers rely on that match when they mark a button by its
    // place in the returned vector.
    list.UpdateList(slot, static_cast<int>(owned.size()),
                    [&owned](int index, UIAreaSelectSlot* button) { button->Init(*owned[index]); });
    return owned;
}

std::string RememberedBackgroundId(const MyMusicEntity& song)
{
    // An empty id means that no background has been chosen yet. Turning it into the "any" id here
    // lets callers compare ids without a special case.
    return song._recentBgId.empty() ? AreaUnlockItem::AnyBackgroundId : song._recentBgId;
}

int RememberedBackgroundIndex(const MyMusicEntity& song,
                              const std::vector<Engine::Handle<AreaUnlockItem>>& owned)
{
    const std::string remembered = RememberedBackgroundId(song);
    const auto found = std::ranges::find_if(
        owned, [&remembered](const auto& item) { return item->id == remembered; });
    // If the owned ids are any, forest and desert, a remembered desert gives 2.
    return found == owned.end() ? -1 : static_cast<int>(found - owned.begin());
}

void StartDeviceSong(const std::shared_ptr<MyMusicEntity>& song)
{
    // The background is settled before the reading is asked for, since `OnSongRead` may move on as
    // soon as the song is ready.
    ToolsDeviceSongs::SetMyMusicBG(song);
    ToolsDeviceSongs::ReadMyMusic(song, &OnSongRead);
    // `OnSongRead` looks for this very cover, so closing it beforehand calls off the start.
    MenuManager::Instance()->OpenMenu(UIMyMusicSelect::ReadingCover);
}

void UIMyMusicBgSelect::OnEnabled()
{
    // Fetched anew at each showing. The steps below dereference the song, so without one the panel
    // is left as it is.
    _entity = GameState::Instance()->_currentMusicEntity;
    if (!_entity)
        return;
    UpdateUI();
    // Must come before the lookup, which searches the `_areaList` filled here; the mark is then
    // placed by the index found.
    UpdateAreaList();
    // A background no longer owned leaves the mark where it was.
    if (const int remembered = RememberedBackgroundIndex(*_entity, _areaList); remembered >= 0)
        _currentAreaIndex = remembered;
    UpdateSelect();
    ScrollFocusToSelectedMusic();
}

void UIMyMusicBgSelect::UpdateUI()
{
    ShowDeviceSongPanel(*_entity, *_iFavorite, *_tTitle, *_tLength, *_iPassGrade, *_tBestScore);
}

void UIMyMusicBgSelect::UpdateAreaList()
{
    _areaList = ShowOwnedBackgrounds(_uiList, _slotPrefab.Get());
}

void UIMyMusicBgSelect::UpdateSelect()
{
    _uiList.UpdateSelectMark<UIAreaSelectSlot>(_currentAreaIndex);
    // A glow behind the backgrounds.
    if (_uiList.selectMark)
        _uiList.selectMark->Owner().MoveToFirstSibling();
}

void UIMyMusicBgSelect::ScrollFocusToSelectedMusic()
{
    // A grid that fits on the screen needs no scrolling; the list hides what lies out of view.
    OnScrollUpdate();
}

void UIMyMusicBgSelect::SelectBG(const AreaUnlockItem& item)
{
    // The resolved id is compared, so for a song with no remembered background a single tap on
    // "any" already starts the climb. Any other background takes one tap to remember and a second
    // to start.
    if (RememberedBackgroundId(*_entity) == item.id) {
        OnButtonSelect();
        return;
    }
    _entity->_recentBgId = item.id;
    const auto found = std::ranges::find_if(
        _areaList, [&item](const auto& owned) { return owned->id == item.id; });
    // The buttons were built from `_areaList`, so a tapped item has its place there, and that
    // place is also its button's index.
    _currentAreaIndex = static_cast<int>(found - _areaList.begin());
    GameCoreState::MarkChanged();
    UpdateSelect();
}

void UIMyMusicBgSelect::OnButtonSelect()
{
    StartDeviceSong(_entity);
}

void UIMyMusicBgSelect::OnScrollUpdate()
{
    _uiList.HideOffScreenUI();
}

} // namespace OrbPackage::Climbing
