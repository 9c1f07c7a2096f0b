/*
 * Registers the types of four service folders with the engine: account, ads, device and start.
 * RegisterDeviceServices is the entry point and calls one file-local function for each folder in
 * turn.
 */
#include "framework/services/RegisterDeviceServices.h"
#include "framework/services/account/AccountList.h"
#include "framework/services/ads/AdCard.h"
#include "framework/services/start/MenuStartLoading.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/account/GameServiceSettings.h"
#include "framework/services/ads/AdState.h"
#include "framework/services/ads/NimbusAds.h"
#include "framework/services/device/AppVersionUI.h"
#include "framework/services/device/PermissionCheck.h"

namespace OrbPackage {

// One function for each folder of framework/services that has no registration of its own.
namespace {

void RegisterAccount()
{
    // The settings go in beside the manager, which looks them up when it is created.
    Engine::Register<GameServiceManager, GameServiceSettings>();
    Engine::Register<AccountList, AccountRow>();
}

void RegisterAds()
{
    Engine::Register<AdCard, AdState, NimbusAdsState>();
}

void RegisterDevice()
{
    Engine::Register<AppVersionUI, PermissionCheck>();
}

void RegisterStart()
{
    Engine::Register<Sample::MenuStartLoading>();
}

} // namespace

void RegisterDeviceServices()
{
    RegisterAccount();
    RegisterAds();
    RegisterDevice();
    RegisterStart();
}

} // namespace OrbPackage
