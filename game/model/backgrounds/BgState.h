#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// What a climber needs to know of the place behind the wall.
class BgState final : public Singleton<BgState> {
public:
    static void Describe(Engine::TypeBuilder<BgState>& type);

    /// How far a climber at the goal rises to stand on the summit.
    float _bgTopHeight = 0;
};

} // namespace OrbPackage::Climbing
