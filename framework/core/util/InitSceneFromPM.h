#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// A part of a scene that a state machine asks to prepare itself.
class InitSceneFromPM : public Engine::Component {
public:
    /// Calls back when it is ready, perhaps before returning.
    virtual void InitScene(std::function<void()> callback) = 0;
    /// Reads ahead, while the scene settles, content that InitScene will need; nothing changes.
    virtual void ReadAhead() {}
};

} // namespace OrbPackage
