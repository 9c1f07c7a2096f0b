/*
 * Registers the two save classes with the engine in one call, so neither registers itself.
 */
#include "framework/services/save/RegisterSave.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/save/FileData.h"
#include "framework/services/save/SaveSettings.h"

namespace OrbPackage {

void RegisterSave()
{
    Engine::Register<FileData, SaveSettings>();
}

} // namespace OrbPackage
