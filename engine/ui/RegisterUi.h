#pragma once

namespace Engine {

/// Registers the interface toolkit's classes and its frame work.
void RegisterUi();

} // namespace Engine
