#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// Keeps its object level with the camera, for distant scenery and for what drifts in the air.
class CameraFollower final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraFollower>& type);

private:
    void OnLateFrame() override;

    bool _followsSideways = false;
};

} // namespace OrbPackage::Climbing
