#pragma once

namespace OrbPackage::Climbing {

/// The side bar, the tab bar of its pages and the account's panel.
void RegisterSideBar();

} // namespace OrbPackage::Climbing
