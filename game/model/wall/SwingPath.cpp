/*
 * Turns note times into hold positions; each swing starts from the state that the last one left,
 * so notes must come in order.
 */
#include "game/model/wall/SwingPath.h"

#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage::Climbing {

SwingPath::SwingPath(const RhythmStage& stage, float handDist, float startTime)
    : _bpm(stage._bpm),
      _bpmAngleDist(stage._beatAngle),
      _handDist(handDist),
      _lastBeatAngle(stage._startBeatAngle),
      _lastTime(startTime)
{}

float SwingPath::SwingTo(float noteTime)
{
    const float way = _spinDir ? -1.0f : 1.0f;
    const float direction = _lastBeatAngle + way * CalcAngle(noteTime - _lastTime);
    _lastBeatPos += FloatExtension::Deg2Vector2(direction) * _handDist;
    // From an angle of 0, a swing of 90 goes towards 90 and stores 270, the way back; an equal
    // swing then goes towards 180.
    _lastBeatAngle = direction + way * 180;
    _lastTime = noteTime;
    _spinDir = !_spinDir;
    return direction;
}

} // namespace OrbPackage::Climbing
