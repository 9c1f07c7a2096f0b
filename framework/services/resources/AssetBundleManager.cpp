#include "framework/services/resources/AssetBundleManager.h"

#include "framework/core/PersistentObject.h"
#include "framework/core/data/PrefOrbPackage.h"

namespace OrbPackage {
namespace {

std::span<const std::string> AlwaysLoaded()
{
    if (!PrefOrbPackage::Instance())
        return {};
    return PrefOrbPackage::Instance()->allwaysLoadAssetBundle;
}

bool IsAmong(std::span<const std::string> names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void AssetBundleManager::Init()
{
    dict.clear();
    queue.clear();
    currentLoadQueue.clear();

    auto* manager = CreatePersistent<AssetBundleManager>("[AssetBundle]");
    manager->StartSequence(manager->Pump());
    for (const std::string& name : AlwaysLoaded())
        GetAssetBundleFromFile(name);
}

AssetBundle* AssetBundleManager::GetAssetBundleFromFile(std::string_view bundleName)
{
    if (AssetBundle* loaded = GetAssetBundleFromCache(bundleName))
        return loaded;
    std::unique_ptr<AssetBundle> bundle = AssetBundle::Open(bundleName);
    if (!bundle) {
        Engine::Content::ReportMissing("bundle", bundleName);
        return nullptr;
    }
    return dict.emplace(bundleName, std::move(bundle)).first->second.get();
}

void AssetBundleManager::GetAssetBundleAsync(std::string_view bundleName,
                                             std::optional<BundleListener> callback)
{
    if (AssetBundle* loaded = GetAssetBundleFromCache(bundleName)) {
        if (callback)
            (*callback)(loaded);
        return;
    }
    auto request = std::ranges::find(queue, bundleName, &BundleQueueEntity::_bundleName);
    if (request == queue.end())
        request = queue.insert(request, std::make_shared<BundleQueueEntity>(
                                            BundleQueueEntity{._bundleName{bundleName}}));
    if (callback)
        (*request)->_callback.Add(*callback);
}

AssetBundle* AssetBundleManager::GetAssetBundleFromCache(std::string_view bundleName)
{
    const auto loaded = dict.find(bundleName);
    return loaded == dict.end() ? nullptr : loaded->second.get();
}

void AssetBundleManager::UnloadAssetBundle(std::string_view bundleName, bool unloadAllLoadedObject)
{
    const auto loaded = dict.find(bundleName);
    if (loaded == dict.end())
        return;
    const auto removed = dict.extract(loaded);
    if (unloadAllLoadedObject)
        removed.mapped()->UnloadAssets();
}

void AssetBundleManager::UnloadAssetBundles(std::span<const std::string> bundleNames,
                                            bool unloadAllLoadedObject)
{
    for (const std::string& name : bundleNames)
        UnloadAssetBundle(name, unloadAllLoadedObject);
}

void AssetBundleManager::UnloadAssetBundlesExcept(std::span<const std::string> exceptNames,
                                                  bool unloadAllLoadedObject)
{
    std::vector<std::string> unwanted;
    for (const auto& [name, bundle] : dict)
        if (!IsAmong(exceptNames, name) && !IsAmong(AlwaysLoaded(), name))
            unwanted.push_back(name);
    UnloadAssetBundles(unwanted, unloadAllLoadedObject);
}

Engine::Sequence
AssetBundleManager::LoadEachAssetBundleFromWeb(std::shared_ptr<BundleQueueEntity> request)
{
    return LoadEachAssetBundle(std::move(request));
}

Engine::Sequence AssetBundleManager::LoadEachAssetBundle(std::shared_ptr<BundleQueueEntity> request)
{
    co_await Engine::NextFrame();
    request->_isDone = true;
    request->_callback.Raise(GetAssetBundleFromFile(request->_bundleName));
}

Engine::Sequence AssetBundleManager::Pump()
{
    while (true) {
        std::erase_if(currentLoadQueue, [](const auto& request) { return request->_isDone; });
        while (currentLoadQueue.size() < fullLoadCapacity && !queue.empty()) {
            currentLoadQueue.push_back(std::move(queue.front()));
            queue.pop_front();
            StartSequence(LoadEachAssetBundle(currentLoadQueue.back()));
        }
        co_await Engine::NextFrame();
    }
}

} // namespace OrbPackage
