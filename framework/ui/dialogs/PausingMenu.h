#pragma once

#include "framework/ui/dialogs/PauseGame.h"

namespace OrbPackage {

/// Adds a pause to the screen class Base. The screen takes `_pause` when it sees fit; it is given
/// back however the screen ends.
template <class Base>
class PausingMenu : public Base {
public:
    void Dead() override
    {
        _pause.Release();
        Base::Dead();
    }

    void Disable() override
    {
        _pause.Release();
        Base::Disable();
    }

protected:
    void OnDisabled() override
    {
        _pause.Release();
        Base::OnDisabled();
    }

    PauseHold _pause;
};

} // namespace OrbPackage
