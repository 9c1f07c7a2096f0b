#pragma once

namespace OrbPackage {

void RegisterCore();

} // namespace OrbPackage
