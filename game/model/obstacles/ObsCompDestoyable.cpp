/*
 * Breaks an obstacle part together with the parts linked to it, and sets its movers going with the
 * time shift and speed from the event. Breaking spreads recursively through the links, and
 * `_isDestroyed` marks the parts already reached.
 */
#include "game/model/obstacles/ObsCompDestoyable.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/audio/Audio.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float LongestRandomShiftSeconds = 10;

} // namespace

void ObsCompDestoyable::Describe(Engine::TypeBuilder<ObsCompDestoyable>& type)
{
    type.Base<ObstacleComp>();
    type.Field("_destroyEffect", &ObsCompDestoyable::_destroyEffect);
    type.Field("_obsMove", &ObsCompDestoyable::_obsMove);
    type.Field("_destroyLink", &ObsCompDestoyable::_destroyLink);
    type.Field("_destroySound", &ObsCompDestoyable::_destroySound).Names("sound");
}

void ObsCompDestoyable::Init(const HolderEvent& e)
{
    ObstacleComp::Init(e);
    for (UpdatableMonobehaviour* mover : _obsMove) {
        // `AnyValue` draws a separate shift for each mover, while any other value is shared by all
        // of them.
        mover->ShiftStartTime(e._arg1 == HolderEvent::AnyValue
                                  ? FloatExtension::PickRand(LongestRandomShiftSeconds)
                                  : e._arg1);
        mover->ChangeSpeed(e._arg2);
    }
}

void ObsCompDestoyable::DestroyObstable()
{
    if (_destroyEffect)
        Engine::Instantiate(_destroyEffect, Owner().Position(), Owner().Rotation());
    // Set before the links are followed; two parts linked to each other would otherwise call back
    // and forth without end.
    _isDestroyed = true;
    for (ObsCompDestoyable* linked : _destroyLink)
        if (linked && !linked->_isDestroyed)
            linked->DestroyObstable();
    // Played before the owner is destroyed, as the sound needs its position.
    Audio::PlayOneShotSpawning(_destroySound, Owner().Position());
    Owner().Destroy();
}

} // namespace OrbPackage::Climbing
