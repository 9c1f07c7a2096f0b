#pragma once

namespace Engine {

/// Registers the animator, the biped solver, spring bones and cloth, and adds them to the frame.
void RegisterAnimation();

} // namespace Engine
