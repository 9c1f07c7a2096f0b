#include "framework/core/RegisterCore.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/data/PrefOrbPackage.h"
#include "framework/core/meta/FlagButton.h"
#include "framework/core/meta/MissionEntity.h"
#include "framework/core/util/BackProcHandler.h"
#include "framework/core/util/PlatformSelectObject.h"

namespace OrbPackage {

void RegisterCore()
{
    Engine::Register<ObjProvider, PrefOrbPackage>();
    Engine::Register<FlagButton, MissionEntity>();
    Engine::Register<BackProcHandler, PlatformSelectObject>();
}

} // namespace OrbPackage
