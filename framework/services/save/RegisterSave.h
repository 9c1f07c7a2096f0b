#pragma once

namespace OrbPackage {

void RegisterSave();

} // namespace OrbPackage
