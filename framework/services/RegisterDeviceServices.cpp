#include "framework/services/RegisterDeviceServices.h"
#include "framework/services/account/AccountList.h"
#include "framework/services/ads/AdCard.h"
#include "framework/services/start/MenuStartLoading.h"

#include "engine/content/TypeBuilder.h"
#include "engine/services/local/LocalGameServices.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/account/GameServiceSettings.h"
#include "framework/services/ads/AdState.h"
#include "framework/services/ads/NimbusAds.h"
#include "framework/services/device/AppVersionUI.h"
#include "framework/services/device/PermissionCheck.h"

namespace OrbPackage {

void RegisterDeviceServices()
{
    Engine::Register<GameServiceManager, GameServiceSettings, Engine::AccountCatalogue>();
    Engine::Register<AccountList, AccountRow>();
    Engine::Register<AdCard, AdState, NimbusAdsState>();
    Engine::Register<AppVersionUI, PermissionCheck, Sample::MenuStartLoading>();
}

} // namespace OrbPackage
