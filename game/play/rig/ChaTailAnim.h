#pragma once

#include "engine/anim/SpringBone.h"
#include "engine/base/Curve.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// Wags a tail by a curve over engine time. It needs `onLateUpdate`.
class ChaTailAnim final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<ChaTailAnim>& type);

    void OnLateUpdate(float, float, float currentTime, float) override;

private:
    Engine::Handle<Engine::SpringBone> _sprintBone;
    /// The z of the bone's axis.
    Engine::Curve _curve;
};

} // namespace OrbPackage::Climbing
