#pragma once

namespace Engine {

/// Adds tweens to the frame.
void RegisterTweens();

} // namespace Engine
