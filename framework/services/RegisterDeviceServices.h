#pragma once

namespace OrbPackage {

/// The account, advertisements, the small device services and the start screen.
void RegisterDeviceServices();

} // namespace OrbPackage
