#pragma once

namespace OrbPackage {

void RegisterInterface();

} // namespace OrbPackage
