/*
 * Registers the advertising ids with the type builder, each under its member's own name. The
 * getters hand out the Android ids, while the iOS ones are reached through their public members.
 */
#include "framework/services/ads/AdState.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void AdState::Describe(Engine::TypeBuilder<AdState>& type)
{
    type.Field("androidAppId", &AdState::androidAppId);
    type.Field("iosAppId", &AdState::iosAppId);
    type.Field("androidBannerId", &AdState::androidBannerId);
    type.Field("iosBannerId", &AdState::iosBannerId);
    type.Field("androidInterstitialId", &AdState::androidInterstitialId);
    type.Field("iosInterstitialId", &AdState::iosInterstitialId);
    type.Field("androidRewardVideoId", &AdState::androidRewardVideoId);
    type.Field("iosRewardVideoId", &AdState::iosRewardVideoId);
}

} // namespace OrbPackage
