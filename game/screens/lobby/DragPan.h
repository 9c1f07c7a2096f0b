#pragma once

#include "engine/base/Math.h"

namespace OrbPackage::Climbing {

/// How fast a finger pans a lobby carousel along its path, in screen pixels a frame, downwards
/// positive. Only movement since the previous frame counts, so a finger that rests on the screen
/// holds the carousel still; a released one lets it coast to a stop.
class DragPan {
public:
    void Begin(Engine::Vec2 position)
    {
        _previous = position;
        _moved = 0;
    }
    void Drag(Engine::Vec2 position)
    {
        _moved += _previous.y - position.y;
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

private:
    Engine::Vec2 _previous{0};
    float _moved = 0;
    float _speed = 0;
};

} // namespace OrbPackage::Climbing
