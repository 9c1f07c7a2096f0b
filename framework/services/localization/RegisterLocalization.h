#pragma once

namespace OrbPackage {

void RegisterLocalization();

} // namespace OrbPackage
