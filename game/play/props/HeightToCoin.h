#pragma once

#include "framework/core/util/Range.h"

namespace OrbPackage::Climbing {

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
