#pragma once

namespace OrbPackage {

/// Makes every class of the framework known to content.
void RegisterFramework();

} // namespace OrbPackage
