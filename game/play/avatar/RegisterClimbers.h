#pragma once

namespace OrbPackage::Climbing {

/// Makes the avatars, their rig, the cameras and the props known by name.
void RegisterClimbers();

} // namespace OrbPackage::Climbing
