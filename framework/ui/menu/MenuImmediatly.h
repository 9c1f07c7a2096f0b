/*
 * Reaches Live inside Open and Dead inside Close, with no frame between, since there is no
 * transition to wait for.
 */
#pragma once

#include "framework/ui/menu/MenuSmoothly.h"

namespace OrbPackage {

/// A screen without a transition.
template <class T>
class MenuImmediatly : public MenuOf<T, TransitionMenu> {
public:
    bool Open() override
    {
        const bool opens = TransitionMenu::Open();
        // True from the base is not enough: Live is skipped if the screen is no longer open.
        if (opens && this->IsOpen())
            this->Live();
        return opens;
    }

    bool Close() override
    {
        const bool closes = TransitionMenu::Close();
        if (closes && !this->IsOpen())
            this->Dead();
        return closes;
    }
};

class MenuImmediatlyCommon final : public MenuImmediatly<MenuImmediatlyCommon> {};

} // namespace OrbPackage
