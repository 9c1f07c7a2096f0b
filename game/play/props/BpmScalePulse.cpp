/*
 * Sets the target's scale on each update from a curve read at the current time in beats. The tempo
 * is taken from GameState when the component is enabled, so a later change counts only after it is
 * enabled again.
 */
#include "game/play/props/BpmScalePulse.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void BpmScalePulse::Describe(Engine::TypeBuilder<BpmScalePulse>& type)
{
    type.Field("target", &BpmScalePulse::target);
    type.Field("initScale", &BpmScalePulse::initScale);
    type.Field("scale0", &BpmScalePulse::scale0);
    type.Field("scale1", &BpmScalePulse::scale1);
    type.Field("animCurve", &BpmScalePulse::animCurve);
    type.Field("timeScale", &BpmScalePulse::timeScale);
    type.Method("PresetCurve", &BpmScalePulse::PresetCurve);
}

void BpmScalePulse::DoOnEnable()
{
    if (!target)
        target = &Owner();
    // A tempo of 90 gives 1.5 beats a second; the cast keeps the half. Without a GameState the
    // authored timeScale stays.
    if (const GameState* game = GameState::Instance())
        timeScale =
            game->_currentRhythmBpm == 0 ? 1 : static_cast<float>(game->_currentRhythmBpm) / 60;
}

void BpmScalePulse::OnUpdate(float, float, float currentTime, float)
{
    // At 2 beats a second and time 3, the curve is read at 6.
    eval = Engine::Lerp(scale0, scale1, animCurve.Evaluate(timeScale * currentTime));
    target->SetLocalScale(eval * initScale);
}

void BpmScalePulse::SetInitScale()
{
    if (!target)
        target = &Owner();
    initScale = Owner().LocalScale();
}

void BpmScalePulse::SetInitScaleSelf()
{
    target = &Owner();
    SetInitScale();
}

void BpmScalePulse::PresetCurve(int type)
{
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

} // namespace OrbPackage::Climbing
