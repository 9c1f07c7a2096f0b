#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// Asked by the menu manager before the back key opens the default screen.
class BackProcHandler : public Engine::Component {
public:
    /// True when it has dealt with the key, so that the screen stays closed.
    virtual bool Handler() { return false; }
};

} // namespace OrbPackage
