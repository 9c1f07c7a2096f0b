#pragma once

namespace OrbPackage::Climbing {

/// Also has the notices answer the unlock chains of Tools.
void RegisterNotices();

} // namespace OrbPackage::Climbing
