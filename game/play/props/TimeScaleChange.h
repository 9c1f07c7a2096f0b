#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// Development aid: holds the game at a time scale, for watching it in slow motion.
class TimeScaleChange final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimeScaleChange>& type);

private:
    void OnFrame() override;

    float _timeScale = 1;
};

} // namespace OrbPackage::Climbing
