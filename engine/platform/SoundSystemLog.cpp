/*
 * Sets OpenAL Soft's log level to 0 and gives ALSA a handler that drops messages; a level already
 * in the environment leaves both alone.
 */
#include "engine/platform/SoundSystemLog.h"

#include <cstdlib>

#include <alsa/asoundlib.h>

namespace Engine {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void SilenceSoundSystem()
{
    constexpr const char* LogLevel = "ALSOFT_LOGLEVEL";
    if (std::getenv(LogLevel))
        return;
    setenv(LogLevel, "0", 0);
    snd_lib_error_set_handler(&IgnoreAlsaError);
}

} // namespace Engine
