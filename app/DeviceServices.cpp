/*
 * Fills the engine's slots for device, analytics, advertisements and game services with the
 * versions that run on a desktop, and hands them the framework's ad card and account dialogs to
 * show.
 */
#include "app/DeviceServices.h"

#include "engine/services/local/AnalyticsLog.h"
#include "engine/services/local/Desktop.h"
#include "engine/services/local/LocalAdvertisements.h"
#include "engine/services/local/LocalGameServices.h"
#include "framework/services/account/AccountList.h"
#include "framework/services/ads/AdHandler.h"

namespace App {

void InstallDeviceServices(const Engine::ApplicationOptions& options)
{
    // A run that nobody watches must not open a browser.
    const bool isWatched = options.display == Engine::DisplayMode::Window;
    Engine::Device::Install<Engine::Desktop>(isWatched ? Engine::Desktop::SystemOpener : "");
    Engine::Analytics::Install<Engine::AnalyticsLog>();
    Engine::Advertisements::Install<Engine::LocalAdvertisements>(&OrbPackage::AdCard::Show);
    // The dialogs are passed on as a unique_ptr, so their ownership leaves this function.
    Engine::GameServices::Install<Engine::LocalGameServices>(
        std::make_unique<OrbPackage::AccountDialogs>());
}

} // namespace App
