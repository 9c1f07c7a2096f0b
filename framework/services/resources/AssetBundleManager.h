#pragma once

#include "engine/content/Content.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "framework/core/Observable.h"

#include <deque>
#include <map>
#include <span>

namespace OrbPackage {

/// A folder below "Bundles" whose assets are loaded by file name and unloaded together.
class AssetBundle final : public Engine::Object {
public:
    /// Null when the folder holds nothing.
    static std::unique_ptr<AssetBundle> Open(std::string_view name);

    explicit AssetBundle(std::string_view name) : _name(name) {}

    const std::string& Name() const { return _name; }

    /// Null, and reported as missing content, when the bundle holds no such T.
    template <class T>
    T* LoadAsset(std::string_view assetName) const
    {
        return Engine::Content::Load<T>(PathOf(assetName));
    }

    void LoadAllAssets() const;
    /// Handles to what was loaded become null.
    void UnloadAssets() const;

private:
    std::string Folder() const { return "Bundles/" + _name; }
    std::string PathOf(std::string_view assetName) const;

    std::string _name;
};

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

/// Gives a renderer a material from a bundle, when created. A missing one changes nothing.
class AssignABundleMat final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AssignABundleMat>& type);

    Engine::Handle<Engine::Renderer> render;
    std::string bundleName;
    std::string matName;

private:
    void OnCreated() override;
};

/// The same, with one material for each part of the renderer's mesh.
class AssignABundleMatList final : public Engine::Component {
public:
    struct Info {
        static void Describe(Engine::TypeBuilder<Info>& type);

        std::string bundleName;
        std::string matName;
    };

    static void Describe(Engine::TypeBuilder<AssignABundleMatList>& type);

    Engine::Handle<Engine::Renderer> render;
    std::vector<Info> info;

private:
    void OnCreated() override;
};

} // namespace OrbPackage
