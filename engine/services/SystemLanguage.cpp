/*
 * Finds the user's locale in the environment, by the usual precedence, and strips its encoding and
 * modifier.
 */
#include "engine/services/SystemLanguage.h"

#include <cstdlib>
#include <cstring>

namespace Engine {

std::string SystemLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return {locale, std::strcspn(locale, ".@")};
    return {};
}

} // namespace Engine
