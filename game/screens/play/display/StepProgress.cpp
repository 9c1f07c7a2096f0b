/*
 * Drives the progress bars of the climb modes. A change in the player's step makes StepProgress
 * ask the subclass's FractionAt for a new target, and each update moves the shown fraction part of
 * the way there before placing the marker. The Speed and Infinity bars run that base update first
 * and then place their own extra marks. UIVsProgress works apart from this base, reading the
 * climbers' steps from PlayerState::list on each update, while UIInfinityLimitMessage writes its
 * text when enabled or when UpdateUI is called.
 */
#include "game/screens/play/display/StepProgress.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/UiTweens.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/play/field/MedalLineControl.h"

namespace OrbPackage::Climbing {

void StepProgress::Describe(Engine::TypeBuilder<StepProgress>& type)
{
    type.Base<UpdatableMonobehaviour>();
    type.Field("_pStart", &StepProgress::_pStart);
    type.Field("_pGoal", &StepProgress::_pGoal);
    type.Field("_aMarker", &StepProgress::_aMarker);
}

void StepProgress::DoOnEnable()
{
    PlayerState::Main->_playerUpStep.Add(this, &StepProgress::OnPlayerUpStepChange);
    // Starting from zero makes a re-enabled bar begin at its start instead of where it last stood.
    _shown = _target = 0;
    Place(*_aMarker, 0);
}

void StepProgress::DoOnDisable()
{
    PlayerState::Main->_playerUpStep.RemoveAllOf(this);
}

void StepProgress::OnUpdate(float deltaTime, float, float, float)
{
    constexpr float CatchUpPerSecond = 20;
    // Closes a share of the remaining gap, so the marker slows as it nears the target: at 0.01 s a
    // frame the share is 0.2, and a gap of 0.5 shrinks to 0.4.
    _shown = Engine::Lerp(_shown, _target, deltaTime * CatchUpPerSecond);
    Place(*_aMarker, _shown);
}

void StepProgress::Place(Engine::SceneObject& mark, float fraction) const
{
    mark.SetPosition(Engine::Lerp(_pStart->Position(), _pGoal->Position(), fraction));
}

namespace {

/// The marks wait until the lines have drawn apart.
constexpr float MarkDelaySeconds = 5;
constexpr float MarkFadeSeconds = 0.5f;

float GoalStep()
{
    return static_cast<float>(GameState::Instance()->GetGoalStep());
}

} // namespace

void UISpeedProgress::Describe(Engine::TypeBuilder<UISpeedProgress>& type)
{
    type.Field("_aMedalMark", &UISpeedProgress::_aMedalMark);
    type.Field("_aMedalLine", &UISpeedProgress::_aMedalLine);
}

void UISpeedProgress::DoOnEnable()
{
    StepProgress::DoOnEnable();
    for (Engine::Group* mark : _aMedalMark) {
        mark->SetAlpha(0);
        Engine::Tweens::Fade(mark, 1, MarkFadeSeconds).Delayed(MarkDelaySeconds);
    }
    // Lines fetched here are kept for later enablings, since the list is then no longer empty.
    if (_aMedalLine.empty())
        _aMedalLine = MedalLineControl::Instance()->Lines();
    Engine::Vec2 spread;
    _holderDist = GameState::Instance()->_stageBuilder->GetHolderDist(spread);
}

void UISpeedProgress::OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                               float currentRealTime)
{
    StepProgress::OnUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
    const float goalHeight = _holderDist.y * GoalStep();
    // Worked out afresh on each update because the lines move. With a spacing of 2 and a goal of
    // 100 steps the goal height is 200, so a line at y 50 puts its mark at 0.25. Each mark needs a
    // line of the same index.
    for (std::size_t i = 0; i < _aMedalMark.size(); ++i)
        Place(_aMedalMark[i]->Owner(),
              Engine::InverseLerp(0, goalHeight, _aMedalLine.at(i)->Position().y));
}

float UISpeedProgress::FractionAt(int step) const
{
    // Steps count from zero here: with a goal of 100, step 49 gives 0.5 and step 99 fills the bar.
    // The goal must not be 0.
    return static_cast<float>(step + 1) / GoalStep();
}

namespace {

bool IsPeriodRunning(const GameState& game)
{
    return game._infinityPeriodStartTime > 0;
}

} // namespace

void UIInfinityProgress::Describe(Engine::TypeBuilder<UIInfinityProgress>& type)
{
    type.Field("_aTimeMarker", &UIInfinityProgress::_aTimeMarker);
}

void UIInfinityProgress::OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                                  float currentRealTime)
{
    StepProgress::OnUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
    const GameState& game = *GameState::Instance();
    const float usedSeconds =
        IsPeriodRunning(game) ? currentTime - game._infinityPeriodStartTime : 0;
    Place(*_aTimeMarker, Engine::InverseLerp(0, game._infinityPeriodLimitTime, usedSeconds));
}

float UIInfinityProgress::FractionAt(int step) const
{
    if (!IsPeriodRunning(*GameState::Instance()))
        return 0;
    const int period = PrefClimb::Instance()->_infinityLimitPeriod;
    // Adding one moves on to the next period a step early. With a period of 50, step 48 gives 48 /
    // 50 = 0.96, while step 49 gets a start of 50 and a fraction of -0.02, which the base clamps
    // to 0.
    const int periodStart = (step + 1) / period * period;
    return static_cast<float>(step - periodStart) / static_cast<float>(period);
}

void UIInfinityLimitMessage::Describe(Engine::TypeBuilder<UIInfinityLimitMessage>& type)
{
    type.Field("_tHeight", &UIInfinityLimitMessage::_tHeight);
}

void UIInfinityLimitMessage::UpdateUI()
{
    constexpr int StepsPerMetre = 2;
    const int period = PrefClimb::Instance()->_infinityLimitPeriod;
    const auto step = static_cast<float>(PlayerState::Main->_playerUpStep.Value());
    // Rounding to the nearest checkpoint lets a step just short of it count: step 99 with a period
    // of 50 gives 1.98, so 2, and the text reads 100 / 2 = 50m.
    const int checkpoint = Engine::RoundToInt(step / static_cast<float>(period));
    _tHeight->SetText(Engine::Format("{0}m\n<size=60%>{1}</size>",
                                     checkpoint * period / StepsPerMetre,
                                     Localization::Get("pass")));
}

void UIVsProgress::PlayerUI::Describe(Engine::TypeBuilder<PlayerUI>& type)
{
    type.Field("_anchor", &PlayerUI::_anchor);
    type.Field("_ui", &PlayerUI::_ui);
    type.Field("_retireMark", &PlayerUI::_retireMark);
}

void UIVsProgress::Describe(Engine::TypeBuilder<UIVsProgress>& type)
{
    type.Field("_playerUI", &UIVsProgress::_playerUI);
    type.Field("sliderPos", &UIVsProgress::_sliderPos);
    type.Field("_tPlace", &UIVsProgress::_tPlace);
    type.Field("_oLeading", &UIVsProgress::_oLeading);
}

void UIVsProgress::DoOnEnable()
{
    const GameState& game = *GameState::Instance();
    _goalStep = game.GetGoalStep();
    _playerNum = static_cast<std::size_t>(game._playerNumber);
    // Sized to the markers, not the climbers, so the bounds check by _playerUI.at(i) in OnUpdate
    // also covers _lerp[i].
    _lerp.assign(_playerUI.size(), 0);
    for (std::size_t i = 0; i < _playerUI.size(); ++i) {
        _playerUI[i]._retireMark->SetActive(false);
        _playerUI[i]._anchor->SetActive(i < _playerNum);
    }
}

void UIVsProgress::OnUpdate(float deltaTime, float, float, float)
{
    constexpr float CatchUpPerSecond = 11;
    for (std::size_t i = 0; i < _playerNum; ++i) {
        const PlayerState& climber = *PlayerState::list.at(i);
        const PlayerUI& marker = _playerUI.at(i);
        if (climber._playerControl && climber._playerControl->IsRetire())
            marker._retireMark->SetActive(true);

        const float target = Engine::InverseLerp(0, static_cast<float>(_goalStep),
                                                 static_cast<float>(climber._playerUpStep.Value()));
        _lerp[i] = Engine::Lerp(_lerp[i], target, deltaTime * CatchUpPerSecond);
        marker._ui->SetPosition(
            Engine::Lerp(_sliderPos.at(0)->Position(), _sliderPos.at(1)->Position(), _lerp[i]));
    }
    ShowPlace();
}

void UIVsProgress::ShowPlace() const
{
    int place = 1;
    for (std::size_t i = 1; i < _playerNum; ++i) {
        const PlayerState& rival = *PlayerState::list.at(i);
        // Equal steps do not cost a place, and retired rivals are passed over. With the player at
        // 30 and rivals at 30, 42 and a retired 55, only the 42 counts and the place is 2.
        if (!rival._isRetired &&
            rival._playerUpStep.Value() > PlayerState::Main->_playerUpStep.Value())
            ++place;
    }
    _tPlace->SetText(
        Engine::Format("{0}<size=55%>/{1}</size>", place, static_cast<int>(_playerNum)));
    _oLeading->SetActive(place == 1);
}

} // namespace OrbPackage::Climbing
