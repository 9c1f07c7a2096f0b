/*
 * Holds what the result pages share, the rolling number label, and the page for a device song.
 * That page draws itself from `GameState`, starts a timed sequence and takes the unlocks; the
 * sequence then winds the trophy counter back, lets the gain fly in, and shows the notices. The
 * balances in `UserData` are only read for this, since the gains are already in them.
 */
#include "game/screens/play/results/ResultPage.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/shop/UICredit.h"

namespace OrbPackage::Climbing {

void ResultPage::Describe(Engine::TypeBuilder<ResultPage>& type)
{
    type.Base<Component>();
    type.Field("_tTitle", &ResultPage::_tTitle);
    type.Field("_tTrophy", &ResultPage::_tTrophy);
    type.Field("_tCombo", &ResultPage::_tCombo);
    type.Field("_tPerfect", &ResultPage::_tPerfect);
    type.Field("_tGood", &ResultPage::_tGood);
    type.Field("_tMiss", &ResultPage::_tMiss);
}

void ResultPage::ShowGrade(Engine::Image& image, int grade)
{
    // The grade is part of the sprite's name: 3 picks `uGradeBig-3`. The native size is that of
    // the current sprite, so it is applied after the change.
    image.SetSprite(PrefClimb::Instance()->_atlas->Get(Engine::Format("uGradeBig-{0}", grade)));
    image.SetNativeSize();
}

void ResultPage::ShowJudgements()
{
    const auto line = [](const char* key, const ObservableInt& count) {
        return Engine::Format("{0} <size=120%><color=white>{1}</size>", Localization::Get(key),
                              count.Value());
    };
    // The counts are those of the climb just played, so they must be shown before the player's
    // state is reset.
    const PlayerState& player = *PlayerState::Main;
    _tCombo->SetText(line("resultCombo", player._maxCombo));
    _tPerfect->SetText(line("resultPerfect", player._judgePerfect));
    _tGood->SetText(line("resultGood", player._judgeGood));
    _tMiss->SetText(line("resultMiss", player._judgeMiss));
}

void ResultPage::TakeUnlocks()
{
    newUnlockList = ToolsEconomy::CheckTrophyAndUnlockItem();
    for (const std::string& id : newUnlockList)
        ToolsEconomy::PayTrophyGiftOnce(id);
}

void ResultPage::PopCoinAnim(Engine::Vec3 startPos, float offset)
{
    UICredit::FlyToCounter(CostType::Point, startPos, offset);
}

void ResultPage::PopTrophyAnim(Engine::Vec3 startPos, float offset)
{
    UICredit::FlyToCounter(CostType::Point2, startPos, offset);
}

void ResultPage::CountCoinsUp(Engine::Vec3 from, int gainedCoins)
{
    const ObservableLong& coins = UserData::Instance()->_point;
    MenuManager::Instance()->OpenMenu(HeaderName);
    // With a balance of 500 and 40 gained, the counter is set back to 460. The balance itself does
    // not change, so `Raise` is needed to tell its observers of the 500 again.
    UICredit::Instance()->ForcedPointValue(coins.Value() - gainedCoins);
    coins.Raise();
    PopCoinAnim(from, HeaderDrop);
}

void ResultPage::CountTrophiesUp(Engine::Vec3 from, int gainedTrophies)
{
    const ObservableLong& trophies = UserData::Instance()->_point2;
    MenuManager::Instance()->OpenMenu(HeaderName);
    // The same steps as for coins, on the trophy balance and its own counter.
    UICredit::Instance()->ForcedPoint2Value(trophies.Value() - gainedTrophies);
    trophies.Raise();
    PopTrophyAnim(from, HeaderDrop);
}

void RollUpNumber::Describe(Engine::TypeBuilder<RollUpNumber>& type)
{
    type.Field("_delay", &RollUpNumber::_delay);
    type.Field("_seconds", &RollUpNumber::_seconds);
}

std::string RollUpNumber::FindContentProblem() const
{
    // An empty answer means no problem. `OnStarted` relies on this, as it uses the Label without a
    // check.
    return Owner().Get<Engine::Label>() ? "" : "this object has no Label to roll";
}

void RollUpNumber::OnStarted()
{
    Engine::Label* label = Owner().Get<Engine::Label>();
    const std::string text = label->Text();
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos)
        return;
    // A number at the very end of the text gives `npos`, which `min` turns into the text's length.
    const std::size_t end = std::min(text.find_first_not_of("0123456789,", start), text.size());
    std::string digits = text.substr(start, end - start);
    // For "+1,250 m" the digits become "1250" and the commas are remembered, so that the rolling
    // number is grouped too; "950" stays ungrouped.
    const bool isGrouped = std::erase(digits, ',') > 0;

    const auto show = [=, this](long long number) {
        // A label that differs from what was last written here belongs to someone else now. The
        // tween runs on, but writes nothing more.
        if (label->Text() != _shown)
            return;
        _shown = text.substr(0, start) + Engine::Format(isGrouped ? "{0:n0}" : "{0}", number) +
                 text.substr(end);
        label->SetText(_shown);
    };
    // Must precede `show(0)`, which would otherwise find a mismatch and never write.
    _shown = text;
    // Puts the 0 up at once, so the final number is not seen during the delay.
    show(0);
    Engine::Tweens::Value(this, 0LL, std::stoll(digits), _seconds, show).Delayed(_delay);
}

void UIGameResultMyMusic::Describe(Engine::TypeBuilder<UIGameResultMyMusic>& type)
{
    type.Field("_iFavorite", &UIGameResultMyMusic::_iFavorite);
    type.Field("_iPassGrade", &UIGameResultMyMusic::_iPassGrade);
    type.Field("_stateTab", &UIGameResultMyMusic::_stateTab);
    type.Field("_rewardState", &UIGameResultMyMusic::_rewardState);
    type.Method("OnButtonRetry", &UIGameResultMyMusic::OnButtonRetry);
    type.Method("OnButtonExit", &UIGameResultMyMusic::OnButtonExit);
}

void UIGameResultMyMusic::OnEnabled()
{
    const GameState* game = GameState::Instance();
    if (!game)
        return;
    UpdateUI(*game);
    // The sequence is started before the list of unlocks is filled, but reads it only after its
    // first wait, by which time `TakeUnlocks` is done.
    StartSequence(CountUp());
    TakeUnlocks();
}

void UIGameResultMyMusic::UpdateUI(const GameState& game)
{
    const MyMusicEntity& song = *game._currentMusicEntity;
    _tTitle->SetText(song.GetTitle());
    _iFavorite->SetSprite(
        PrefClimb::Instance()->_atlas->Get(song._isFavorite ? "uShape-star" : "uShape-star2"));
    ShowJudgements();
    _stateTab.Select(game._stageIsClear ? 0 : 1);
    if (game._stageIsClear)
        ShowGrade(*_iPassGrade, game.GetCurrentRhythmGrade());
    // Depends on the trophies alone, not on whether the song was cleared.
    _rewardState.Select(game._gainedTrophy > 0 ? 0 : 1);
    _tTrophy->SetText(Engine::Format("+{0}", game._gainedTrophy));
}

Engine::Sequence UIGameResultMyMusic::CountUp()
{
    co_await Engine::Seconds(SecondsBeforeCount);
    const int gainedTrophies = GameState::Instance()->_gainedTrophy;
    // Without trophies the header stays closed and the notices come without the second wait.
    if (gainedTrophies > 0) {
        CountTrophiesUp(_tTrophy->Owner().Position(), gainedTrophies);
        co_await Engine::Seconds(CountSeconds);
    }
    // The check for areas is handed over as a callback, which is why it is a static method.
    Tools::CheckAndDisplayUnlockItem(newUnlockList, &CheckAndDisplayUnlockArea);
}

void UIGameResultMyMusic::CheckAndDisplayUnlockArea()
{
    Tools::CheckAndDisplayUnlockArea({});
}

} // namespace OrbPackage::Climbing
