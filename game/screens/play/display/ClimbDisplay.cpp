/*
 * Shows a running climb by listening to values of the player and the game. Enabling leads to
 * Attach, which resets the display and subscribes; from then on each change redraws its own part,
 * while the clock is polled every frame in OnUpdate. The base class does the shared work and asks
 * the mode's class how to write the score, where the strength mark belongs and when the clock
 * began. Overrides of Attach and Detach call the base first. The smaller fever and judgement
 * components likewise subscribe when enabled and unsubscribe when disabled.
 */
#include "game/screens/play/display/ClimbDisplay.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/PrefStandard.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void ClimbDisplay::Describe(Engine::TypeBuilder<ClimbDisplay>& type)
{
    type.Base<UpdatableMonobehaviour>();
    type.Field("_tScore", &ClimbDisplay::_tScore);
    type.Field("_oCombo", &ClimbDisplay::_oCombo);
    type.Field("_tCombo", &ClimbDisplay::_tCombo);
    type.Field("_theigh", &ClimbDisplay::_theigh);
    type.Field("_tTime", &ClimbDisplay::_tTime);
    type.Field("_tTimeMilli", &ClimbDisplay::_tTimeMilli);
    type.Field("_iPow", &ClimbDisplay::_iPow);
    type.Field("_iPow2", &ClimbDisplay::_iPow2);
    type.Field("_gaugeMax", &ClimbDisplay::_gaugeMax);
    type.Field("_gaugeUISize", &ClimbDisplay::_gaugeUISize);
    type.Field("_gaugeColor", &ClimbDisplay::_gaugeColor);
    type.Field("_stateTab", &ClimbDisplay::_stateTab);
}

void ClimbDisplay::DoOnEnable()
{
    if (GameState* game = GameState::Instance())
        Attach(*game);
}

void ClimbDisplay::DoOnDisable()
{
    if (GameState* game = GameState::Instance())
        Detach(*game);
}

void ClimbDisplay::Attach(GameState& game)
{
    _hasStarted = false;
    // No shown time equals -1, so the ShowTime(0) below writes both labels even if they were at
    // zero before.
    _shownWhole = -1;
    _shownHundredths = -1;
    ShowTime(0);
    // Must come before the power is drawn, because UpdatePow compares its layer with the one
    // chosen here.
    PlaceMaximumMark();

    PlayerState& player = *PlayerState::Main;
    player._score.Add(this, &ClimbDisplay::UpdateScore);
    player._combo.Add(this, &ClimbDisplay::UpdateCombo);
    player._climbHeigh.Add(this, &ClimbDisplay::UpdateHeigh);
    player._power.Add(this, &ClimbDisplay::UpdatePow);
    game._isFeverTime.Add(this, &ClimbDisplay::IsFeverChange);
    // The power is filled only when the count has ended.
    if (!game._isPlaying.Value())
        UpdatePow(player._finalStat.strength);
}

// Mirrors Attach: a value subscribed to there must be released here, or it would keep calling a
// disabled display.
void ClimbDisplay::Detach(GameState& game)
{
    PlayerState& player = *PlayerState::Main;
    player._score.RemoveAllOf(this);
    player._combo.RemoveAllOf(this);
    player._climbHeigh.RemoveAllOf(this);
    player._power.RemoveAllOf(this);
    game._isFeverTime.RemoveAllOf(this);
}

void ClimbDisplay::OnUpdate(float, float, float currentTime, float)
{
    // During the count, the start time is not this climb's yet.
    const GameState& game = *GameState::Instance();
    // Once play has been seen, this stays true until the next Attach, so the clock does not depend
    // on _isPlaying staying set.
    _hasStarted = _hasStarted || game._isPlaying.Value();
    // A start time later than the current time gives 0 instead of a negative clock.
    if (_hasStarted)
        ShowTime(std::max(currentTime - ClockStartTime(game, currentTime), 0.0f));
}

float ClimbDisplay::ClockStartTime(const GameState& game, float)
{
    return game._startTime;
}

// The first of the pair is for the main button. Hand side 0 gives (left, right), any other value
// (right, left).
std::pair<Engine::SceneObject*, Engine::SceneObject*>
ClimbDisplay::SidesOf(Engine::SceneObject* left, Engine::SceneObject* right)
{
    return PrefStandard::Instance()->handSide == 0 ? std::pair(left, right)
                                                   : std::pair(right, left);
}

// Splits the strength into a layer and a height within it. Strength 3.25 gives layer 3 and, with a
// gauge of 377, y = (0.25 - 0.5) * 377 = -94.25, measured from the gauge's middle. Strength 3
// would put the mark at the very bottom of layer 3, which full power never begins to fill, so it
// goes to the top of layer 2 instead, at y = 188.5.
void ClimbDisplay::PlaceMaximumMark()
{
    const float strength = PlayerState::Main->_finalStat.strength;
    _gaugeMaxDisplayTime = static_cast<int>(strength);
    float fraction = strength - static_cast<float>(_gaugeMaxDisplayTime);
    if (IsWholeStrength(fraction)) {
        --_gaugeMaxDisplayTime;
        fraction = 1;
    }
    _gaugeMax->SetLocalPosition({0, (fraction - 0.5f) * _gaugeUISize, 0});
}

void ClimbDisplay::UpdateCombo(int combo)
{
    // Reactivating restarts its animation.
    _oCombo->SetActive(false);
    _oCombo->SetActive(combo > 0);
    _tCombo->SetText(Engine::ToText(combo));
}

void ClimbDisplay::UpdateHeigh(float heigh)
{
    _theigh->SetText(HeightText(heigh));
}

void ClimbDisplay::UpdatePow(float pow)
{
    // Without both images nothing is drawn, and the mark is left as it is too.
    if (!_iPow || !_iPow2)
        return;
    // Converting a negative float to an unsigned type is undefined, so the power is raised to 0
    // first.
    pow = std::max(pow, 0.0f);
    const auto layer = static_cast<std::size_t>(pow);
    // The list must hold at least one colour. With 4 colours, power 2.3 shows colour 2 in full and
    // colour 3 filled to 0.3; from power 3 on, both images use colour 3, as there is no further
    // one.
    const std::size_t lastColor = _gaugeColor.size() - 1;
    _iPow->SetTint(_gaugeColor.at(std::min(layer, lastColor)));
    _iPow2->SetTint(_gaugeColor.at(std::min(layer + 1, lastColor)));
    _iPow2->SetFillAmount(pow - static_cast<float>(layer));
    _gaugeMax->SetActive(MarkLayerAt(pow) == _gaugeMaxDisplayTime);
}

void ClimbDisplay::ShowTime(float seconds)
{
    constexpr float MostHundredths = 99;
    const float whole = std::trunc(seconds);
    // 65.25 seconds splits into 65 and 25. A remainder such as 99.7 is cut to 99, so that it
    // cannot round up to a third digit.
    const float hundredths = std::min((seconds - whole) * 100, MostHundredths);
    // Each frame would otherwise build both texts again, mostly to the same.
    if (const int shownWhole = static_cast<int>(whole);
        std::exchange(_shownWhole, shownWhole) != shownWhole)
        _tTime->SetText(Engine::ToText(shownWhole));
    // Compared apart from the seconds, whose label needs new text only once a second.
    if (std::exchange(_shownHundredths, hundredths) != hundredths)
        _tTimeMilli->SetText(Engine::Format(".{0:00}", hundredths));
}

void UIGameState::Describe(Engine::TypeBuilder<UIGameState>& type)
{
    type.Field("_tOnlineMatchTotalEarnCoin", &UIGameState::_tOnlineMatchTotalEarnCoin);
    type.Field("_iFeverCombo", &UIGameState::_iFeverCombo);
    type.Field("_feverComboMaxStep", &UIGameState::_feverComboMaxStep);
    type.Field("_aBtnLeft", &UIGameState::_aBtnLeft);
    type.Field("_aBtnRight", &UIGameState::_aBtnRight);
    type.Field("_oBtnClimb", &UIGameState::_oBtnClimb);
    type.Field("_oBtnSwitch", &UIGameState::_oBtnSwitch);
    type.Field("_oSwitchSocket", &UIGameState::_oSwitchSocket);
}

void UIGameState::Attach(GameState& game)
{
    ClimbDisplay::Attach(game);
    PlaceButtons();
    // Above height 0 the button shows at once; otherwise it waits for the event subscribed to
    // next.
    _oBtnSwitch->SetActive(PlayerState::Main->_climbHeigh.Value() > 0);
    game._onFirstSwitchHolderAppear.Add(this, &UIGameState::OnFirstSwitchHolderAppear);

    // Set before subscribing, since UpdateFeverCombo divides by it and draws nothing while it is
    // 0. The step must be a valid index, or at() throws.
    _fullFeverCombo = PrefClimb::Instance()->_feverModeReqStep.at(_feverComboMaxStep);
    PlayerState::Main->_feverCombo.Add(this, &UIGameState::UpdateFeverCombo);

    // The label is optional, and its total is written once here, not followed afterwards.
    if (_tOnlineMatchTotalEarnCoin)
        _tOnlineMatchTotalEarnCoin->SetText(
            Engine::Format("<size=70%><sprite name=pC></size>{0:n0}",
                           UserData::Instance()->_totalOnlineMatchEarnedCoin));
}

void UIGameState::Detach(GameState& game)
{
    ClimbDisplay::Detach(game);
    game._onFirstSwitchHolderAppear.RemoveAllOf(this);
    PlayerState::Main->_feverCombo.RemoveAllOf(this);
}

void UIGameState::OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                           float currentRealTime)
{
    // Skipping the base update at the end of the game freezes the clock at the last time shown.
    if (!GameState::Instance()->_isGameEnd)
        ClimbDisplay::OnUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
}

void UIGameState::PlaceButtons()
{
    const auto [climbPlace, switchPlace] = SidesOf(_aBtnLeft, _aBtnRight);
    // Local positions are copied, so the buttons and their places need parents with the same
    // frame.
    _oBtnClimb->SetLocalPosition(climbPlace->LocalPosition());
    _oBtnSwitch->SetLocalPosition(switchPlace->LocalPosition());
    if (_oSwitchSocket)
        _oSwitchSocket->SetLocalPosition(switchPlace->LocalPosition());
}

void UIGameState::UpdateScore(int score)
{
    _tScore->SetText(Engine::Format("{0:n0}<size=50%>{1}</size>", score, Localization::Get("pts")));
}

void UIGameState::UpdateFeverCombo(int combo)
{
    // A combo of 5 out of 20 fills a quarter. The test for 0 also guards the division.
    if (_iFeverCombo && _fullFeverCombo > 0)
        _iFeverCombo->SetFillAmount(static_cast<float>(combo) /
                                    static_cast<float>(_fullFeverCombo));
}

void UIRhythmGameState::Describe(Engine::TypeBuilder<UIRhythmGameState>& type)
{
    type.Field("_aScoreMulty", &UIRhythmGameState::_aScoreMulty);
    type.Field("_tScoreMulty", &UIRhythmGameState::_tScoreMulty);
    type.Field("_aLeft", &UIRhythmGameState::_aLeft);
    type.Field("_aRight", &UIRhythmGameState::_aRight);
    type.Field("_aBtnClimb", &UIRhythmGameState::_aBtnClimb);
    type.Field("_aBtnAction", &UIRhythmGameState::_aBtnAction);
    type.Field("_btnRhythm1", &UIRhythmGameState::_btnRhythm1);
    type.Field("_btnRhythm2", &UIRhythmGameState::_btnRhythm2);
}

void UIRhythmGameState::Attach(GameState& game)
{
    ClimbDisplay::Attach(game);
    // Forgets the beat of an earlier climb, so that the clock waits for a new one.
    _firstBeatTime = 0;
    const auto [climbPlace, actionPlace] = SidesOf(_aLeft, _aRight);
    _aBtnClimb->SetPosition(climbPlace->Position());
    _aBtnAction->SetPosition(actionPlace->Position());

    // A tip time of 0 leaves the lane open from the start. Any other value locks it until
    // OnTipActive brings its number.
    _btnRhythm1->SetInteractable(game._rhythmTipTime1 == 0);
    _btnRhythm2->SetInteractable(game._rhythmTipTime2 == 0);
    game._onTipActive.Add(this, &UIRhythmGameState::OnTipActive);
}

void UIRhythmGameState::Detach(GameState& game)
{
    ClimbDisplay::Detach(game);
    game._onTipActive.RemoveAllOf(this);
}

void UIRhythmGameState::UpdateScore(int score)
{
    _tScore->SetText(
        Engine::Format("{0:n0}<size=70%> {1}</size>", score, Localization::Get("pts")));
}

void UIRhythmGameState::UpdateCombo(int combo)
{
    ClimbDisplay::UpdateCombo(combo);
    const float multiplier = PrefClimb::Instance()->ComboMultiplier(combo);
    // At a multiplier of 1 or less the badge is hidden and its old text is left in place, unseen.
    _aScoreMulty->SetActive(multiplier > 1);
    if (multiplier > 1)
        _tScoreMulty->SetText(Engine::Format("Score X {0:0}", multiplier));
}

// Takes a fraction below about 0.0005 as none, so that a strength of 3.0004, off by a small float
// error, is marked at the top of layer 2 like an exact 3.
bool UIRhythmGameState::IsWholeStrength(float fraction) const
{
    return Engine::RoundToInt(fraction * 1000) == 0;
}

// A whole power still belongs to the layer it has just filled: 3.0 gives 2, and 3.2 gives 3. A
// climber of strength 3, marked at the top of layer 2, therefore sees the mark at full power.
int UIRhythmGameState::MarkLayerAt(float pow) const
{
    return Engine::CeilToInt(pow) - 1;
}

// Until the avatar has a current play, this returns the present time, so the clock stays at 0. The
// first frame with one is remembered: if that is at 12.5, the clock reads 2.5 at 15, even if there
// is no current play by then.
float UIRhythmGameState::ClockStartTime(const GameState&, float now)
{
    const IPlayerControl* avatar = PlayerState::Main->_playerControl;
    if (_firstBeatTime == 0 && avatar && avatar->CurrentPlay())
        _firstBeatTime = now;
    return _firstBeatTime == 0 ? now : _firstBeatTime;
}

void UIRhythmGameState::OnTipActive(int tipNum)
{
    if (tipNum == 1)
        _btnRhythm1->SetInteractable(true);
    else if (tipNum == 2)
        _btnRhythm2->SetInteractable(true);
}

void UIRhythmBtnEnable::Describe(Engine::TypeBuilder<UIRhythmBtnEnable>& type)
{
    type.Field("_effect", &UIRhythmBtnEnable::_effect);
    type.Field("_canvasGroup", &UIRhythmBtnEnable::_canvasGroup);
    type.Field("_key", &UIRhythmBtnEnable::_key);
}

void UIRhythmBtnEnable::SetInteractable(bool interactable)
{
    // A locked button still reads as a button, only quieter, so that the player knows where it is.
    constexpr float LockedAlpha = 0.7f;
    _effect->SetActive(interactable);
    _canvasGroup->SetInteractable(interactable);
    _canvasGroup->SetBlocksPointers(interactable);
    _canvasGroup->SetAlpha(interactable ? 1 : LockedAlpha);
    // Switched together with the group, so that the key and the button are locked and unlocked as
    // one.
    _key->SetEnabled(interactable);
}

void UIFeverCombo::Describe(Engine::TypeBuilder<UIFeverCombo>& type)
{
    type.Field("_gauge", &UIFeverCombo::_gauge);
    type.Field("_maxFeverStep", &UIFeverCombo::_maxFeverStep);
}

void UIFeverCombo::OnEnabled()
{
    if (!PlayerState::Main)
        return;
    // Read before subscribing, as the handler measures each combo against it.
    _maxFeverCombo = static_cast<float>(PrefClimb::Instance()->_feverModeReqStep.at(_maxFeverStep));
    PlayerState::Main->_feverCombo.Add(this, &UIFeverCombo::OnFeverComboChange);
}

void UIFeverCombo::OnDisabled()
{
    if (PlayerState::Main)
        PlayerState::Main->_feverCombo.RemoveAllOf(this);
}

void UIFeverCombo::OnFeverComboChange(int combo)
{
    // Every gauge gets the same share: with a limit of 20, a combo of 5 fills each to 0.25.
    for (Engine::Image* gauge : _gauge)
        gauge->SetFillAmount(Engine::InverseLerp(0, _maxFeverCombo, static_cast<float>(combo)));
}

namespace {

// Animator states, indexed by the judgement's value. The order must match both JudgeType and the
// sprites in _judge.
constexpr const char* States[] = {"msg-miss", "msg-good", "msg-perfect"};

} // namespace

void UIJudgeMessge::Describe(Engine::TypeBuilder<UIJudgeMessge>& type)
{
    type.Field("_judge", &UIJudgeMessge::_judge);
    type.Field("_aJudge", &UIJudgeMessge::_aJudge);
    type.Field("_iJudge", &UIJudgeMessge::_iJudge);
    type.Method("Judge", &UIJudgeMessge::Judge);
}

void UIJudgeMessge::OnEnabled()
{
    _instance = this;
    _aJudge->Owner().SetActive(true);
    GameState::Instance()->_onJudged.Add(this, &UIJudgeMessge::Judge);
}

void UIJudgeMessge::OnDisabled()
{
    _instance = nullptr;
    GameState::Instance()->_onJudged.RemoveAllOf(this);
}

void UIJudgeMessge::Judge(JudgeType judge)
{
    // A value outside the table plays nothing and keeps the last sprite. A negative one becomes a
    // huge unsigned index and fails the same test.
    if (const auto index = static_cast<std::size_t>(judge); index < std::size(States)) {
        _iJudge->SetSprite(_judge.at(index));
        _aJudge->Play(States[index]);
    }
    // Comes after the sprite is set, so that the image takes the size of the new one.
    _iJudge->SetNativeSize();
}

} // namespace OrbPackage::Climbing
