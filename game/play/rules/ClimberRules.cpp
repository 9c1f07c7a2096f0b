/*
 * Keeps score, power, combos, stuns and item gains for one climber, as a base for more specific
 * rules. Enabling subscribes to events of the game and the climber, and disabling undoes it.
 * ColumnRules adds what a climb from hold to hold needs: judging a step, advancing, draining
 * power, shocks and falls. The climber's own numbers live in PlayerState, while fever time, coins
 * and trophies live in the shared GameState.
 */
#include "game/play/rules/ClimberRules.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/wall/Holder.h"

namespace OrbPackage::Climbing {

namespace {

constexpr int PerfectPoints = 200;
constexpr int GoodPoints = 100;
constexpr int MissPoints = -100;
constexpr float FeverPowerGift = 0.1f;
/// In coin fever every hold has a coin, and each is worth this share of a normal one.
constexpr float CoinFeverShare = 0.25f;

void Increase(ObservableInt& count, int amount = 1)
{
    count.SetValue(count.Value() + amount);
}

int RoundUp(float value)
{
    return static_cast<int>(std::ceil(value));
}

/// Starts a counter's screen anew, also while it still shows the gain before.
void ShowCounter(std::string_view screen)
{
    MenuManager* menus = MenuManager::Instance();
    if (!menus)
        return;
    if (Menu* shown = menus->FindMenuFromPool(screen); shown && shown->Owner().IsActiveSelf())
        shown->Disable();
    menus->OpenMenu(screen);
}

} // namespace

void ClimberRules::DoOnEnable()
{
    _game = GameState::Instance();
    // Without a GameState nothing is subscribed, and DoOnDisable checks the same pointer so that
    // it undoes only what was done.
    if (_game)
        Listen();
}

void ClimberRules::DoOnDisable()
{
    if (_game)
        StopListening();
}

void ClimberRules::Listen()
{
    Game()._isPlaying.Add(this, &ClimberRules::IsPlaying);
    PauseGame::OnGamePause.Add(this, &ClimberRules::IsGamePaused);
    // A pause may have ended between two scenes, with no controller there to hear it.
    _isGamePaused = PauseGame::GetPauseDepth() > 0;

    PlayerState& climber = Climber();
    climber.OnUpHolderEvent.Add(this, &ClimberRules::OnUpHolderEvent);
    climber._isInMissDelay.Add(this, &ClimberRules::IsInMissDelay);
    climber.OnPlayerGetItem.Add(this, &ClimberRules::OnPlayerGetItem);
    climber.OnPlayerGetShock.Add(this, &ClimberRules::OnPlayerGetShock);
    _missDelayEndTime = 0;
}

// Each Add in Listen needs its RemoveAllOf here, or the event would go on calling this object
// after it is disabled.
void ClimberRules::StopListening()
{
    Game()._isPlaying.RemoveAllOf(this);
    PauseGame::OnGamePause.RemoveAllOf(this);

    PlayerState& climber = Climber();
    climber.OnUpHolderEvent.RemoveAllOf(this);
    climber._isInMissDelay.RemoveAllOf(this);
    climber.OnPlayerGetItem.RemoveAllOf(this);
    climber.OnPlayerGetShock.RemoveAllOf(this);
}

bool ClimberRules::IsFever() const
{
    return Game()._isFeverTime.Value();
}

// A start time of 0 means not running and never elapses. Started at 10 with 2 seconds to go, it
// turns true after 12, not at 12.
bool ClimberRules::HasElapsed(float startTime, float seconds)
{
    return startTime > 0 && Engine::Clock::Time() > startTime + seconds;
}

int ClimberRules::PointsFor(JudgeType judge)
{
    if (judge == JudgeType::Miss)
        return MissPoints;
    return judge == JudgeType::Perfect ? PerfectPoints : GoodPoints;
}

// Only a Perfect extends the combo; a Good ends it just as a Miss does. From 0, the run Perfect,
// Perfect, Good gives combos of 1, 2 and 0, and _maxCombo ends at 2 or more.
void ClimberRules::CountJudgement(JudgeType judge) const
{
    PlayerState& climber = Climber();
    if (judge == JudgeType::Perfect) {
        Increase(climber._judgePerfect);
        Increase(climber._combo);
    } else {
        Increase(judge == JudgeType::Good ? climber._judgeGood : climber._judgeMiss);
        climber._combo.SetValue(0);
    }
    if (climber._combo.Value() > climber._maxCombo.Value())
        climber._maxCombo.SetValue(climber._combo.Value());
}

void ClimberRules::CountFeverCombo(JudgeType judge) const
{
    Climber().SetFeverCombo(judge == JudgeType::Perfect ? Climber().FeverCombo() + 1 : 0);
}

void ClimberRules::BreakCombo() const
{
    Climber()._combo.SetValue(0);
    Climber().SetFeverCombo(0);
}

void ClimberRules::AddScore(int points) const
{
    // A miss takes points back, but never more than the climb has made.
    ObservableInt& score = Climber()._score;
    score.SetValue(std::max(0, score.Value() + points));
}

void ClimberRules::AddRatedScore(int points, float multiplier) const
{
    // Rounds up after multiplying: 100 points at a ratio of 1.1 and a multiplier of 1.25 make
    // 137.5, booked as 138.
    AddScore(RoundUp(Climber()._finalStat.ratioOfScore * static_cast<float>(points) * multiplier));
}

void ClimberRules::AddPower(float amount) const
{
    PlayerState& climber = Climber();
    // Power stays between 0 and the climber's strength: with strength 1, 0.95 plus 0.1 stops at 1,
    // and 0.05 minus 0.1 stops at 0.
    const float power = std::max(0.0f, climber._power.Value() + amount);
    climber._power.SetValue(std::min(power, climber._finalStat.strength));
}

// Unlike AddPower this has no floor, so power may drop below 0, and the next AddPower brings it
// back to at least 0.
void ClimberRules::LosePower(float amount) const
{
    Climber()._power.SetValue(Climber()._power.Value() - amount);
}

void ClimberRules::SufferShock() const
{
    BreakCombo();
    AddScore(MissPoints);
    Audio::PlayOneShot("banter");
}

bool ClimberRules::ResistShock() const
{
    if (Climber()._resistToShock.Value() <= 0)
        return false;
    Increase(Climber()._resistToShock, -1);
    return true;
}

void ClimberRules::IsInMissDelay(bool isStunned)
{
    // Only the start of a stun sets the end time. When EndStunIfDue sets the flag to false, the
    // call that comes back here changes nothing.
    if (isStunned)
        _missDelayEndTime = Engine::Clock::Time() + Game()._currentGameMissStunTime;
}

bool ClimberRules::EndStunIfDue()
{
    if (!HasElapsed(_missDelayEndTime, 0))
        return false;
    // Cleared so that the next call finds no stun to end. A stun of 1.5 seconds begun at 10 ends
    // with the first call after 11.5.
    _missDelayEndTime = 0;
    Climber()._isInMissDelay.SetValue(false);
    return true;
}

void ClimberRules::OnPlayerGetItem(FieldItemType type)
{
    switch (type) {
    case FieldItemType::Power:
        return OnPlayerGetPower();
    case FieldItemType::Fever:
        return OnPlayerGetFever();
    case FieldItemType::Coin:
        return OnPlayerGetCoin();
    case FieldItemType::Trophy:
        return OnPlayerGetTrophy();
    case FieldItemType::CheckPoint:
        return OnPlayerGetCheckPoint();
    case FieldItemType::None:
    case FieldItemType::RhythmGem:
    case FieldItemType::Gem:
        return;
    }
}

void ClimberRules::OnPlayerGetPower()
{
    AddPower(PrefClimb::Instance()->_powItemAdd);
}

void ClimberRules::OnPlayerGetFever()
{
    GameState& game = Game();
    _missDelayEndTime = 0;
    game._feverStartTime = Engine::Clock::Time();
    AddPower(FeverPowerGift);
    // Set after the start time, so that whatever reacts to the flag reads the start of the new
    // fever.
    game._isFeverTime.SetValue(true);
    ShowMessage("menuFeveStartMessage");
}

void ClimberRules::OnPlayerGetCoin()
{
    GameState& game = Game();
    const float share = game._isCoinFeverTime.Value() ? CoinFeverShare : 1;
    const auto worth = static_cast<float>(PrefClimb::Instance()->_coinItemAdd);
    // Rounding up keeps small gains alive: a coin worth 1 comes to 0.25 in coin fever at a ratio
    // of 1, and still pays 1.
    game._gainedCoin += RoundUp(Climber()._finalStat.ratioOfCoin * share * worth);
    ShowCounter("menuPlayerCoinState");
}

void ClimberRules::OnPlayerGetTrophy()
{
    GainRatedTrophies(PrefClimb::Instance()->_trophyItemAdd);
}

void ClimberRules::GainTrophies(int count) const
{
    Game()._gainedTrophy += count;
    ShowCounter("menuPlayerTrophyState");
}

void ClimberRules::GainRatedTrophies(int count) const
{
    GainTrophies(RoundUp(Climber()._finalStat.ratioOfTrophy * static_cast<float>(count)));
}

void ClimberRules::Say(std::string_view sound, float volume) const
{
    // The name gets F or M from the character, so "miss" plays "missF" or "missM". The climber
    // must have its character by then.
    Audio::PlayOneShot(std::string(sound) + (Climber()._character->_isFemale ? "F" : "M"), volume);
}

void ClimberRules::ShowMessage(std::string_view screen)
{
    if (MenuManager* menus = MenuManager::Instance())
        menus->OpenMenu(screen);
}

namespace {

constexpr float SparksBelowHead = 0.3f;

} // namespace

void ColumnRules::Listen()
{
    ClimberRules::Listen();
    Holder::OnHolderDisable.Add(this, &ColumnRules::OnHolderDisable);
}

void ColumnRules::StopListening()
{
    ClimberRules::StopListening();
    Holder::OnHolderDisable.RemoveAllOf(this);
}

JudgeType ColumnRules::Judge(bool success, float duration, float perfectSeconds)
{
    if (!success)
        return JudgeType::Miss;
    // The limit itself is no longer Perfect: with 0.5 seconds allowed, 0.49 is Perfect and 0.5 is
    // Good.
    return duration < perfectSeconds ? JudgeType::Perfect : JudgeType::Good;
}

void ColumnRules::SufferMiss(float voiceVolume) const
{
    AddScore(PointsFor(JudgeType::Miss));
    Stun();
    AddPower(-PrefClimb::Instance()->_missPanaltyPower);
    // Checked after the power is taken, so a climber whom this very miss exhausts makes no miss
    // sound.
    if (!IsExhausted())
        Say("miss", voiceVolume);
}

bool ColumnRules::Advance() const
{
    PlayerState& climber = Climber();
    climber._playerUpStep.SetValue(climber._playerUpStep.Value() + 1);
    climber._climbHeigh.SetValue(climber._climbHeigh.Value() + MetresPerStep);
    // The climb is complete one step short of the goal step: with a goal step of 20, reaching 19
    // returns true.
    return climber._playerUpStep.Value() >= Game().GetGoalStep() - 1;
}

// A fall blocks input and so stops the drain, as fever does. Scaling by deltaTime keeps the loss
// per second independent of the frame rate.
void ColumnRules::DrainPower(float deltaTime) const
{
    if (!Climber()._userInputIsBlocked && !IsFever())
        LosePower(PrefClimb::Instance()->_powDecreaseSpeed * deltaTime);
}

void ColumnRules::OnPlayerGetShock()
{
    if (Game()._isGameEnd)
        return;
    SufferShock();
    // Either way the shock has cost points and the combo. Resisting uses up one charge and leaves
    // a stun; otherwise power is lost and the climber falls.
    if (ResistShock())
        Stun();
    else
        LosePowerAndFall();
}

void ColumnRules::OnHolderDisable(Holder* holder)
{
    const PlayerState& climber = Climber();
    if (Game()._isGameEnd || climber._isRetired || climber._isFallState.Value())
        return;
    // The event is shared by all holds, so only the one in the climber's grip may cause a fall.
    if (!climber._playerControl || climber._playerControl->CurrentHolder() != holder)
        return;
    if (holder->_property.IndexOf(HolderEventType::ElecShock) >= 0)
        ShowElectricShock();
    LosePowerAndFall();
}

void ColumnRules::LosePowerAndFall()
{
    LosePower(PrefClimb::Instance()->_missPanaltyPower);
    PlayerToFall();
}

bool ColumnRules::StartFall() const
{
    PlayerState& climber = Climber();
    ENGINE_ASSERT(climber._playerControl);
    // If the avatar does not fall, no state changes and the caller decides what follows, such as a
    // stun or the end of the climb.
    if (!climber._playerControl->PlayerToFall())
        return false;
    climber._isFallState.SetValue(true);
    climber._userInputIsBlocked = true;
    return true;
}

void ColumnRules::ShowElectricShock() const
{
    const auto* sparks = ObjectDictionary::GetObject<Engine::SceneObject>("fElectric");
    if (!sparks)
        return;
    const IPlayerControl& avatar = *Climber()._playerControl;
    Engine::Instantiate(sparks, avatar.GetHeadTransform())
        ->SetLocalPosition({0, -SparksBelowHead, 0});
    Engine::Instantiate(sparks, avatar.CurrentHand() ? avatar.GetRighyHandTransform()
                                                     : avatar.GetLeftHandTransform());
}

namespace {

constexpr int LongestUnlamentedCombo = 5;

} // namespace

void ColumnRules::BookStep(JudgeType judge) const
{
    // Has to run before CountJudgement, which sets the combo back to 0. A combo of 5 ends in
    // silence, one of 6 is lamented.
    if (judge == JudgeType::Good)
        LamentLongCombo();
    CountJudgement(judge);
    // Before the score, since the step that starts a fever is the first to profit from it.
    CountFeverCombo(judge);

    if (judge == JudgeType::Miss) {
        SufferMiss();
        Audio::PlayOneShot("gasps");
    } else {
        AddRatedScore(PointsFor(judge) * (IsFever() ? FeverScoreFactor() : 1));
        AddPower(PrefClimb::Instance()->_powIncreaseCorrect * (IsFever() ? FeverPowerFactor() : 1));
    }
    // Raised last, so that listeners see the combo, score and power with this step booked.
    Game()._onJudged.Raise(judge);
}

void ColumnRules::LamentLongCombo() const
{
    if (Climber()._combo.Value() > LongestUnlamentedCombo)
        Say("cutCombo");
}

void ColumnRules::PlayerToFall()
{
    if (StartFall())
        Audio::PlayOneShot("banter");
    else
        GameOver();
}

void ColumnRules::Win() const
{
    Game()._stageIsClear = true;
    FsmEntity::SendEvent("CLEAR");
}

void ColumnRules::Lose() const
{
    Audio::PlayOneShot("banter");
    Say("down");
    FsmEntity::SendEvent("GAMEOVER");
}

} // namespace OrbPackage::Climbing
