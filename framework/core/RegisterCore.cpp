/*
 * Registers the core classes with the engine's type system, one helper per folder, each reached
 * through RegisterCore. Code that finds classes by walking the registered types sees these once
 * RegisterCore has run.
 */
#include "framework/core/RegisterCore.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/data/PrefOrbPackage.h"
#include "framework/core/meta/FlagButton.h"
#include "framework/core/meta/MissionEntity.h"
#include "framework/core/util/BackProcHandler.h"
#include "framework/core/util/PlatformSelectObject.h"

namespace OrbPackage {

// One function for each folder of framework/core, which registers that folder's classes.
namespace {

void RegisterData()
{
    Engine::Register<ObjProvider, PrefOrbPackage>();
}

void RegisterMeta()
{
    Engine::Register<FlagButton, MissionEntity>();
}

void RegisterUtil()
{
    Engine::Register<BackProcHandler, PlatformSelectObject>();
}

} // namespace

void RegisterCore()
{
    RegisterData();
    RegisterMeta();
    RegisterUtil();
}

} // namespace OrbPackage
