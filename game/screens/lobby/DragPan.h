#pragma once

#include "engine/base/Math.h"

namespace OrbPackage::Climbing {

/// How fast a finger pans a lobby carousel along its path, in screen pixels a frame, positive
/// towards lower screen coordinates. The caller gives the coordinate along its path: y for the maps
/// of areas, which pan with a finger moved down, x for the songs, which pan with one moved left.
/// Only movement since the previous frame counts, so a finger that rests on the screen holds the
/// carousel still; a released one lets it coast to a stop. Both carousels follow this one rule.
class DragPan {
public:
    void Begin(float position)
    {
        _previous = position;
        _moved = 0;
    }
    void Drag(float position)
    {
        _moved += _previous - position;
        _previous = position;
    }
    /// The last movement still counts; from the next frame on there is none.
    void End() {}

    /// Smooths the frame's movement at `lerpSpeed` a second, and starts the next frame from rest.
    float Step(float deltaTime, float lerpSpeed)
    {
        _speed = Engine::Lerp(_speed, _moved, deltaTime * lerpSpeed);
        _moved = 0;
        return _speed;
    }
    /// Drops the pan's speed, as when the carousel snaps to a place of its own.
    void Stop()
    {
        _speed = 0;
        _moved = 0;
    }

private:
    float _previous = 0;
    float _moved = 0;
    float _speed = 0;
};

} // namespace OrbPackage::Climbing
