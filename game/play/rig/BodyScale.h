#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// Changes a character's proportions by scaling bones after they have been animated.
class BodyScale final : public Engine::Component {
public:
    template <class Scale>
    struct Target {
        static void Describe(Engine::TypeBuilder<Target>& type);

        Engine::Handle<Engine::SceneObject> target;
        Scale scale{1};
    };

    static void Describe(Engine::TypeBuilder<BodyScale>& type);

private:
    void OnLateFrame() override;

    std::vector<Target<float>> scaleTarget;
    std::vector<Target<Engine::Vec3>> nonuniformScaleTarget;
};

} // namespace OrbPackage::Climbing
