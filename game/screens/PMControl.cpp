/*
 * Registers the names by which state machines call the game's verbs, and implements the verbs that
 * pick a branch or send the event that leads back to the lobby. Describe binds each name to a
 * function: a verb that works on the climb goes through WithState, which supplies the GameState,
 * and a stage step goes through StageStep. The branch verbs return a number from the climb's state
 * or the player record. The return verbs turn the game type and the two quick-select flags into an
 * event, so the verbs that set those fields must run before them. OnCreated ties model events to
 * the screens that answer them.
 */
#include "game/screens/PMControl.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/PathMove.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/display/MenuTip.h"
#include "game/screens/play/notices/Notice.h"

namespace OrbPackage::Climbing {

namespace {

/// Calls a verb with the climb's state, which the machines do not pass: the verbs that need it
/// are given it here.
template <auto Verb>
struct WithState;

// Splits a verb's signature into the state and the remaining parameters, so Call takes just what
// the machine passes: SetGameType(GameState&, GameType) becomes Call(GameType). State is deduced
// as GameState or const GameState, so verbs that change the climb and verbs that only read it both
// fit. A verb without parameters, such as SaveUserData, does not match, and as the general
// template has no body, wrapping one does not compile.
template <class Result, class State, class... Args, Result (*Verb)(State&, Args...)>
struct WithState<Verb> {
    // The state is looked up at each call and not at registration, so Describe can run before a
    // GameState exists. It is dereferenced without a test, so it must exist by the time a machine
    // calls the verb.
    static Result Call(Args... args) { return Verb(*GameState::Instance(), args...); }
};

// Makes a plain function out of a member function that is fixed at compile time. Each step gets a
// function of its own, whose address can be registered without binding an object.
template <void (GameState::*Step)()>
void StageStep()
{
    (GameState::Instance()->*Step)();
}

// Speed, Match, Rhythm and MyMusic each register Init, Ready, Go and End; Infinity registers the
// first three.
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

// The quick-select flag outweighs the mode. A MyMusic climb gives "RE_MY_MUSIC" with the flag
// clear but "NEXT" with it set; a Speed climb gives "NEXT" either way.
const char* EventAfterClimb(const GameState& state)
{
    if (state._useQuickStageSelect || !IsRhythmic(state._gameType))
        return "NEXT";
    return state._gameType == GameType::MyMusic ? "RE_MY_MUSIC" : "RE_RHYTHM_GAME";
}

} // namespace

// A verb is wrapped in WithState exactly when its first parameter is the climb's state, so adding
// or dropping that parameter means changing the verb's line here too. ButtonActRetry has no name
// here, because StageRetry hands it to a dialog as a callback.
void PMControl::Describe(Engine::TypeBuilder<PMControl>& type)
{
    DescribeStageSteps(type);
    type.Method("MenuVarSubCategory", &WithState<&PMControl::MenuVarSubCategory>::Call);
    type.Method("MenuVarSubEquipCategory", &WithState<&PMControl::MenuVarSubEquipCategory>::Call);
    type.Method("MenuVarSubMissionCategory",
                &WithState<&PMControl::MenuVarSubMissionCategory>::Call);
    type.Method("MenuVarSubCreditCategory", &WithState<&PMControl::MenuVarSubCreditCategory>::Call);
    type.Method("MenuVarSubRewardCategory", &WithState<&PMControl::MenuVarSubRewardCategory>::Call);
    type.Method("CategoryGift", &WithState<&PMControl::CategoryGift>::Call);
    type.Method("RecentSelectedGameType", &PMControl::RecentSelectedGameType);
    type.Method("SetGameTypeToRecentType", &WithState<&PMControl::SetGameTypeToRecentType>::Call);
    type.Method("SetGameType", &WithState<&PMControl::SetGameType>::Call);
    type.Method("ReturnToRecentGameType", &WithState<&PMControl::ReturnToRecentGameType>::Call);
    type.Method("ReturnToNextArea", &WithState<&PMControl::ReturnToNextArea>::Call);
    type.Method("BackToMainOrSelectGame", &WithState<&PMControl::BackToMainOrSelectGame>::Call);
    type.Method("GameStandby", &WithState<&PMControl::GameStandby>::Call);
    type.Method("GameReady", &WithState<&PMControl::GameReady>::Call);
    type.Method("SnapPlayerFinalStat", &WithState<&PMControl::SnapPlayerFinalStat>::Call);
    type.Method("StageElevatorInfinity", &WithState<&PMControl::StageElevatorInfinity>::Call);
    type.Method("GameStart", &WithState<&PMControl::GameStart>::Call);
    type.Method("MatchAIStart", &PMControl::MatchAIStart);
    type.Method("StageIsPlayingFalse", &WithState<&PMControl::StageIsPlayingFalse>::Call);
    type.Method("StageRetry", &WithState<&PMControl::StageRetry>::Call);
    type.Method("GameEnd", &WithState<&PMControl::GameEnd>::Call);
    type.Method("GameMusicStop", &PMControl::GameMusicStop);
    type.Method("RhythmBgmFadeIn", &PMControl::RhythmBgmFadeIn);
    type.Method("RhythmBgmFadeOut", &PMControl::RhythmBgmFadeOut);
    type.Method("CheckAndRemoveBoost", &WithState<&PMControl::CheckAndRemoveBoost>::Call);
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
    type.Method("EnterEquipShop", &WithState<&PMControl::EnterEquipShop>::Call);
    type.Method("ExitEquipShop", &WithState<&PMControl::ExitEquipShop>::Call);
    type.Method("UICamToPos", &WithState<&PMControl::UICamToPos>::Call);
    type.Method("SetupForSpeedArea", &PMControl::SetupForSpeedArea);
    type.Method("SetupForSpeedStage", &PMControl::SetupForSpeedStage);
    type.Method("SetupForMatchArea", &PMControl::SetupForMatchArea);
    type.Method("SetupForMatchStage", &PMControl::SetupForMatchStage);
    type.Method("SetupForInfinityArea", &PMControl::SetupForInfinityArea);
    type.Method("SetupForRhythmArea", &PMControl::SetupForRhythmArea);
    type.Method("SetupForMyMusic", &PMControl::SetupForMyMusic);
    type.Method("RefeshRhythmStageObj", &PMControl::RefeshRhythmStageObj);
    type.Method("DisplaySpeedStageInfo", &WithState<&PMControl::DisplaySpeedStageInfo>::Call);
    type.Method("DisplayMatchStageInfo", &WithState<&PMControl::DisplayMatchStageInfo>::Call);
    type.Method("DisplayInfinityAreaInfo", &WithState<&PMControl::DisplayInfinityAreaInfo>::Call);
    type.Method("DisplayOnlineMatchStageInfo",
                &WithState<&PMControl::DisplayOnlineMatchStageInfo>::Call);
    type.Method("EnterOnlineMatchSelect", &PMControl::EnterOnlineMatchSelect);
    type.Method("ExitOnlineMatchSelect", &PMControl::ExitOnlineMatchSelect);
    type.Method("StartOnlineMatchConnecting", &PMControl::StartOnlineMatchConnecting);
    type.Method("EnableChaShowcase", &PMControl::EnableChaShowcase);
    type.Method("DisableChaShowcase", &PMControl::DisableChaShowcase);
}

void PMControl::OnCreated()
{
    ModelOnScene::OnCreated();
    // The game's models come to life before the screens' at start-up, since their types are
    // registered first, and they last the whole run as this object does.
    GameState& climb = *GameState::Instance();
    // The same function serves the machines and this event, so a tip that the climb asks for
    // passes the same once-only check.
    climb._onTipDue.Add(&CheckAndOpenTip);
    climb._onRivalEliminated.Add(&MenuRetireMessage::Announce);
    Tools& tools = *Tools::Instance();
    tools.OnItemNotice.Add(&ShowItemNotice);
    tools.OnAreaNotice.Add(&ShowAreaNotice);
}

// The five MenuVarSub verbs and CategoryGift differ only in the field they read. The number
// reaches the machine as it is, so renumbering a category must be matched in the machine that
// branches on it.
int PMControl::MenuVarSubCategory(const GameState& state)
{
    return state._menuVarSub._category.Value();
}

int PMControl::MenuVarSubEquipCategory(const GameState& state)
{
    return state._menuVarSub._equipmentCategory.Value();
}

int PMControl::MenuVarSubMissionCategory(const GameState& state)
{
    return state._menuVarSub._missionCategoy.Value();
}

int PMControl::MenuVarSubCreditCategory(const GameState& state)
{
    return state._menuVarSub._creditCatrgoy.Value();
}

int PMControl::MenuVarSubRewardCategory(const GameState& state)
{
    return state._menuVarSub._rewardCategoty.Value();
}

int PMControl::CategoryGift(const GameState& state)
{
    return state._giftCategory.Value();
}

// The number is the enumerator's own value, so reordering GameType would change the branch taken.
// It comes from the player record and can differ from the climb's game type until
// SetGameTypeToRecentType copies it over.
int PMControl::RecentSelectedGameType()
{
    return static_cast<int>(UserData::Instance()->_recentSelectedGameType);
}

// Marks this as a quick start, which BackToMainOrSelectGame reads later. The stage flag is cleared
// as well, since a value left from before would make ReturnToRecentGameType answer "NEXT" after a
// song.
void PMControl::SetGameTypeToRecentType(GameState& state)
{
    state._useQuickGameTypeSelect = true;
    state._useQuickStageSelect = false;
    state._gameType = UserData::Instance()->_recentSelectedGameType;
}

// Leaves both quick-select flags alone, so BackToMainOrSelectGame still answers by the way the
// player came in.
void PMControl::SetGameType(GameState& state, GameType gameType)
{
    state._gameType = gameType;
}

void PMControl::ReturnToRecentGameType(GameState& state)
{
    // The event must be chosen before the flag is cleared below, because EventAfterClimb reads it.
    // The other order would turn "NEXT" into "RE_RHYTHM_GAME" after a quickly selected song.
    FsmEntity::SendEvent(EventAfterClimb(state));
    // This switch belongs to the class and not to one effect, so it is turned on for all of them,
    // whatever its value was.
    ParticleToPos::_enableParticleSound = true;
    state._useQuickStageSelect = false;
}

void PMControl::ReturnToNextArea(GameState& state)
{
    // Cleared in every mode, including those that send no event. OnlineMatch is one of these: it
    // is a game type apart from Match, so a machine gets no event from here after a duel.
    state._useQuickStageSelect = false;
    if (state._gameType == GameType::Match)
        FsmEntity::SendEvent("RE_MATCH_AREA");
    else if (state._gameType == GameType::Speed)
        FsmEntity::SendEvent("RE_SPEED_AREA");
}

// Only reads the flag, so a second call sends the same event.
void PMControl::BackToMainOrSelectGame(const GameState& state)
{
    FsmEntity::SendEvent(state._useQuickGameTypeSelect ? "RETURN" : "BACK");
}

} // namespace OrbPackage::Climbing
