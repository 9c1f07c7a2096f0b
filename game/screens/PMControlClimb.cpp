/*
 * Takes a climb from standby to its end and handles the continue offered after a fall or defeat.
 * GameState does most of the work, while these verbs add the characters, the rivals and the song.
 * StageRetry opens a dialog whose buttons lead to ButtonActRetry or to "GAMEOVER"; once the price
 * is paid, ResumeClimb restores the climb before "RETRY" is sent.
 */
#include "game/screens/PMControl.h"

#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderSearcher.h"
#include "game/model/wall/SnippetState.h"
#include "game/play/rhythm/GameControlRhythm.h"
#include "game/play/rig/ToolsCharacters.h"
#include "game/play/rivals/GameControlMatchRival.h"

namespace OrbPackage::Climbing {

namespace {

// Takes no parameters, so that the dialog's refusal and the credit shop can both use it as a
// callback.
void SendGameOver()
{
    FsmEntity::SendEvent("GAMEOVER");
}

// The old rivals go first, so that the new ones do not join them. Gloves and accessories come
// last, as they need a character to be put on.
void ReplaceRivals()
{
    ToolsCharacters::RemoveRivalCharOnScene();
    ToolsCharacters::PlaceRivalCharOnScene();
    ToolsCharacters::PlaceGloveOnRivalCha();
    ToolsCharacters::PlaceAccOnRivalCha();
}

void ResumeClimb()
{
    GameState& state = *GameState::Instance();
    PlayerState& player = *PlayerState::Main;
    state._infinityPeriodStartTime = 0;
    // StageRetry reads this flag and ends the climb if it is set, which limits a climb to one
    // continue.
    state._isRetryGame = true;
    // Cleared before the event, so that its listeners find the player back in the climb.
    player._isRetired = false;
    player.OnPlayerRetry.Raise();

    // The hold may be the very one that broke.
    if (Holder* held = player._playerControl->CurrentHolder())
        held->OnHolderReset.Raise();
    PMControl::OnGameRetry.Raise();
    RockFallControl::DestroyAll();
}

} // namespace

void PMControl::GameStandby(GameState& state)
{
    SnippetState::Instance()->Reset();
    state.Standby();
}

void PMControl::GameReady(GameState& state)
{
    state.GameReady();
    ToolsCharacters::ReplacePlayerChar();
    if (state._gameType == GameType::Match || state._gameType == GameType::OnlineMatch)
        ReplaceRivals();
}

void PMControl::SnapPlayerFinalStat(const GameState& state)
{
    // `at` throws when the index is past the end, so at least _playerNumber states must be listed
    // by now.
    for (int i = 0; i < state._playerNumber; ++i)
        PlayerState::list.at(i)->SnapEffectStructOfFinalStat();
}

void PMControl::StageElevatorInfinity(GameState& state)
{
    if (!state._isElevator)
        return;
    const PrefClimb& balance = *PrefClimb::Instance();
    PlayerState& player = *PlayerState::Main;
    state._headStartStep = balance._infinityElevatorStep;
    player._score.SetValue(balance._infinityElevatorScore);
    player._playerUpStep.SetValue(balance._infinityElevatorStep);
    // Height follows from the step count, so the two agree at the start of the climb.
    player._climbHeigh.SetValue(static_cast<float>(balance._infinityElevatorStep) * MetresPerStep);
    if (state._currentInfinityField)
        state._currentInfinityField->SetActive(false);
    // The head start is used up here, so a second call changes nothing.
    state._isElevator = false;
}

void PMControl::GameStart(GameState& state)
{
    state.GameStart();
}

void PMControl::MatchAIStart()
{
    // Starts the rivals that are in the scene now; one added later needs another call.
    for (GameControlMatchRival* rival : Engine::FindComponents<GameControlMatchRival>())
        rival->StartAI();
}

void PMControl::StageIsPlayingFalse(GameState& state)
{
    state._isPlaying.SetValue(false);
}

void PMControl::StageRetry(const GameState& state)
{
    if (state._isRetryGame) {
        SendGameOver();
        return;
    }
    const std::string price = PrefClimb::Instance()->_continueCost.ToString(false, true);
    // The dialog answers later through its callbacks, so this verb itself sends no event on this
    // path.
    ModalNormal::Show({.message = Localization::Get("continueGame"),
                       .yesCaption = Localization::Get("yes") + " " + price,
                       .noCaption = Localization::Get("no"),
                       .yesCallback = &ButtonActRetry,
                       .noCallback = &SendGameOver},
                      "modalContinue");
}

void PMControl::ButtonActRetry()
{
    const Costs price{PrefClimb::Instance()->_continueCost};
    // A successful call has already taken the price. Otherwise the climb is not resumed here, and
    // the shop is given SendGameOver as its callback.
    if (!Wallet::Instance()->ConsumeCredit(price)) {
        Wallet::Instance()->PopCreditShopModal({}, &SendGameOver, price);
        return;
    }
    GameCoreState::MarkChanged();
    // Resumes before the event goes out, so that the machine's next state finds the climber
    // restored.
    ResumeClimb();
    FsmEntity::SendEvent("RETRY");
}

void PMControl::GameEnd(GameState& state)
{
    if (state._gameType == GameType::MyMusic)
        state.GameEndMyMusic();
    else
        state.GameEnd();
}

void PMControl::GameMusicStop()
{
    // Without a GameControlRhythm, this verb and the two fades do nothing, so a machine can call
    // them in any mode.
    if (GameControlRhythm* song = GameControlRhythm::Instance())
        song->StopGame();
}

void PMControl::RhythmBgmFadeIn()
{
    if (GameControlRhythm* song = GameControlRhythm::Instance())
        song->FadeInMusic();
}

void PMControl::RhythmBgmFadeOut()
{
    if (GameControlRhythm* song = GameControlRhythm::Instance())
        song->FadeOutMusic();
}

} // namespace OrbPackage::Climbing
