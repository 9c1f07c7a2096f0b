/*
 * Shows how far the player is through the current checkpoint period, in steps and in time, and
 * writes the height of the checkpoint reached.
 */
#include "game/screens/play/display/UIInfinityProgress.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {
namespace {

bool IsPeriodRunning()
{
    return GameState::Instance()->_infinityPeriodStartTime > 0;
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
    // The elapsed time stays 0 until the period starts, which holds the time marker at the start.
    // Both times have to come from the same clock.
    const float usedSeconds = IsPeriodRunning() ? currentTime - game._infinityPeriodStartTime : 0;
    Place(*_aTimeMarker, Engine::InverseLerp(0, game._infinityPeriodLimitTime, usedSeconds));
}

float UIInfinityProgress::FractionAt(int step) const
{
    if (!IsPeriodRunning())
        return 0;
    const int period = PrefClimb::Instance()->_infinityLimitPeriod;
    // The step that completes a period already belongs to the next one: with a period of 20, step
    // 18 gives 0.9, but step 19 gives (19 - 20) / 20 = -0.05, clamped to 0 by StepProgress.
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
    // With a period of 20, step 39 gives 1.95 and rounds to 2, so 40 steps show as 20m; plain
    // integer division would give 1.
    const int checkpoint = Engine::RoundToInt(step / static_cast<float>(period));
    _tHeight->SetText(Engine::Format("{0}m\n<size=60%>{1}</size>",
                                     checkpoint * period / StepsPerMetre,
                                     Localization::Get("pass")));
}

} // namespace OrbPackage::Climbing
