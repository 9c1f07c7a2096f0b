#pragma once

namespace Engine {

/// Registers colliders and debris, and adds their work to the frame.
void RegisterPhysics();

} // namespace Engine
