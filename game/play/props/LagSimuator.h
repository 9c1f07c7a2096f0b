#pragma once

#include "engine/scene/Component.h"
#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage::Climbing {

/// Development aid: wastes a changing amount of time in every frame, on random draws.
class LagSimuator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LagSimuator>& type);

private:
    void OnEnabled() override { _changeTime = 0; }
    void OnFrame() override;

    /// Draws a frame.
    Range _randRange;
    /// Seconds for which one number of draws holds.
    float _randChangeInterval = 0;

    float _changeTime = 0;
    int _rand = 0;
};

/// Development aid: holds the game at a time scale, for watching it in slow motion.
class TimeScaleChange final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimeScaleChange>& type);

private:
    void OnFrame() override;

    float _timeScale = 1;
};

/// A designer's note of what a stretch of wall should pay. No rule reads it.
class HeightToCoin final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HeightToCoin>& type);

    void CheckCost() {}

private:
    Range _range;
    float _rewardPerMeter = 0;
};

} // namespace OrbPackage::Climbing
