/*
 * Plays the song of a climb, keeps its time and turns judged taps into score, power and mission
 * progress. The climber's control reads the time from here, judges a tap against it and reports
 * the result, which comes back through OnUpHolderEvent. Each update also opens due tips and ends
 * the climb when power is out. StartGame must run before the song counts as running.
 */
#include "game/play/rhythm/GameControlRhythm.h"
#include "game/model/economy/MissionExtension.h"

#include "engine/base/Assert.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Mission.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/backgrounds/RhythmBgControl.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PrefStandard.h"
#include "game/model/rhythm/SwingStageBuilder.h"

namespace OrbPackage::Climbing {
namespace {

constexpr float FadeSeconds = 2;

} // namespace

void GameControlRhythm::Describe(Engine::TypeBuilder<GameControlRhythm>& type)
{
    type.Field("_audioSource", &GameControlRhythm::_audioSource);
    type.Method("SongTime", &GameControlRhythm::SongTime);
}

void GameControlRhythm::OnCreated()
{
    _instance = this;
    musicSource = _audioSource;
}

void GameControlRhythm::Listen()
{
    ClimberRules::Listen();
    musicSource = _audioSource;
    _audioSource->SetClip(Game().CurrentSong()._musicClip);
    StopGame();
}

void GameControlRhythm::StartGame()
{
    _isStarted = true;
    // SongTime adds this, so a leftover from an earlier run would put the restarted song ahead of
    // its music.
    _secondsPastEnd = 0;
    _audioSource->Stop();
    _audioSource->Play();
    if (auto* background = Engine::FindComponent<RhythmBgControl>())
        background->StartSceneAnim();
}

void GameControlRhythm::StopGame()
{
    _isStarted = false;
    _audioSource->Stop();
}

void GameControlRhythm::FadeTo(float volume)
{
    // Two fades at once would both write the volume. The new one starts from the present volume,
    // so an interrupted fade does not jump.
    _volumeTween.Kill();
    _volumeTween = Engine::Tweens::Value(this, _audioSource->Volume(), volume, FadeSeconds,
                                         [this](float value) { _audioSource->SetVolume(value); });
}

float GameControlRhythm::SyncedSongTime() const
{
    return SongTime() + PrefStandard::Instance()->sync;
}

void GameControlRhythm::IsGamePaused(bool isPaused)
{
    ClimberRules::IsGamePaused(isPaused);
    // A song that is not started is left alone, so that closing a pause cannot set it playing.
    if (_isStarted)
        isPaused ? _audioSource->Pause() : _audioSource->Resume();
}

void GameControlRhythm::OnUpdate(float deltaTime, float, float, float)
{
    // This comes before the check below, so the time runs on past the clip even when the climb is
    // not underway.
    if (IsSongRunning() && _audioSource->HasEnded())
        _secondsPastEnd += deltaTime;
    if (!IsUnderway())
        return;

    GameState& game = Game();
    // At most one tip opens in a frame; a second one that is due waits for a later update.
    if (!OpenTipIfDue(1, game._rhythmTipTime1))
        OpenTipIfDue(2, game._rhythmTipTime2);
    if (IsExhausted())
        return GameOver();
    EndStunIfDue();
}

bool GameControlRhythm::OpenTipIfDue(int lane, float& tipTime) const
{
    // Zero or less means that no tip is waiting.
    if (tipTime <= 0 || SongTime() < tipTime)
        return false;
    // Clearing the caller's time keeps the tip from opening again, and ends the stretch before it
    // in which the climber ignores taps.
    tipTime = 0;
    const std::string tip = "tipRhythm" + std::to_string(lane);
    Game()._onTipActive.Raise(lane);
    Flag::Instance()->SetFlag(tip, 1);
    MenuManager::Instance()->OpenMenu(ObjectDictionary::GetObject<Engine::SceneObject>(tip));
    return true;
}

JudgeType GameControlRhythm::JudgeHit(float distance)
{
    // The limit itself still counts as Perfect. A distance outside the note's window is not caught
    // here; Beat has sorted those out as misses.
    return distance <= PrefClimb::Instance()->_perfectJudgeTimeRythm ? JudgeType::Perfect
                                                                     : JudgeType::Good;
}

void GameControlRhythm::OnUpHolderEvent(bool success, float duration)
{
    // For a miss the duration is a placeholder and not a distance, so it is not judged.
    const JudgeType judge = success ? JudgeHit(duration) : JudgeType::Miss;
    // Counting goes first, because Score and AdvanceMissions read the climber's combo and counts.
    CountJudgement(judge);
    CountFeverCombo(judge);
    Score(judge);
    Game()._onJudged.Raise(judge);
    // Before "CLEAR", whose answer saves the record.
    AdvanceMissions();

    GameState& game = Game();
    // The climber has already moved its step on when this event arrives. After the last of 40
    // entries the step is 39, which matches a goal step of 40. A miss on the last note clears the
    // stage too.
    if (Climber()._playerUpStep.Value() + 1 == game.GetGoalStep()) {
        game._stageIsClear = true;
        FsmEntity::SendEvent("CLEAR");
    }
}

void GameControlRhythm::Score(JudgeType judge) const
{
    const PrefClimb& balance = *PrefClimb::Instance();
    if (judge == JudgeType::Miss) {
        AddScore(PointsFor(judge));
        // The wall scales the cost: a penalty of 10 with a share of 0.5 takes 5, and a share of 0
        // takes nothing.
        AddPower(-balance._missPanaltyPower * SongWall().MissPenaltyShare());
    } else {
        AddRatedScore(PointsFor(judge), judge == JudgeType::Perfect
                                            ? balance.ComboMultiplier(Climber()._combo.Value())
                                            : 1);
        AddPower(balance._powIncreaseCorrect);
    }
}

const ISwingBuilder& GameControlRhythm::SongWall() const
{
    // The stage builder must also be an ISwingBuilder, or the assert below fails.
    const auto* wall = dynamic_cast<const ISwingBuilder*>(Game()._stageBuilder.Get());
    ENGINE_ASSERT(wall);
    return *wall;
}

void GameControlRhythm::AdvanceMissions() const
{
    // Missions receive the present combo and perfect count, not an increment.
    for (const int mission : {1, 5, 8})
        Mission::SetStep(MissionIds::Daily(mission), Climber()._combo.Value());
    for (const int mission : {2, 6})
        Mission::SetStep(MissionIds::Daily(mission), Climber()._judgePerfect.Value());
}

void GameControlRhythm::OnPlayerGetTrophy()
{
    GainTrophies(PrefClimb::Instance()->_trophyItemAdd);
}

void GameControlRhythm::OnPlayerGetShock()
{
    SufferShock();
    Stun();
    // Asked last, so the shock and the stun apply even to a climber who withstands it.
    if (!ResistShock())
        GameOver();
}

void GameControlRhythm::GameOver()
{
    // Exhaustion is tested in each update and a shock may arrive as well, so a climb that has
    // ended must not end twice.
    if (Game()._isGameEnd)
        return;
    Audio::PlayOneShot("banter");
    FsmEntity::SendEvent("GAMEOVER");
    // The climber answers this by letting go and falling.
    Climber().OnPlayerIsRetire.Raise();
    Say("down");
}

} // namespace OrbPackage::Climbing
