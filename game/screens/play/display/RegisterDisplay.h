#pragma once

namespace OrbPackage::Climbing {

/// All that shows while a climb runs: displays, gauges, messages, tips and the pause.
void RegisterDisplay();

} // namespace OrbPackage::Climbing
