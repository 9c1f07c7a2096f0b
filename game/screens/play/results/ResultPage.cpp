#include "game/screens/play/results/ResultPage.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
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

void ResultPage::ShowGrade(Engine::Image& image)
{
    const int grade = GameState::Instance()->GetCurrentRhythmGrade();
    image.SetSprite(PrefClimb::Instance()->_atlas->Get(Engine::Format("uGradeBig-{0}", grade)));
    image.SetNativeSize();
}

void ResultPage::ShowJudgements()
{
    const auto line = [](const char* key, const ObservableInt& count) {
        return Engine::Format("{0} <size=120%><color=white>{1}</size>", Localization::Get(key),
                              count.Value());
    };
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

void ResultPage::CountCoinsUp(Engine::Vec3 from)
{
    const ObservableLong& coins = UserData::Instance()->_point;
    MenuManager::Instance()->OpenMenu(HeaderName);
    UICredit::Instance()->ForcedPointValue(coins.Value() - GameState::Instance()->_gainedCoin);
    coins.Raise();
    PopCoinAnim(from, HeaderDrop);
}

void ResultPage::CountTrophiesUp(Engine::Vec3 from)
{
    const ObservableLong& trophies = UserData::Instance()->_point2;
    MenuManager::Instance()->OpenMenu(HeaderName);
    UICredit::Instance()->ForcedPoint2Value(trophies.Value() -
                                            GameState::Instance()->_gainedTrophy);
    trophies.Raise();
    PopTrophyAnim(from, HeaderDrop);
}

} // namespace OrbPackage::Climbing
