#pragma once

namespace Engine {

/// Registers the classes, importers and frame work of drawing. Call it after whatever else moves
/// things in the simulation phase, since trails and particles follow them.
void RegisterRender();

} // namespace Engine
