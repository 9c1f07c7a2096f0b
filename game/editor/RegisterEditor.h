#pragma once

namespace OrbPackage::Climbing {

/// The stage editor's classes, which only the development tool knows.
void RegisterEditor();

} // namespace OrbPackage::Climbing
