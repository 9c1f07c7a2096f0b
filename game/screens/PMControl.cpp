#include "game/screens/PMControl.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/PathMove.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"
#include "game/play/PlayEvents.h"

namespace OrbPackage::Climbing {

namespace {

template <void (GameState::*Step)()>
void StageStep()
{
    (GameState::Instance()->*Step)();
}

void DescribeStageSteps(Engine::TypeBuilder<PMControl>& type)
{
    type.Method("StageInitSpeed", &StageStep<&GameState::StageInitSpeed>);
    type.Method("StageReadySpeed", &StageStep<&GameState::StageReadySpeed>);
    type.Method("StageGoSpeed", &StageStep<&GameState::StageGoSpeed>);
    type.Method("StageEndSpeed", &StageStep<&GameState::StageEndSpeed>);
    type.Method("StageInitMatch", &StageStep<&GameState::StageInitMatch>);
    type.Method("StageReadyMatch", &StageStep<&GameState::StageReadyMatch>);
    type.Method("StageGoMatch", &StageStep<&GameState::StageGoMatch>);
    type.Method("StageEndMatch", &StageStep<&GameState::StageEndMatch>);
    type.Method("StageInitRhythm", &StageStep<&GameState::StageInitRhythm>);
    type.Method("StageReadyRhythm", &StageStep<&GameState::StageReadyRhythm>);
    type.Method("StageGoRhythm", &StageStep<&GameState::StageGoRhythm>);
    type.Method("StageEndRhythm", &StageStep<&GameState::StageEndRhythm>);
    type.Method("StageInitMyMusic", &StageStep<&GameState::StageInitMyMusic>);
    type.Method("StageReadyMyMusic", &StageStep<&GameState::StageReadyMyMusic>);
    type.Method("StageGoMyMusic", &StageStep<&GameState::StageGoMyMusic>);
    type.Method("StageEndMyMusic", &StageStep<&GameState::StageEndMyMusic>);
    type.Method("StageInitInfinity", &StageStep<&GameState::StageInitInfinity>);
    type.Method("StageReadyInfinity", &StageStep<&GameState::StageReadyInfinity>);
    type.Method("StageGoInfinity", &StageStep<&GameState::StageGoInfinity>);
}

const char* EventAfterClimb(const GameState& state)
{
    if (state._useQuickStageSelect || !IsRhythmic(state._gameType))
        return "NEXT";
    return state._gameType == GameType::MyMusic ? "RE_MY_MUSIC" : "RE_RHYTHM_GAME";
}

} // namespace

void PMControl::Describe(Engine::TypeBuilder<PMControl>& type)
{
    DescribeStageSteps(type);
    type.Method("MenuVarSubCategory", &PMControl::MenuVarSubCategory);
    type.Method("MenuVarSubEquipCategory", &PMControl::MenuVarSubEquipCategory);
    type.Method("MenuVarSubMissionCategory", &PMControl::MenuVarSubMissionCategory);
    type.Method("MenuVarSubCreditCategory", &PMControl::MenuVarSubCreditCategory);
    type.Method("MenuVarSubRewardCategory", &PMControl::MenuVarSubRewardCategory);
    type.Method("CategoryGift", &PMControl::CategoryGift);
    type.Method("RecentSelectedGameType", &PMControl::RecentSelectedGameType);
    type.Method("SetGameTypeToRecentType", &PMControl::SetGameTypeToRecentType);
    type.Method("SetGameType", &PMControl::SetGameType);
    type.Method("ReturnToRecentGameType", &PMControl::ReturnToRecentGameType);
    type.Method("ReturnToNextArea", &PMControl::ReturnToNextArea);
    type.Method("BackToMainOrSelectGame", &PMControl::BackToMainOrSelectGame);
    type.Method("GameStandby", &PMControl::GameStandby);
    type.Method("GameReady", &PMControl::GameReady);
    type.Method("SnapPlayerFinalStat", &PMControl::SnapPlayerFinalStat);
    type.Method("StageElevatorInfinity", &PMControl::StageElevatorInfinity);
    type.Method("GameStart", &PMControl::GameStart);
    type.Method("MatchAIStart", &PMControl::MatchAIStart);
    type.Method("StageIsPlayingFalse", &PMControl::StageIsPlayingFalse);
    type.Method("StageRetry", &PMControl::StageRetry);
    type.Method("GameEnd", &PMControl::GameEnd);
    type.Method("GameMusicStop", &PMControl::GameMusicStop);
    type.Method("RhythmBgmFadeIn", &PMControl::RhythmBgmFadeIn);
    type.Method("RhythmBgmFadeOut", &PMControl::RhythmBgmFadeOut);
    type.Method("CheckAndRemoveBoost", &PMControl::CheckAndRemoveBoost);
    type.Method("SaveUserData", &PMControl::SaveUserData);
    type.Method("TellSaveProblems", &PMControl::TellSaveProblems);
    type.Method("UpdatePlayerState", &PMControl::UpdatePlayerState);
    type.Method("CheckTrophyAndUnlockItem", &PMControl::CheckTrophyAndUnlockItem);
    type.Method("CheckAndResetLuckWheelCount", &PMControl::CheckAndResetLuckWheelCount);
    type.Method("CheckAndResetRandomBoxCount", &PMControl::CheckAndResetRandomBoxCount);
    type.Method("CheckReview", &PMControl::CheckReview);
    type.Method("CheckAndOpenTip", &PMControl::CheckAndOpenTip);
    type.Method("CheckAndOpenPowTip", &PMControl::CheckAndOpenPowTip);
    type.Method("CamSwitchToUI", &PMControl::CamSwitchToUI);
    type.Method("CamSwitchToGame", &PMControl::CamSwitchToGame);
    type.Method("EnableUIObjCamera", &PMControl::EnableUIObjCamera);
    type.Method("DisableUIObjCamera", &PMControl::DisableUIObjCamera);
    type.Method("EnterEquipShop", &PMControl::EnterEquipShop);
    type.Method("ExitEquipShop", &PMControl::ExitEquipShop);
    type.Method("UICamToPos", &PMControl::UICamToPos);
    type.Method("SetupForSpeedArea", &PMControl::SetupForSpeedArea);
    type.Method("SetupForSpeedStage", &PMControl::SetupForSpeedStage);
    type.Method("SetupForMatchArea", &PMControl::SetupForMatchArea);
    type.Method("SetupForMatchStage", &PMControl::SetupForMatchStage);
    type.Method("SetupForInfinityArea", &PMControl::SetupForInfinityArea);
    type.Method("SetupForRhythmArea", &PMControl::SetupForRhythmArea);
    type.Method("SetupForMyMusic", &PMControl::SetupForMyMusic);
    type.Method("RefeshRhythmStageObj", &PMControl::RefeshRhythmStageObj);
    type.Method("DisplaySpeedStageInfo", &PMControl::DisplaySpeedStageInfo);
    type.Method("DisplayMatchStageInfo", &PMControl::DisplayMatchStageInfo);
    type.Method("DisplayInfinityAreaInfo", &PMControl::DisplayInfinityAreaInfo);
    type.Method("DisplayOnlineMatchStageInfo", &PMControl::DisplayOnlineMatchStageInfo);
    type.Method("EnterOnlineMatchSelect", &PMControl::EnterOnlineMatchSelect);
    type.Method("ExitOnlineMatchSelect", &PMControl::ExitOnlineMatchSelect);
    type.Method("StartOnlineMatchConnecting", &PMControl::StartOnlineMatchConnecting);
    type.Method("EnableChaShowcase", &PMControl::EnableChaShowcase);
    type.Method("DisableChaShowcase", &PMControl::DisableChaShowcase);
}

void PMControl::OnCreated()
{
    ModelOnScene::OnCreated();
    PlayEvents::OnTipDue.Add(&CheckAndOpenTip);
}

int PMControl::MenuVarSubCategory()
{
    return GameState::Instance()->_menuVarSub._category.Value();
}

int PMControl::MenuVarSubEquipCategory()
{
    return GameState::Instance()->_menuVarSub._equipmentCategory.Value();
}

int PMControl::MenuVarSubMissionCategory()
{
    return GameState::Instance()->_menuVarSub._missionCategoy.Value();
}

int PMControl::MenuVarSubCreditCategory()
{
    return GameState::Instance()->_menuVarSub._creditCatrgoy.Value();
}

int PMControl::MenuVarSubRewardCategory()
{
    return GameState::Instance()->_menuVarSub._rewardCategoty.Value();
}

int PMControl::CategoryGift()
{
    return GameState::Instance()->_giftCategory.Value();
}

int PMControl::RecentSelectedGameType()
{
    return static_cast<int>(UserData::Instance()->_recentSelectedGameType);
}

void PMControl::SetGameTypeToRecentType()
{
    GameState& state = *GameState::Instance();
    state._useQuickGameTypeSelect = true;
    state._useQuickStageSelect = false;
    state._gameType = UserData::Instance()->_recentSelectedGameType;
}

void PMControl::SetGameType(GameType gameType)
{
    GameState::Instance()->_gameType = gameType;
}

void PMControl::ReturnToRecentGameType()
{
    GameState& state = *GameState::Instance();
    FsmEntity::SendEvent(EventAfterClimb(state));
    ParticleToPos::_enableParticleSound = true;
    state._useQuickStageSelect = false;
}

void PMControl::ReturnToNextArea()
{
    GameState& state = *GameState::Instance();
    state._useQuickStageSelect = false;
    if (state._gameType == GameType::Match)
        FsmEntity::SendEvent("RE_MATCH_AREA");
    else if (state._gameType == GameType::Speed)
        FsmEntity::SendEvent("RE_SPEED_AREA");
}

void PMControl::BackToMainOrSelectGame()
{
    FsmEntity::SendEvent(GameState::Instance()->_useQuickGameTypeSelect ? "RETURN" : "BACK");
}

} // namespace OrbPackage::Climbing
