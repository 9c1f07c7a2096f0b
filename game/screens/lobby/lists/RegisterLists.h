#pragma once

namespace OrbPackage::Climbing {

void RegisterLists();

} // namespace OrbPackage::Climbing
