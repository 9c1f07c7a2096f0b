/*
 * Runs the song carousel from one number, _lerpPoint, which is 0 at the first card and 1 at the
 * last slot. Dragging pans it, and a snap tween brings it to a whole card. OnUpdate turns it into
 * the nearest index and stores that in GameState, whose change calls OnSelectIndexChange to mark
 * the map, redraw the cards and play the preview. OnLateUpdate places and scales the cards by the
 * same number. Starting and unlocking act on the song selected there.
 */
#include "game/screens/lobby/songs/UIRhythmAreaSelect.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/Purchase.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/play/cameras/CamUIControl.h"
#include "game/screens/PMControl.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/maps/AreaPickers.h"
#include "game/screens/lobby/maps/StageMaps.h"
#include "game/screens/lobby/songs/RhythmSlots.h"
#include "game/screens/lobby/songs/UISelectRhythm.h"
#include "game/screens/play/notices/Notice.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float PreviewFadeSeconds = 0.5f;
constexpr float SnapSeconds = 0.2f;
constexpr float BadgeSeconds = 0.1f;
/// Where the triple badge waits while a locked song is shown.
constexpr Engine::Vec2 BadgeAway{360, 200};
constexpr int StagePanel = 0;
constexpr int LockedPanel = 1;

// Counts strictly better grades, and a stage not yet graded has grade 0. Grades 3, 5, 5 and 0
// measured against 3 give 2.
int CountGradesAbove(const AreaRhythm& song, int grade)
{
    const UserData& record = *UserData::Instance();
    int count = 0;
    for (int stage = 0; stage < song._maxStageNum; ++stage)
        count += record.GetStageRecord(song.id, stage).Grade() > grade ? 1 : 0;
    return count;
}

bool IsUnlocked(const AreaRhythm& song)
{
    return UserData::Instance()->IsAreaUnlocked(song.id);
}

} // namespace

void UIRhythmAreaSelect::Describe(Engine::TypeBuilder<UIRhythmAreaSelect>& type)
{
    type.Field("_slots", &UIRhythmAreaSelect::_slots);
    type.Field("_stageSlots", &UIRhythmAreaSelect::_stageSlots);
    type.Field("_activeState", &UIRhythmAreaSelect::_activeState);
    type.Field("_categoryTab", &UIRhythmAreaSelect::_categoryTab);
    type.Field("_unlockCost", &UIRhythmAreaSelect::_unlockCost);
    type.Field("_uiOffset", &UIRhythmAreaSelect::_uiOffset);
    type.Field("_sideScale", &UIRhythmAreaSelect::_sideScale);
    type.Field("_panSpeed", &UIRhythmAreaSelect::_panSpeed);
    type.Field("_lerpSpeed", &UIRhythmAreaSelect::_lerpSpeed);
    type.Field("_snapActiveSpeed", &UIRhythmAreaSelect::_snapActiveSpeed);
    type.Field("_bNext", &UIRhythmAreaSelect::_bNext);
    type.Field("_bPrev", &UIRhythmAreaSelect::_bPrev);
    type.Field("_oTripleSReward", &UIRhythmAreaSelect::_oTripleSReward);
    type.Field("_tTripleSReward", &UIRhythmAreaSelect::_tTripleSReward);
    type.Field("_tTripleAReward", &UIRhythmAreaSelect::_tTripleAReward);
    type.Field("_oTripleAComplete", &UIRhythmAreaSelect::_oTripleAComplete);
    type.Field("_oTripleSComplete", &UIRhythmAreaSelect::_oTripleSComplete);
    type.Method("OnButtonStart", &UIRhythmAreaSelect::OnButtonStart);
    type.Method("OnButtonNext", &UIRhythmAreaSelect::OnButtonNext);
    type.Method("OnButtonPrev", &UIRhythmAreaSelect::OnButtonPrev);
    type.Method("OnButtonUnlockArea", &UIRhythmAreaSelect::OnButtonUnlockArea);
    type.Method("OnButtonCategory", &UIRhythmAreaSelect::OnButtonCategory);
}

std::string UIRhythmAreaSelect::GetGradeToDiff(int num)
{
    // Every number outside 0 to 2 reads as Challenge, negative ones too.
    switch (num) {
    case 0:
        return "Easy";
    case 1:
        return "Normal";
    case 2:
        return "Hard";
    default:
        return "Challenge";
    }
}

void UIRhythmAreaSelect::OnCreated()
{
    // A missing panel still gets a null entry, so that _stageSelectAnim[i] keeps belonging to
    // objList[i].
    for (const Engine::Handle<Engine::SceneObject>& panel : _activeState.objList)
        _stageSelectAnim.push_back(panel ? panel->Get<Engine::Animator>() : nullptr);
}

void UIRhythmAreaSelect::DoOnEnable()
{
    ShowCategory(*GameState::Instance());
}

void UIRhythmAreaSelect::DoOnDisable()
{
    GameState::Instance()->_selectedRhythmAreaIndex.Remove(
        this, &UIRhythmAreaSelect::OnSelectIndexChange);
    // Comes before the save, so that the stored record names an unlocked song if the category has
    // one.
    MakeRecentSongUnlocked();
    GameCoreState::Instance()->mSaveUserData(false);
}

void UIRhythmAreaSelect::OnButtonCategory(int category)
{
    GameState& state = *GameState::Instance();
    if (category == state._selectedRhythmCategory.Value())
        return;
    // Detached until ShowCategory adds it again. Otherwise the SetValue there would call the
    // handler while _maxAreaNum still belongs to the old category, and the later Add would
    // register it a second time.
    state._selectedRhythmAreaIndex.Remove(this, &UIRhythmAreaSelect::OnSelectIndexChange);
    Choosing::ChooseCategory(category);
    // The map shows the markers and covers of the category before the selection marks one.
    PMControl::RefeshRhythmStageObj();
    ShowCategory(state);
}

void UIRhythmAreaSelect::ShowCategory(GameState& state)
{
    const int songCount = static_cast<int>(Area::CurrentCategoryList().size());
    const float lastSlot = static_cast<float>(SlotCount() - 1);
    state._selectedRhythmAreaIndex.SetValue(UserData::Instance()->RecentRhythmAreaIndex());
    _maxAreaNum = songCount - 1;
    // The share of the track that has songs: with 10 slots and 4 songs it is 3/9, and panning
    // stops there. The division needs at least two slots.
    _lerpEndPoint = static_cast<float>(songCount - 1) / lastSlot;
    // A tween still running would go on writing _lerpPoint over the position set below.
    _snapTween.Kill();
    _isSnapMode = false;
    _isDragging = false;
    _pan.Stop();
    _lerpPoint = static_cast<float>(state._selectedRhythmAreaIndex.Value()) / lastSlot;
    _categoryTab.Select(state._selectedRhythmCategory.Value());
    // Called at once, which shows the song and starts its preview.
    state._selectedRhythmAreaIndex.Add(this, &UIRhythmAreaSelect::OnSelectIndexChange);
}

void UIRhythmAreaSelect::MakeRecentSongUnlocked() const
{
    const auto& songs = Area::CurrentCategoryList();
    UserData& record = *UserData::Instance();
    if (IsUnlocked(*songs.at(record.RecentRhythmAreaIndex())))
        return;
    // Walks from the end, so the last unlocked song is taken: with songs 0, 1 and 3 unlocked and 4
    // remembered, the record gets 3. If none is unlocked it stays as it is.
    for (int i = static_cast<int>(songs.size()) - 1; i >= 0; --i)
        if (IsUnlocked(*songs[i])) {
            record.SetRecentRhythmAreaIndex(i);
            return;
        }
}

AreaRhythm& UIRhythmAreaSelect::SelectedSong() const
{
    return *Area::CurrentCategoryList().at(GameState::Instance()->_selectedRhythmAreaIndex.Value());
}

void UIRhythmAreaSelect::OnSelectIndexChange(int num)
{
    MarkOnMap(num);
    // RefreshSlot takes the song from GameState and not from num, so the stored index must already
    // be the new one when this handler runs.
    RefreshSlot();
    _bNext->SetInteractable(num < _maxAreaNum);
    _bPrev->SetInteractable(num > 0);
    PlayPreview(*Area::CurrentCategoryList().at(num));
}

void UIRhythmAreaSelect::MarkOnMap(int index) const
{
    if (RhythmStageObj* map = RhythmStageObj::Instance())
        map->SelectMarkAppear(index);
}

void UIRhythmAreaSelect::PlayPreview(const AreaRhythm& song) const
{
    // Takes the first stage that has a clip, which need not be stage 0. A song without any clip
    // leaves the present music playing.
    const auto stage = std::ranges::find_if(song._rhythmStage, &RhythmStage::_musicClip);
    if (stage != song._rhythmStage.end())
        Audio::PlayBgm(stage->_musicClip.Get(), PreviewFadeSeconds);
}

void UIRhythmAreaSelect::RefreshSlot()
{
    AreaRhythm& song = SelectedSong();
    const bool unlocked = IsUnlocked(song);
    for (const Engine::Handle<RhythmAreaSlot>& slot : _slots)
        slot->UpdateUI();
    // The stage slots get a song only when it is unlocked. Behind the locked panel they keep the
    // one they had before.
    if (unlocked) {
        _activeState.Select(StagePanel);
        for (const Engine::Handle<RhythmStageSlot>& slot : _stageSlots)
            slot->Init(song);
    } else {
        _activeState.Select(LockedPanel);
        _unlockCost->SetText(Cost::ToStringList(" ", false, true, song._unlockCost));
    }

    if (unlocked) {
        _tTripleSReward->SetText(song._tripleSReward.AmountText(false));
        _tTripleAReward->SetText(song._tripleAReward.AmountText(false));
        // Each stage up to _maxStageNum must beat the grade below the one wanted: of four stages,
        // three are not enough.
        _oTripleAComplete->SetActive(CountGradesAbove(song, GradeB) >= song._maxStageNum);
        _oTripleSComplete->SetActive(CountGradesAbove(song, GradeA) >= song._maxStageNum);
    }
    ShowTripleBadge(unlocked);
}

void UIRhythmAreaSelect::ShowTripleBadge(bool isIn)
{
    // RefreshSlot calls this for every song shown. Without the test the tween would start anew
    // each time, though the badge is already in place or on its way.
    if (isIn == _isTripleSBadgeIn)
        return;
    _tripleSTween.Kill();
    _tripleSTween =
        Engine::Tweens::Property(_oTripleSReward, &Engine::AnchoredRect::AnchoredPosition,
                                 &Engine::AnchoredRect::SetAnchoredPosition,
                                 isIn ? Engine::Vec2{} : BadgeAway, BadgeSeconds);
    _isTripleSBadgeIn = isIn;
}

void UIRhythmAreaSelect::OnBeginDrag(const Engine::PointerEvent& event)
{
    _isDragging = true;
    _snapTween.Kill();
    // The finger takes over from a running snap. The flag is cleared here and not left to the
    // tween's completion, because OnUpdate ignores the pan while it is set.
    _isSnapMode = false;
    _pan.Begin(event.position.x);
}

void UIRhythmAreaSelect::OnDrag(const Engine::PointerEvent& event)
{
    _isDragging = true;
    _pan.Drag(event.position.x);
}

void UIRhythmAreaSelect::OnEndDrag(const Engine::PointerEvent&)
{
    _isDragging = false;
    _pan.End();
}

int UIRhythmAreaSelect::NearestSlot() const
{
    // Rounds to the nearest card: with 10 slots, 0.3 lies at 2.7 and gives 3. In the default
    // rounding mode an exact half goes to the even card, so 2.5 gives 2.
    return static_cast<int>(std::nearbyint(_lerpPoint * static_cast<float>(SlotCount() - 1)));
}

void UIRhythmAreaSelect::OnUpdate(float deltaTime, float, float, float)
{
    // During a snap the tween alone moves _lerpPoint; adding the pan as well would pull it off its
    // target.
    if (!_isSnapMode) {
        // A finger that rests holds the songs still, as on the maps of areas.
        const float speed = _pan.Step(deltaTime, _lerpSpeed);
        // The snap starts when a released pan has slowed below the limit but still moves. A speed
        // of exactly zero takes the other branch, which then adds nothing, so a carousel at rest
        // does not start a new snap in each frame.
        if (speed != 0 && !_isDragging && std::abs(speed) < _snapActiveSpeed)
            MoveAnimTo(NearestSlot());
        else
            _lerpPoint = std::clamp(_lerpPoint + speed * _panSpeed, 0.0f, _lerpEndPoint);
    }

    const int index = NearestSlot();
    GameState& state = *GameState::Instance();
    // Written only on a change, as each write redraws the panel and restarts the preview. The
    // upper limit keeps slots without a song from being selected.
    if (index != state._selectedRhythmAreaIndex.Value() && index <= _maxAreaNum)
        state._selectedRhythmAreaIndex.SetValue(index);
    const float slot = _lerpPoint * static_cast<float>(SlotCount() - 1);
    // The distance from the nearest card, scaled to 0 on the card and 1 halfway to the next: at
    // 2.7 the index is 3 and the result 0.6.
    UpdateStageSlotAnimState(std::abs(2 * (slot - static_cast<float>(index))));
    if (CamUIControl* camera = CamUIControl::Instance())
        camera->CamPanInAreaSelect(_lerpPoint);
}

void UIRhythmAreaSelect::UpdateStageSlotAnimState(float dist)
{
    // Only a panel on show is animated, and entries without an animator are passed over.
    for (std::size_t i = 0; i < _stageSelectAnim.size(); ++i)
        if (_stageSelectAnim[i] && _activeState.objList[i]->IsActive())
            _stageSelectAnim[i]->PlayAt("pop", dist);
}

void UIRhythmAreaSelect::OnLateUpdate(float, float, float, float)
{
    const RhythmStageObj* map = RhythmStageObj::Instance();
    if (!map)
        return;
    // The cards are placed here and not in OnUpdate, which first has to settle _lerpPoint and pan
    // the camera for this frame.
    const float centre = _lerpPoint * static_cast<float>(SlotCount() - 1);
    for (const Engine::Handle<RhythmAreaSlot>& slot : _slots) {
        PlaceOverWorldPoint(slot->Owner(), map->GetAreaPos(slot->AreaIndex()), _uiOffset);
        const float steps = static_cast<float>(slot->AreaIndex()) - centre;
        // The scale falls from 1 at the centre to _sideScale one card away and stays there. With a
        // _sideScale of 0.8, half a step gives 0.9, and both one and three steps give 0.8.
        const float scale = Engine::Lerp(1.0f, _sideScale, std::min(std::abs(steps), 1.0f));
        slot->Owner().SetLocalScale({scale, scale, 1});
    }
}

void UIRhythmAreaSelect::MoveAnimTo(int index)
{
    // Speed left over from the drag would otherwise carry the songs on once the snap has ended.
    _pan.Stop();
    _isSnapMode = true;
    _tweenTargetPoint = static_cast<float>(index) / static_cast<float>(SlotCount() - 1);
    // Two tweens must not write _lerpPoint at once, so a new target replaces the one still being
    // approached.
    _snapTween.Kill();
    _snapTween =
        Engine::Tweens::Field(this, _lerpPoint, _tweenTargetPoint, SnapSeconds).OnComplete([this] {
            _isSnapMode = false;
        });
}

void UIRhythmAreaSelect::OnButtonNext()
{
    // Bounded by both the slots and the songs. The step counts from the nearest card, so a second
    // tap early in a snap from 2 to 3, say at 2.3, aims at 3 again.
    if (const int i = NearestSlot(); i < std::min(SlotCount() - 1, _maxAreaNum))
        MoveAnimTo(i + 1);
}

void UIRhythmAreaSelect::OnButtonPrev()
{
    if (const int i = NearestSlot(); i > 0)
        MoveAnimTo(i - 1);
}

void UIRhythmAreaSelect::OnAreaSelect(int index)
{
    GameState& state = *GameState::Instance();
    if (index != state._selectedRhythmAreaIndex.Value() && index <= _maxAreaNum)
        state._selectedRhythmAreaIndex.SetValue(index);
    MoveAnimTo(index);
}

void UIRhythmAreaSelect::OnButtonUnlockArea()
{
    const AreaRhythm& song = SelectedSong();
    if (IsUnlocked(song))
        return;
    if (!Wallet::Instance()->IsExistCredit(song._unlockCost)) {
        Wallet::Instance()->PopCreditShopModal(song._unlockCost);
        return;
    }
    ModalNormal::Show({
        .contents = PrefClimb::Instance()->_atlas->Get("area-r00"),
        .title = Localization::Get("unlock"),
        .message = Engine::Format("{0}\n{1}\n\n{2}", Localization::Get("unlockArea"),
                                  Localization::Get(song._nameCode),
                                  Cost::ToStringList(" ", false, true, song._unlockCost)),
        .yesCaption = Localization::Get("yes"),
        .noCaption = Localization::Get("no"),
        .yesCallback = Engine::Guarded(this, [this] { UnlockArea(); }),
    });
}

void UIRhythmAreaSelect::UnlockArea()
{
    // The song shown now, which a second dialog of a double tap finds unlocked already.
    const Engine::Handle<AreaRhythm> song = &SelectedSong();
    const Purchase unlock{
        .price = song->_unlockCost,
        .stillAllowed = [song] { return song && !IsUnlocked(*song); },
        .grant = [song] { UserData::Instance()->InitUnlockArea(song->id, true); },
    };
    if (unlock.Make() != Purchase::Result::Paid)
        return;
    Notice::Show<ModalAreaUnlock>("modalUnlockRhythmArea", *song, Notice::Callback{});
    // The selected index has not changed, so OnSelectIndexChange is not called. The panel and the
    // map marker have to be refreshed by hand to show the song as unlocked.
    RefreshSlot();
    MarkOnMap(GameState::Instance()->_selectedRhythmAreaIndex.Value());
}

void UIRhythmAreaSelect::OnButtonStart()
{
    const AreaRhythm& song = SelectedSong();
    if (!IsUnlocked(song)) {
        ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
        return;
    }
    // A remembered stage that the song no longer has falls back to its first.
    int stage = UserData::Instance()->GetAreaRecord(song.id)._recentSelectedStage;
    // The smaller count decides: with four slots and three stages, a remembered 3 becomes 0.
    if (stage < 0 || stage >= std::min(std::ssize(_stageSlots), std::ssize(song._rhythmStage)))
        stage = 0;
    UserData::Instance()->SetRecentRhythmStageIndex(stage);
    // Goes through the slot's own button, so a closed stage is offered for its price, or explained
    // if it is a locked challenge, instead of being started.
    _stageSlots[stage]->OnButtonSelect();
}

void UIRhythmAreaSelect::OnStageSelect(int index)
{
    // Must be stored before StartGame, which takes no argument and reads the stage back from the
    // record.
    UserData::Instance()->SetRecentRhythmStageIndex(index);
    StartGame();
}

void UIRhythmAreaSelect::StartGame()
{
    const AreaRhythm& song = SelectedSong();
    const int stage = UserData::Instance()->RecentRhythmStageIndex();
    // A stage that cannot start ends here, before any choice is made. Otherwise the song and the
    // stage are both chosen before the event goes out.
    if (!IsStartable(song, stage))
        return;
    Choosing::ChooseSong(song);
    Choosing::ChooseStage(stage);
    UserData::Instance()->SetRecentRhythmStageIndex(stage);
    FsmEntity::SendEvent("SELECT");
}

} // namespace OrbPackage::Climbing
