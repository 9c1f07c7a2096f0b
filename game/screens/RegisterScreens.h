#pragma once

namespace OrbPackage::Climbing {

/// Makes the classes of `game/screens` known by name, and answers the calls that the layers below
/// make to the screens.
void RegisterScreens();

} // namespace OrbPackage::Climbing
