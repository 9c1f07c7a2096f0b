#pragma once

#include "framework/ui/menu/Menu.h"

namespace OrbPackage {

/// A screen whose requests start a transition. Whoever drives that calls Live or Dead at its end.
class TransitionMenu : public Menu {
public:
    bool Open() override
    {
        const bool opens = Menu::Open();
        if (opens)
            Opening();
        return opens;
    }

    bool Close() override
    {
        const bool closes = Menu::Close();
        if (closes)
            Closing();
        return closes;
    }
};

template <class T>
class MenuSmoothly : public MenuOf<T, TransitionMenu> {};

} // namespace OrbPackage
