/*
 * Passes hazard parts that touch a trigger volume on to a receiver, with a pause between reports
 * of the same part. The time of the last report lies on the part, so several detectors share one
 * pause.
 */
#include "game/model/obstacles/ObstacleDetect.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float ReportIntervalSeconds = 1;

} // namespace

void ObstacleDetect::Describe(Engine::TypeBuilder<ObstacleDetect>& type)
{
    type.Field("_detectReciver", &ObstacleDetect::_detectReciver);
}

IObstacleDetect* ObstacleDetect::DetectReciver() const
{
    return _detectReciver ? _detectReciver->Get<IObstacleDetect>() : nullptr;
}

void ObstacleDetect::Report(const Engine::Collider& other) const
{
    auto* part = other.Owner().Get<ObstacleComp>();
    const float now = Engine::Clock::Time();
    // Reported at 5, a part is reported again only after 6.
    if (!part || now <= part->_recentDetectTime + ReportIntervalSeconds)
        return;
    part->_recentDetectTime = now;
    if (IObstacleDetect* receiver = DetectReciver())
        receiver->Detect(part);
}

} // namespace OrbPackage::Climbing
