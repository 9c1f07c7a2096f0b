/*
 * Moves the medal lines up the wall with one linear tween each, kept in medalTween. Enabling puts
 * the lines at their origin, hidden; StartLine shows them and sends them off, PauseLine stops them
 * where they are, and RestartLine sends them on with the time that is left.
 */
#include "game/play/field/MedalLineControl.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void MedalLineControl::Describe(Engine::TypeBuilder<MedalLineControl>& type)
{
    type.Field("_aMedalLine", &MedalLineControl::_aMedalLine);
    type.Method("PauseLine", &MedalLineControl::PauseLine);
}

void MedalLineControl::StartLine()
{
    for (Engine::SceneObject* line : _aMedalLine)
        line->SetActive(true);
    RaiseLines(*GameState::Instance(), 0);
}

void MedalLineControl::RestartLine()
{
    const GameState& climb = *GameState::Instance();
    RaiseLines(climb, Engine::Clock::Time() - climb._startTime);
}

// Empties the list before killing, so no dead tween stays in it and a second call does nothing.
void MedalLineControl::PauseLine()
{
    for (const Engine::Tween& tween : std::exchange(medalTween, {}))
        tween.Kill();
}

void MedalLineControl::OnEnabled()
{
    // Running tweens must end first, or they would move the lines away from the origin again.
    PauseLine();
    for (Engine::SceneObject* line : _aMedalLine) {
        line->SetLocalPosition({});
        line->SetActive(false);
    }
}

void MedalLineControl::RaiseLines(const GameState& climb, float elapsedSeconds)
{
    Engine::Vec2 spread;
    const float goal = Owner().Get<IStageBuilder>()->GetHolderDist(spread).y * climb.GetGoalStep();

    PauseLine();
    for (std::size_t i = 0; i < _aMedalLine.size(); ++i) {
        // With a goal time of 30 and 12 seconds gone, the line has 18 left; after 40 seconds it
        // gets 0, not a negative duration.
        const float seconds = std::max(0.0f, climb._speedStage._goalTime.at(i) - elapsedSeconds);
        medalTween.push_back(
            Engine::Tweens::MoveLocal(_aMedalLine[i], Engine::Coordinate::Y, goal, seconds)
                .Eased(Engine::Ease::Linear));
    }
}

} // namespace OrbPackage::Climbing
