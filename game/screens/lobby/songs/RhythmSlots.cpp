/*
 * Fills the song cards and stage slots from the song data and the player record, and sells stages
 * that are still closed. A stage slot needs Init first, which sets its song and its own copy of
 * the stage's record; drawing and tapping both read that copy. A tap leads to StartStage for an
 * open stage, to OnButtonBuy for a closed one and to a message for a locked challenge. A purchase
 * opens the stage through OpenRhythmStage, fetches the copy again and goes on to StartStage.
 */
#include "game/screens/lobby/songs/RhythmSlots.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/ads/AdHandler.h"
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
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/songs/UIRhythmAreaSelect.h"
#include "game/screens/lobby/songs/UISelectRhythm.h"

namespace OrbPackage::Climbing {

namespace {

constexpr int ChallengeLockedFace = 0;
constexpr int OpenFace = 1;
constexpr int GradedFace = 2;
/// The heights of the result screen's rectangles, in canvas units, with the price and without it.
constexpr float HeightWithPrice = 220;
constexpr float HeightWithoutPrice = 308;

std::string GemReward(const Cost& reward)
{
    return Engine::Format("<size=70%><sprite name=pG></size>{0}", reward._cost);
}

// The text is written only while the badge shows; a hidden badge keeps its old text until a reward
// is due again.
void ShowReward(Engine::SceneObject& badge, Engine::Label& text, const Cost& reward, bool isTaken)
{
    const bool shown = reward._type != CostType::NotAvailable && !isTaken;
    badge.SetActive(shown);
    if (shown)
        text.SetText(GemReward(reward));
}

} // namespace

bool OpenRhythmStage(const AreaRhythm& song, int stage)
{
    UserData& record = *UserData::Instance();
    // The range is tested first, so the record is not asked for a stage the song lacks: with four
    // stages, 0 to 3 pass. Refusing an open stage keeps the fresh StageRecord below from being
    // registered over one that may hold a score.
    if (stage < 0 || stage >= std::ssize(song._rhythmStage) ||
        record.GetStageRecord(song.id, stage)._isOpened)
        return false;
    record.RegisterStageRecord(song.id, stage, StageRecord(true), true);
    return true;
}

void RhythmAreaSlot::Describe(Engine::TypeBuilder<RhythmAreaSlot>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("_masterSelector", &RhythmAreaSlot::_masterSelector);
    type.Field("_areaIndex", &RhythmAreaSlot::_areaIndex);
    type.Field("_tMusicName", &RhythmAreaSlot::_tMusicName);
    type.Field("_tBpm", &RhythmAreaSlot::_tBpm);
    type.Field("_tDiff", &RhythmAreaSlot::_tDiff);
    type.Field("_oLock", &RhythmAreaSlot::_oLock);
    type.Field("_oTripleS", &RhythmAreaSlot::_oTripleS);
    type.Field("_tTripleSReward", &RhythmAreaSlot::_tTripleSReward);
    type.Field("_oTripleA", &RhythmAreaSlot::_oTripleA);
    type.Field("_tTripleAReward", &RhythmAreaSlot::_tTripleAReward);
    type.Method("OnButtonSelect", &RhythmAreaSlot::OnButtonSelect);
}

void RhythmAreaSlot::UpdateUI()
{
    const auto& songs = Area::CurrentCategoryList();
    // With three songs in the category, cards 0 to 2 show and card 3 hides. Every card hides while
    // there is no player record to read.
    if (!UserData::Instance() || _areaIndex >= std::ssize(songs)) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    _area = songs[_areaIndex];
    const UserData& record = *UserData::Instance();
    _tMusicName->SetText(Localization::Get(_area->_nameCode));
    _tBpm->SetText(Engine::Format("BPM {0}", _area->_bgmBpm));
    std::string stars = Localization::Get("diffuculty") + " ";
    // The level counts from zero, so level 0 gives one star and level 3 gives four.
    for (int i = 0; i <= _area->_averageLevel; ++i)
        stars += "<sprite name=rDiff>";
    _tDiff->SetText(stars);
    _oLock->SetActive(!record.IsAreaUnlocked(_area->id));
    ShowReward(*_oTripleS, *_tTripleSReward, _area->_tripleSReward, record.IsTripleS(_area->id));
    ShowReward(*_oTripleA, *_tTripleAReward, _area->_tripleAReward, record.IsTripleA(_area->id));
}

void RhythmAreaSlot::OnButtonSelect()
{
    _masterSelector->OnAreaSelect(_areaIndex);
}

void RhythmStageSlot::Describe(Engine::TypeBuilder<RhythmStageSlot>& type)
{
    type.Field("_stageSelect", &RhythmStageSlot::_stageSelect);
    type.Field("_index", &RhythmStageSlot::_index);
    type.Field("_isChallengeStage", &RhythmStageSlot::_isChallengeStage);
    type.Field("_stateTab", &RhythmStageSlot::_stateTab);
    type.Field("_iGrade", &RhythmStageSlot::_iGrade);
    type.Field("_tScore", &RhythmStageSlot::_tScore);
    type.Field("_tName", &RhythmStageSlot::_tName);
    type.Field("_selectedStage", &RhythmStageSlot::_selectedStage);
    type.Field("_oCost", &RhythmStageSlot::_oCost);
    type.Field("_tUnlockCost", &RhythmStageSlot::_tUnlockCost);
    type.Field("_oFirstClearRewardBadge", &RhythmStageSlot::_oFirstClearRewardBadge);
    type.Field("_tFirstClearReward", &RhythmStageSlot::_tFirstClearReward);
    type.Method("OnButtonSelect", &RhythmStageSlot::OnButtonSelect);
}

bool RhythmStageSlot::HasStage() const
{
    // A song may have fewer stages than the screen has slots, so Init and UpdateUI ask this before
    // Stage() indexes the list.
    return _area && _index < std::ssize(_area->_rhythmStage);
}

bool RhythmStageSlot::IsChallengeLocked() const
{
    // The challenge flag belongs to the slot, not to the song. The lock is worked out from the
    // record at each call and stored nowhere, so it lifts as soon as the other stages are passed.
    return _isChallengeStage && !UserData::Instance()->IsStageAllPassedExceptChallenge(_area->id);
}

void RhythmStageSlot::Init(AreaRhythm& area)
{
    _area = &area;
    // This is a copy: later changes to the player record reach the slot only through another Init
    // or the fetch at the end of BuyItem.
    _record = UserData::Instance()->GetStageRecord(area.id, _index);
    // A stage without a music clip is treated like a missing one, and its slot hides.
    const bool shown = HasStage() && Stage()._musicClip;
    Owner().SetActive(shown);
    if (shown)
        UpdateUI();
}

void RhythmStageSlot::UpdateUI()
{
    if (!HasStage())
        return;
    const int grade = _record.Grade();
    const RhythmStage& stage = Stage();
    // The name label is optional. Its keys count from one, so index 0 reads "diff1".
    if (_tName)
        _tName->SetText(Localization::Get(Engine::Format("diff{0}", _index + 1)));
    // Any grade means the stage has been cleared, which uses up the first-clear reward. A reward
    // of type Free is passed as taken, so it shows no badge.
    ShowReward(*_oFirstClearRewardBadge, *_tFirstClearReward, stage._firstClearReward,
               grade != 0 || stage._firstClearReward._type == CostType::Free);
    const AreaRecord area = UserData::Instance()->GetAreaRecord(_area->id);
    // Marks the stage last chosen for this song. On the result screen the mark is left out while
    // that stage is closed, through ShowsChosenWhenClosed.
    _selectedStage->SetActive(_index == area._recentSelectedStage &&
                              (_record._isOpened || ShowsChosenWhenClosed()));

    // The open flag is tested before the challenge lock, so a challenge stage that has been opened
    // is never drawn as locked.
    if (_record._isOpened) {
        _oCost->SetActive(false);
        if (grade > 0) {
            _stateTab.Select(GradedFace);
            _iGrade->SetSprite(
                PrefClimb::Instance()->_atlas->Get(Engine::Format("uGrade-{0}", grade)));
            _tScore->SetText(Engine::Format(ScoreFormat(), _record._bestScore));
        } else {
            _stateTab.Select(OpenFace);
        }
    } else if (IsChallengeLocked()) {
        _stateTab.Select(ChallengeLockedFace);
        _oCost->SetActive(false);
    } else {
        _oCost->SetActive(true);
        _tUnlockCost->SetText(stage._unlockCost.ToString(false, true));
        _stateTab.Select(OpenFace);
    }
    // Must come last: the result screen's override reads ShowsCost(), which is the active flag of
    // _oCost set in the branches above.
    OnUpdated();
}

void RhythmStageSlot::StartStage()
{
    _stageSelect->OnStageSelect(_index);
}

void RhythmStageSlot::OnButtonSelect()
{
    if (_record._isOpened) {
        Audio::PlayOneShot("select");
        StartStage();
    } else if (!IsChallengeLocked()) {
        OnButtonBuy();
    } else {
        ToasterMessage::PopMessage(Localization::Get("challengeUnlock"), nullptr, "outClick");
    }
}

void RhythmStageSlot::OnButtonBuy()
{
    const Cost price = Stage()._unlockCost;
    // An advertisement takes no credit, so the wallet is asked about other prices only. The dialog
    // keeps just this flag; BuyItem reads the price again.
    const bool byAdvert = price._type == CostType::RewardAd;
    if (!byAdvert && !Wallet::Instance()->IsExistCredit({price})) {
        Wallet::Instance()->PopCreditShopModal({price});
        return;
    }
    ModalNormal::Show(
        {
            .contents = _area->_showcaseSpr.Get(),
            .title = Localization::Get("unlockAreaRhythm"),
            .message =
                Engine::Format("{0}\n{1}\n({2})\n\n{3}", Localization::Get("unlockAreaRhythmDesc"),
                               Localization::Get(_area->_nameCode),
                               Localization::Get(Engine::Format("diff{0}", _index + 1)),
                               price.ToString(false, true)),
            .yesCaption = Localization::Get("yes"),
            .noCaption = Localization::Get("no"),
            .yesCallback =
                Engine::Guarded(this, [this, byAdvert] { byAdvert ? ViewRewardAds() : BuyItem(); }),
        },
        "modalArea");
}

void RhythmStageSlot::ViewRewardAds()
{
    // The advertisement may end after the screen has gone: what was watched is paid all the same,
    // and only a slot that still stands goes on to start the stage.
    const Engine::Handle<RhythmStageSlot> slot = this;
    const Engine::Handle<AreaRhythm> song = _area;
    const int stage = _index;
    // A slot that exists but no longer runs also takes the second path. There a failed
    // advertisement passes without a message, and the state is marked changed only if
    // OpenRhythmStage really opened the stage.
    RewardAds::ViewRewardAd([slot, song, stage](bool success) {
        if (slot && slot->IsRunning())
            slot->ActionBuyItem(success);
        else if (success && song && OpenRhythmStage(*song, stage))
            GameCoreState::MarkChanged();
    });
}

void RhythmStageSlot::ActionBuyItem(bool success)
{
    if (success)
        BuyItem();
    else if (ToasterMessage::Instance())
        ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, "clickOut");
}

void RhythmStageSlot::BuyItem()
{
    const Cost price = Stage()._unlockCost;
    const Engine::Handle<AreaRhythm> song = _area;
    const int stage = _index;
    // A stage paid by advertisement gets an empty price list, since watching was the payment. The
    // callbacks hold the song and the index instead of the slot, and stillAllowed answers false
    // once the stage is open, so one stage is not sold twice.
    const Purchase unlock{
        .price = price._type == CostType::RewardAd ? Costs{} : Costs{price},
        .stillAllowed =
            [song, stage] {
                return song && stage < std::ssize(song->_rhythmStage) &&
                       !UserData::Instance()->GetStageRecord(song->id, stage)._isOpened;
            },
        .grant = [song, stage] { OpenRhythmStage(*song, stage); },
    };
    if (unlock.Make() != Purchase::Result::Paid)
        return;
    // The copy from Init still says closed; without this fetch the next tap would offer the stage
    // for sale again.
    _record = UserData::Instance()->GetStageRecord(_area->id, _index);
    StartStage();
}

void InGameRhythmStageSlot::Describe(Engine::TypeBuilder<InGameRhythmStageSlot>& type)
{
    type.Base<RhythmStageSlot>();
    type.Field("_bRect", &InGameRhythmStageSlot::_bRect);
}

void InGameRhythmStageSlot::OnEnabled()
{
    Area* area = GameState::Instance()->_currentArea.Get();
    // This slot calls Init itself whenever it is enabled, where the picker's slots get it from
    // RefreshSlot. With no current area, or one that is not a rhythm song, it stays as it was.
    if (AreaRhythm* song = area ? area->As<AreaRhythm>() : nullptr)
        Init(*song);
}

void InGameRhythmStageSlot::OnUpdated()
{
    // Only the height changes, the width goes back as it was read: a rectangle 180 wide becomes
    // 180 by 220 with a price and 180 by 308 without.
    const float height = ShowsCost() ? HeightWithPrice : HeightWithoutPrice;
    for (const Engine::Handle<Engine::AnchoredRect>& rect : _bRect)
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void InGameRhythmStageSlot::StartGame()
{
    const AreaRhythm& song = GameState::Instance()->CurrentArea<AreaRhythm>();
    // Tested before anything is written, so a refused stage leaves the choice and the record
    // alone. The event goes out only after both hold the new stage.
    if (!IsStartable(song, Index()))
        return;
    Choosing::ChooseStage(Index());
    UserData::Instance()->SetRecentRhythmStageIndex(Index());
    FsmEntity::SendEvent("RELOAD");
    RewardAds::ShowInterstitial();
}

} // namespace OrbPackage::Climbing
