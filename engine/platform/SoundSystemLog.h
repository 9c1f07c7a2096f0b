#pragma once

namespace Engine {

/// The system's sound libraries write to the error stream about every device that they try. Call
/// this before opening one: their remarks are then dropped, unless ALSOFT_LOGLEVEL asks for them.
void SilenceSoundSystem();

} // namespace Engine
