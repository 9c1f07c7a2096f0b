#pragma once

#include "engine/base/Math.h"
#include "game/model/areas/AreaRhythm.h"

namespace OrbPackage::Climbing {

/// A builder whose holds lie on a SwingPath.
class ISwingBuilder {
public:
    virtual float HandDist() const = 0;

protected:
    virtual ~ISwingBuilder() = default;
};

/// Where the holds of a song lie. The climber swings about each hold to the next, one way and then
/// the other, by an angle that grows with the beats between the two notes. Angles are degrees.
class SwingPath {
public:
    SwingPath() = default;
    /// `startTime` is the time of the rest that opens the notes.
    SwingPath(const RhythmStage& stage, float handDist, float startTime);

    /// Swings on to the note at that time, and gives the direction from the last hold to its own.
    float SwingTo(float noteTime);
    /// Of the last hold; the path starts at the origin.
    Engine::Vec2 Position() const { return _lastBeatPos; }
    float CalcAngle(float deltaTime) const { return _bpmAngleDist * (_bpm * deltaTime / 60); }

private:
    float _bpm = 0;
    /// Degrees in a beat.
    float _bpmAngleDist = 0;
    float _handDist = 0;

    Engine::Vec2 _lastBeatPos;
    /// From the last hold back to the one before.
    float _lastBeatAngle = 0;
    float _lastTime = 0;
    /// True when the next swing is clockwise.
    bool _spinDir = false;
};

} // namespace OrbPackage::Climbing
