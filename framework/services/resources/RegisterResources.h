#pragma once

namespace OrbPackage {

void RegisterResources();

} // namespace OrbPackage
