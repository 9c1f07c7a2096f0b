#pragma once

#include "framework/core/data/Pref.h"

#include <functional>

namespace OrbPackage {

/// The ids of a second advertiser, which the game does not use.
class NimbusAdsState final : public Pref<NimbusAdsState> {
public:
    static void Describe(Engine::TypeBuilder<NimbusAdsState>& type);

    const std::string& GetGameID() const { return androidGameId; }

    std::string androidGameId, iosGameId;
};

/// Stands in for that advertiser: it shows nothing and reports success.
class NimbusAdsHandler {
public:
    static void Initialize() {}
    static void ShowAd(const std::function<void(bool)>& handler) { handler(true); }
    static bool IsReady() { return true; }
};

} // namespace OrbPackage
