#pragma once

#include "framework/core/data/Model.h"
#include "game/model/GameType.h"
#include "game/model/obstacles/ObstacleControl.h"

#include <string>

namespace OrbPackage::Climbing {

class GameState;

/// The verbs through which the state machines in `content/Fsm` make the game act. They keep no
/// state and never wait. Some answer with an event to the current machine; a branch verb returns
/// the number that its state chooses an event by. A verb that works on the climb's state takes it
/// first: the machines do not pass it, so Describe hands it over.
///
/// Each mode's stage steps (StageInitSpeed, StageGoMatch, ...) are verbs too. They only forward to
/// the GameState operation of their name, and are listed in Describe.
class PMControl final : public ModelOnScene<PMControl> {
public:
    static void Describe(Engine::TypeBuilder<PMControl>& type);

    /// Raised after each paid continue.
    static inline OrbAction<>& OnGameRetry = ObstacleControl::OnGameRetry;

    // Branches and the way back to the lobby (PMControl.cpp).

    static int MenuVarSubCategory(const GameState& state);
    static int MenuVarSubEquipCategory(const GameState& state);
    static int MenuVarSubMissionCategory(const GameState& state);
    static int MenuVarSubCreditCategory(const GameState& state);
    static int MenuVarSubRewardCategory(const GameState& state);
    static int CategoryGift(const GameState& state);
    static int RecentSelectedGameType();
    static void SetGameTypeToRecentType(GameState& state);
    static void SetGameType(GameState& state, GameType gameType);
    /// Sends "RE_RHYTHM_GAME" or "RE_MY_MUSIC" after a song chosen from its list, else "NEXT".
    static void ReturnToRecentGameType(GameState& state);
    /// Sends "RE_SPEED_AREA" or "RE_MATCH_AREA", and nothing in the other modes.
    static void ReturnToNextArea(GameState& state);
    /// Sends "RETURN" after a quick start, else "BACK".
    static void BackToMainOrSelectGame(const GameState& state);

    // A climb (PMControlClimb.cpp).

    static void GameStandby(GameState& state);
    /// Also puts the climbers into the scene.
    static void GameReady(GameState& state);
    static void SnapPlayerFinalStat(const GameState& state);
    /// Gives the head start, if one was bought.
    static void StageElevatorInfinity(GameState& state);
    static void GameStart(GameState& state);
    static void MatchAIStart();
    static void StageIsPlayingFalse(GameState& state);
    /// Offers the climb's one continue. Ends in "RETRY" or "GAMEOVER".
    static void StageRetry(const GameState& state);
    /// Takes the continue's price and puts the climber back on the wall.
    static void ButtonActRetry();
    static void GameEnd(GameState& state);
    static void GameMusicStop();
    static void RhythmBgmFadeIn();
    static void RhythmBgmFadeOut();

    // The player record, and what is shown only once (PMControlRecord.cpp).

    /// Drops the carried boosts. They go back to the inventory unless the climb is running.
    static void CheckAndRemoveBoost(const GameState& state);
    static void SaveUserData();
    /// Tells the player what start-up found wrong with the saves.
    static void TellSaveProblems();
    /// Gives the player's climber the record's character and gloves.
    static void UpdatePlayerState();
    static void CheckTrophyAndUnlockItem();
    static void CheckAndResetLuckWheelCount();
    static void CheckAndResetRandomBoxCount();
    /// Asks for a rating, provided that the game has a store page.
    static void CheckReview();
    /// Opens the registry's tip "tip" + `tipName`.
    static void CheckAndOpenTip(const std::string& tipName);
    /// Explains a climb lost by exhaustion. Sends "NEXT" when the tip closes, or at once.
    static void CheckAndOpenPowTip();

    // Cameras and the equipment preview (PMControlCameras.cpp).

    static void CamSwitchToUI();
    static void CamSwitchToGame();
    static void EnableUIObjCamera();
    static void DisableUIObjCamera();
    static void EnterEquipShop(GameState& state);
    static void ExitEquipShop(GameState& state);
    /// Moves the menu camera to a place such as "chaCenter". An unknown name does nothing.
    static void UICamToPos(const GameState& state, const std::string& pos);

    // The lobby's maps and captions (PMControlLobby.cpp). A map that the scene lacks is skipped.

    static void SetupForSpeedArea();
    static void SetupForSpeedStage();
    static void SetupForMatchArea();
    static void SetupForMatchStage();
    static void SetupForInfinityArea();
    static void SetupForRhythmArea();
    /// Hides only the songs' map.
    static void SetupForMyMusic();
    /// After the song category changes.
    static void RefeshRhythmStageObj();
    /// Fill the lobby's caption with the chosen stage's goal and records.
    static void DisplaySpeedStageInfo(const GameState& state);
    static void DisplayMatchStageInfo(const GameState& state);
    /// Also ends an elevator that was bought for the previous climb.
    static void DisplayInfinityAreaInfo(GameState& state);
    /// Also makes the duel's recent area the current one.
    static void DisplayOnlineMatchStageInfo(GameState& state);
    /// Slide the rival's stand and the duel's place in beside the lobby, and out.
    static void EnterOnlineMatchSelect();
    static void ExitOnlineMatchSelect();
    /// The search for an opponent, which ends in "COMPLETE".
    static void StartOnlineMatchConnecting();
    /// Show and hide the player's character on its stand in the lobby.
    static void EnableChaShowcase();
    static void DisableChaShowcase();

private:
    void OnCreated() override;
};

} // namespace OrbPackage::Climbing
