/*
 * Describes the save settings to the engine, supplies a fallback when no instance is loaded, and
 * rejects keys of the wrong length.
 */
#include "framework/services/save/SaveSettings.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void SaveSettings::Describe(Engine::TypeBuilder<SaveSettings>& type)
{
    type.Field("encryptKey1", &SaveSettings::encryptKey1);
    type.Field("encryptKey2", &SaveSettings::encryptKey2);
    type.Field("libraryName", &SaveSettings::libraryName);
}

const SaveSettings& SaveSettings::Current()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const SaveSettings defaults;
    return Instance() ? *Instance() : defaults;
}

std::string SaveSettings::FindContentProblem() const
{
    // size() counts bytes, not characters.
    constexpr std::size_t KeyBytes = 8;
    if (encryptKey1.size() != KeyBytes || encryptKey2.size() != KeyBytes)
        return "each key must be 8 ASCII characters";
    return {};
}

} // namespace OrbPackage
