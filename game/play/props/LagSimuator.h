#pragma once

#include "framework/core/util/Range.h"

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

} // namespace OrbPackage::Climbing
