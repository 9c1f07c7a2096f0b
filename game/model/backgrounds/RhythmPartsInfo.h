#pragma once

#include "engine/scene/Component.h"
#include "framework/core/util/Range.h"

namespace OrbPackage::Climbing {

/// How a piece of a song's scenery may be placed.
class RhythmPartsInfo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RhythmPartsInfo>& type);

    /// The radii that it keeps clear of holds, and of other pieces.
    float _safeAreaToHolder = 0;
    float _safeAreaToBgParts = 0;
    bool _useRotate = false;
    /// Degrees.
    Range _rotateRange;
    bool _useScale = false;
    Range _scaleRange;
};

/// A piece of scenery with a RhythmPartsInfo, and how often it is chosen.
struct RhythmBgPartsEntity {
    static void Describe(Engine::TypeBuilder<RhythmBgPartsEntity>& type);

    Engine::Handle<Engine::SceneObject> _obj;
    float _weight = 0;
};

} // namespace OrbPackage::Climbing
