#pragma once

#include "engine/scene/Component.h"
#include "framework/core/OrbAction.h"
#include "framework/services/resources/AssetBundle.h"

#include <deque>
#include <map>
#include <span>

namespace OrbPackage {

/// The bundle is null when it could not be loaded.
using BundleListener = Engine::Listener<AssetBundle*>;

struct BundleQueueEntity {
    bool _isDone = false;
    std::string _bundleName;
    OrbAction<AssetBundle*> _callback;
};

/// Keeps loaded bundles by name, and loads those asked for in the background a few at a time.
class AssetBundleManager final : public Engine::Component {
public:
    static constexpr std::size_t fullLoadCapacity = 5;

    /// Start-up hook, after the first scene has loaded.
    static void Init();

    /// Loads it now when it is not loaded yet; null when there is no such bundle.
    static AssetBundle* GetAssetBundleFromFile(std::string_view bundleName);
    /// Calls back at once when it is loaded: `GetAssetBundleAsync(name, {{this, &Shop::OnLoad}})`.
    static void GetAssetBundleAsync(std::string_view bundleName,
                                    std::optional<BundleListener> callback = {});
    static AssetBundle* GetAssetBundleFromCache(std::string_view bundleName);

    static void UnloadAssetBundle(std::string_view bundleName, bool unloadAllLoadedObject);
    static void UnloadAssetBundles(std::span<const std::string> bundleNames,
                                   bool unloadAllLoadedObject);
    /// Also spares the bundles that are always loaded.
    static void UnloadAssetBundlesExcept(std::span<const std::string> exceptNames,
                                         bool unloadAllLoadedObject);

    /// Bundles ship with the game, so this is the same as loading from the file.
    static Engine::Sequence LoadEachAssetBundleFromWeb(std::shared_ptr<BundleQueueEntity> request);

private:
    static Engine::Sequence LoadEachAssetBundle(std::shared_ptr<BundleQueueEntity> request);
    Engine::Sequence Pump();

    static inline std::deque<std::shared_ptr<BundleQueueEntity>> queue;
    static inline std::vector<std::shared_ptr<BundleQueueEntity>> currentLoadQueue;
    static inline std::map<std::string, std::unique_ptr<AssetBundle>, std::less<>> dict;
};

} // namespace OrbPackage
