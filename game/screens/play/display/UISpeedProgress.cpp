/*
 * Adds medal marks to the step bar. Enabling hides the marks, schedules their fade and fetches the
 * medal lines and the spacing of the holds. Each update then turns every line's height into a
 * fraction of the goal height and places its mark there, after the base class has done its own
 * update.
 */
#include "game/screens/play/display/UISpeedProgress.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/model/climb/GameState.h"
#include "game/play/field/MedalLineControl.h"

namespace OrbPackage::Climbing {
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
        // Hidden again at each enabling; the fade then runs from 5 to 5.5 seconds.
        mark->SetAlpha(0);
        Engine::Tweens::Fade(mark, 1, MarkFadeSeconds).Delayed(MarkDelaySeconds);
    }
    // Fetched lines are kept for later enablings. There must be at least as many lines as marks,
    // since OnUpdate looks them up with at(), which throws past the end.
    if (_aMedalLine.empty())
        _aMedalLine = MedalLineControl::Instance()->Lines();
    Engine::Vec2 spread;
    _holderDist = GameState::Instance()->_stageBuilder->GetHolderDist(spread);
}

void UISpeedProgress::OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                               float currentRealTime)
{
    StepProgress::OnUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
    // With holds 0.5 apart and a goal of 60 steps, the goal is 30 high, and a line at 15 puts its
    // mark halfway.
    const float goalHeight = _holderDist.y * GoalStep();
    for (std::size_t i = 0; i < _aMedalMark.size(); ++i)
        Place(_aMedalMark[i]->Owner(),
              Engine::InverseLerp(0, goalHeight, _aMedalLine.at(i)->Position().y));
}

float UISpeedProgress::FractionAt(int step) const
{
    // A step is counted from 0, so the one with index 49 completes a goal of 50, and -1 stands for
    // the start.
    return static_cast<float>(step + 1) / GoalStep();
}

} // namespace OrbPackage::Climbing
