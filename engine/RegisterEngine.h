#pragma once

namespace Engine {

/// Registers the engine's classes, importers and frame work. Application calls it.
void RegisterEngine();

} // namespace Engine
