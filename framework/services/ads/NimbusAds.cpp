/*
 * Registers the two game ids with the type builder; the getter returns the Android one.
 */
#include "framework/services/ads/NimbusAds.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void NimbusAdsState::Describe(Engine::TypeBuilder<NimbusAdsState>& type)
{
    type.Field("androidGameId", &NimbusAdsState::androidGameId);
    type.Field("iosGameId", &NimbusAdsState::iosGameId);
}

} // namespace OrbPackage
