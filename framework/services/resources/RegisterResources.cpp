/*
 * Registers with the engine, in one call, the four components for bundles, materials and
 * background loading, and the ResProvider asset that holds resource tables.
 */
#include "framework/services/resources/RegisterResources.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/resources/AssetBundleManager.h"
#include "framework/services/resources/AssignABundleMat.h"
#include "framework/services/resources/ResData.h"

namespace OrbPackage {

void RegisterResources()
{
    Engine::Register<AssetBundleManager, AssignABundleMat, AssignABundleMatList>();
    Engine::Register<ResAsyncManager, ResProvider>();
}

} // namespace OrbPackage
