/*
 * Shows what a finished climb brought in, counts the gains up and then offers one notice after
 * another. OnEnabled fills the page from GameState and starts CountUp, which hands over to the
 * chain of links; a link calls the next one directly or passes it to its notice as the
 * continuation. Apart from that, the coin button leads through an advertisement to
 * ActionCoinDouble, which changes the wallet and GameState and refreshes the gains. The listener
 * on _coinDoubleBonusCount lasts from OnEnabled to OnDisabled.
 */
#include "game/screens/play/results/UIGameResultDetail.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/Tools.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/screens/play/notices/Notice.h"

#include <cassert>

namespace OrbPackage::Climbing {
namespace {

constexpr int NoTab = -1;
enum BonusTab { CoinBonus, TrophyBonus };

// The result is a position in _gameDetailTab, so Layouts must keep that field's order: Match gives
// 2. MyMusic is not listed and gives NoTab.
int LayoutOf(GameType mode)
{
    constexpr GameType Layouts[] = {GameType::Speed, GameType::Infinity, GameType::Match,
                                    GameType::OnlineMatch, GameType::Rhythm};
    const GameType* layout = std::ranges::find(Layouts, mode);
    return layout == std::end(Layouts) ? NoTab : static_cast<int>(layout - Layouts);
}

// The area and the fee are found through the indices last stored in UserData, not through
// GameState. Both must lie inside their lists, as at() checks.
std::string DuelTitle()
{
    const UserData& record = *UserData::Instance();
    const Area& area = *Area::onlineMatchList.at(record._recentOnlineMatchIndex.Value());
    const Cost& fee =
        PrefClimb::Instance()->_onlineMatchFee.at(record._recentOnlineMatchFeeIndex.Value());
    return Engine::Format("{0}<size=70%> ({1} {2})</size>", Localization::Get(area._nameCode),
                          Localization::Get("gameFee"), fee.ToString(true, true));
}

// Takes a fraction, although the fields passed in are named Percent: 0.25 becomes +25%.
std::string BonusText(float fraction)
{
    return Engine::Format("+{0}%", fraction * 100);
}

} // namespace

void UIGameResultDetail::Describe(Engine::TypeBuilder<UIGameResultDetail>& type)
{
    type.Field("_tStage", &UIGameResultDetail::_tStage);
    type.Field("_tCoin", &UIGameResultDetail::_tCoin);
    type.Field("_aTrophy", &UIGameResultDetail::_aTrophy);
    type.Field("_aCoin", &UIGameResultDetail::_aCoin);
    type.Field("_aNoReward", &UIGameResultDetail::_aNoReward);
    type.Field("_oBtnCoinDouble", &UIGameResultDetail::_oBtnCoinDouble);
    type.Field("_oBtnNext", &UIGameResultDetail::_oBtnNext);
    type.Field("_gameDetailTab", &UIGameResultDetail::_gameDetailTab);
    type.Field("_bonusTab", &UIGameResultDetail::_bonusTab);
    type.Field("_tBonusCoin", &UIGameResultDetail::_tBonusCoin);
    type.Field("_tBOnusTrophy", &UIGameResultDetail::_tBOnusTrophy);
    type.Method("OnButtonCoinDouble", &UIGameResultDetail::OnButtonCoinDouble);
    type.Method("OnButtonNext", &UIGameResultDetail::OnButtonNext);
}

void UIGameResultDetail::OnEnabled()
{
    GameState* game = GameState::Instance();
    if (!game)
        return;
    UpdateUI(*game);
    // The page can be enabled again. Its figures are then refreshed, but the count and the notices
    // are not repeated.
    if (!std::exchange(_isAlreadyOpened, true))
        StartSequence(CountUp());
    TakeUnlocks();
    // Added on enabling and removed in OnDisabled, so that reopening the page does not pile up
    // listeners.
    game->_coinDoubleBonusCount.Add(this, &UIGameResultDetail::UpdateCoinDoubleBtn);
    _oBtnNext->SetActive(false);
    MenuManager::Instance()->OpenMenu("menuGameNext");
}

void UIGameResultDetail::OnDisabled()
{
    // OnEnabled also accepts a missing GameState, in which case nothing was added and there is
    // nothing to remove.
    if (GameState* game = GameState::Instance())
        game->_coinDoubleBonusCount.RemoveAllOf(this);
}

void UIGameResultDetail::UpdateUI(const GameState& game)
{
    _gameDetailTab.Select(LayoutOf(game._gameType));
    ShowTitle(game);
    ShowAreaBonus(game);
    ShowJudgements();
    ShowGains(game);
}

// _stageNum counts from 0, so stage 0 is titled 1, or takes the text diff1. Only Infinity and
// Rhythm write _tStage; the other titles carry the stage or the fee themselves.
void UIGameResultDetail::ShowTitle(const GameState& game)
{
    switch (game._gameType) {
    case GameType::Speed:
    case GameType::Match:
        _tTitle->SetText(Engine::Format("{0} - {1} {2}",
                                        Localization::Get(game._currentArea->_nameCode),
                                        Localization::Get("stage"), game._stageNum + 1));
        break;
    case GameType::Infinity:
    case GameType::Rhythm:
        _tTitle->SetText(Localization::Get(game._currentArea->_nameCode));
        _tStage->SetText(Localization::Get(Engine::Format("diff{0}", game._stageNum + 1)));
        break;
    case GameType::OnlineMatch:
        _tTitle->SetText(DuelTitle());
        break;
    case GameType::MyMusic:
        break;
    }
}

// Starts from no tab, since a bonus applies only to Match with trophies and to Speed with coins.
// Even then a bonus of 0 keeps the tab off, although its text is still written.
void UIGameResultDetail::ShowAreaBonus(const GameState& game)
{
    _bonusTab.Select(NoTab);
    if (game._gameType == GameType::Match && game._gainedTrophy > 0) {
        const float bonus = game.CurrentArea<AreaMatch>()._bonusTrophyPercent;
        _bonusTab.Select(bonus > 0 ? TrophyBonus : NoTab);
        _tBOnusTrophy->SetText(BonusText(bonus));
    } else if (game._gameType == GameType::Speed && game._gainedCoin > 0) {
        const float bonus = game.CurrentArea<AreaSpeed>()._bonusCoinPercent;
        _bonusTab.Select(bonus > 0 ? CoinBonus : NoTab);
        _tBonusCoin->SetText(BonusText(bonus));
    }
}

// Runs on opening and again after the coins have been multiplied, so it reads the totals from
// GameState afresh.
void UIGameResultDetail::ShowGains(const GameState& game)
{
    _tCoin->SetText(Engine::Format("+{0:n0}", game._gainedCoin));
    _tTrophy->SetText(Engine::Format("+{0:n0}", game._gainedTrophy));
    _aNoReward->SetActive(game._gainedCoin == 0 && game._gainedTrophy == 0);
    _aTrophy->SetActive(game._gainedTrophy > 0);
    _aCoin->SetActive(game._gainedCoin > 0);
    UpdateCoinDoubleBtn(game._coinDoubleBonusCount.Value());
}

// Doubles as the listener for the bonus count: once that leaves 0 the button goes, which limits
// the offer to one bonus.
void UIGameResultDetail::UpdateCoinDoubleBtn(int count)
{
    const GameState& game = *GameState::Instance();
    _oBtnCoinDouble->SetActive(game._gameType != GameType::OnlineMatch && game._gainedCoin > 0 &&
                               count == 0);
}

// The waits let the counts finish before the first notice comes up. Without any gains the second
// wait is dropped. The chain then begins as the continuation of the unlock items.
Engine::Sequence UIGameResultDetail::CountUp()
{
    co_await Engine::Seconds(SecondsBeforeCount);
    const GameState& game = *GameState::Instance();
    if (game._gainedCoin > 0)
        CountCoinsUp(_aCoin->Position(), game._gainedCoin);
    if (game._gainedTrophy > 0)
        CountTrophiesUp(_aTrophy->Position(), game._gainedTrophy);
    if (game._gainedCoin > 0 || game._gainedTrophy > 0)
        co_await Engine::Seconds(CountSeconds);
    Tools::CheckAndDisplayUnlockItem(newUnlockList, Then(&UIGameResultDetail::CheckFirstClear));
}

// Turns a link into the plain callback that a notice takes. It is called later, when this page may
// have changed, so it is tied to the page through Guarded.
std::function<void()> UIGameResultDetail::Then(void (UIGameResultDetail::*link)())
{
    return Engine::Guarded(this, [this, link] { (this->*link)(); });
}

void UIGameResultDetail::CheckFirstClear()
{
    const GameState& game = *GameState::Instance();
    // This test comes first because _rhythmStage is relied on only after a first clear; in the
    // other modes it must not be touched.
    if (!game._firstClear)
        return CheckAndDisplayTripleAReward();
    assert(game._rhythmStage && "only a song's stage is cleared for the first time");
    const Cost& reward = game._rhythmStage->_firstClearReward;
    if (reward._type == CostType::Free)
        return CheckAndDisplayTripleAReward();
    Notice::Show<ModalReward>("modalReward", reward, Localization::Get("firstClearReward"),
                              Then(&UIGameResultDetail::CheckAndDisplayTripleAReward));
}

void UIGameResultDetail::CheckAndDisplayTripleAReward()
{
    const GameState& game = *GameState::Instance();
    if (!game._newTripleA)
        return CheckAndDisplayTripleSReward();
    // The area is read as an AreaRhythm only once the flag is set, since the page also serves
    // modes with other area types. The next link follows the same rule.
    Notice::Show<ModalTripleAReward>("modalTripleA", game.CurrentArea<AreaRhythm>()._tripleAReward,
                                     Then(&UIGameResultDetail::CheckAndDisplayTripleSReward));
}

void UIGameResultDetail::CheckAndDisplayTripleSReward()
{
    const GameState& game = *GameState::Instance();
    if (!game._newTripleS)
        return CheckAndDisplayUnlockChallenge();
    Notice::Show<ModalTripleSReward>("modalTripleS", game.CurrentArea<AreaRhythm>()._tripleSReward,
                                     Then(&UIGameResultDetail::CheckAndDisplayUnlockChallenge));
}

void UIGameResultDetail::CheckAndDisplayUnlockChallenge()
{
    // The last link, so its notice gets no continuation.
    if (GameState::Instance()->_newUnlockChallenge)
        Notice::Show<ModalUnlockChallenge>("modalUnlockChallenge", nullptr);
}

/// The answer comes half a second after the video, and the button is still there meanwhile.
void UIGameResultDetail::OnButtonCoinDouble()
{
    // Drops a second press while the answer is pending. ActionCoinDouble lowers the flag on
    // failure too, so that the player can try again.
    if (std::exchange(_isWaitingForAd, true))
        return;
    RewardAds::ViewRewardAd(
        Engine::Guarded(this, [this](bool success) { ActionCoinDouble(success); }));
}

void UIGameResultDetail::ActionCoinDouble(bool isSuccess)
{
    _isWaitingForAd = false;
    if (!isSuccess)
        return ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, "outClick");

    // The header may not be Live yet, and the animation is then given HeaderDrop. The button's
    // position is read here, before the new count hides it.
    const Menu* header = MenuManager::Instance()->OpenMenu(HeaderName);
    PopCoinAnim(_oBtnCoinDouble->Position(),
                header->LifeStep() == MenuLifeStep::Live ? 0 : HeaderDrop);
    Audio::PlayOneShot("buy");

    GameState& game = *GameState::Instance();
    // With 100 coins gained the bonus is 200: the wallet receives 200 and _gainedCoin becomes 300.
    // The bonus must be worked out before _gainedCoin changes, and ShowGains must come after it to
    // show the new total.
    const int bonus = 2 * game._gainedCoin;
    game._coinDoubleBonusCount.SetValue(game._coinDoubleBonusCount.Value() + 1);
    Wallet::Instance()->AddCredit(CostType::Point, bonus);
    game._gainedCoin += bonus;
    GameCoreState::MarkChanged();
    ShowGains(game);
}

void UIGameResultDetail::OnButtonNext()
{
    // Also shuts out OnBackEvent, which tests this button, so the page is not turned twice.
    _oBtnNext->SetActive(false);
    MenuManager& menus = *MenuManager::Instance();
    menus.CloseMenu(&Owner());
    menus.OpenMenu("menuGameResultRank");
    menus.OpenMenu("menuGameNext");
}

void UIGameResultDetail::OnBackEvent()
{
    // Until the button has come back, the back event is ignored, just as a press would be
    // impossible.
    if (_oBtnNext->IsActive())
        OnButtonNext();
}

} // namespace OrbPackage::Climbing
