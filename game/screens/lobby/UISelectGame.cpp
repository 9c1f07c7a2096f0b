#include "game/screens/lobby/UISelectGame.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"

namespace OrbPackage::Climbing {

namespace {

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

void UISelectGame::OnEnabled()
{
    if (!UserData::Instance())
        return;
    GameState::Instance()->_useQuickGameTypeSelect = false;
    GameState::Instance()->_useQuickStageSelect = false;
    Localization::OnLocalize.Add(this, &UISelectGame::UpdateUI);
    UpdateUI();
}

void UISelectGame::OnDisabled()
{
    Localization::OnLocalize.Remove(this, &UISelectGame::UpdateUI);
}

void UISelectGame::UpdateUI()
{
    const UserData& record = *UserData::Instance();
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

void UISelectGame::OnButtonOnlineMatch()
{
    if (!Choosing::CheckOnlineEntry())
        return;
    Choosing::ChooseMode(GameType::OnlineMatch);
    FsmEntity::SendEvent("ONLINE_MATCH_GAME");
}

} // namespace OrbPackage::Climbing
