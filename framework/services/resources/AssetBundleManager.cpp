/*
 * Keeps opened bundles in a map by name and hands out plain pointers that the map owns. A direct
 * request opens the bundle at once, while a background request waits in a queue that Pump drains
 * into a small set of running loads. Both ways end in GetAssetBundleFromFile, so a name has one
 * AssetBundle at a time. The queues and the map are static, so Init must run first to reset them
 * and start Pump. The two material components at the end use the direct way.
 */
#include "framework/services/resources/AssetBundleManager.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/data/Pref.h"

namespace OrbPackage {
namespace {

// The result is a view of the list in PrefOrbPackage, not a copy, and is empty while there is no
// instance.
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
    // Static containers outlive any one manager object, so they are emptied first. Doing this
    // after the loop below would drop the bundles it has just opened.
    dict.clear();
    queue.clear();
    currentLoadQueue.clear();

    auto* manager = CreatePersistent<AssetBundleManager>("[AssetBundle]");
    manager->StartSequence(manager->Pump());
    for (const std::string& name : AlwaysLoaded())
        GetAssetBundleFromFile(name);
}

// A name that fails is not remembered, so the next call for it looks in the content again.
AssetBundle* AssetBundleManager::GetAssetBundleFromFile(std::string_view bundleName)
{
    if (AssetBundle* loaded = GetAssetBundleFromCache(bundleName))
        return loaded;
    std::unique_ptr<AssetBundle> bundle = AssetBundle::Open(bundleName);
    if (!bundle) {
        Engine::Content::ReportMissing("bundle", bundleName);
        return nullptr;
    }
    // The map keeps ownership. Its nodes do not move when others are added, so the pointer holds
    // until this bundle is unloaded or Init runs again.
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
    // Only waiting requests are searched, so several callers for one waiting name share a single
    // load. A name whose load has already started gets a new request, which finds the bundle in
    // the map if the first load succeeded.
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
    // Taking the node out of the map removes the name at once but keeps the bundle alive until the
    // end of this method, so UnloadAssets can still be called on it. When the flag is false, only
    // the AssetBundle goes and its assets are not unloaded here.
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
    // Names are copied first because unloading erases from dict, which would break the loop over
    // it. With "ui", "shop" and "map" loaded, "ui" excepted and "map" always loaded, only "shop"
    // is collected.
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

// The request is taken by value, so the running sequence shares ownership and the request outlives
// its removal from currentLoadQueue.
Engine::Sequence AssetBundleManager::LoadEachAssetBundle(std::shared_ptr<BundleQueueEntity> request)
{
    co_await Engine::NextFrame();
    // Set whether or not the bundle is found, so a missing one does not keep its place among the
    // running loads. Listeners then receive null.
    request->_isDone = true;
    request->_callback.Raise(GetAssetBundleFromFile(request->_bundleName));
}

// Each pass first drops finished requests, then fills the free places in the order asked. With
// seven waiting and none running, five start and two stay queued until a later pass finds places
// free.
Engine::Sequence AssetBundleManager::Pump()
{
    while (true) {
        std::erase_if(currentLoadQueue, [](const auto& request) { return request->_isDone; });
        while (currentLoadQueue.size() < fullLoadCapacity && !queue.empty()) {
            currentLoadQueue.push_back(std::move(queue.front()));
            queue.pop_front();
            StartSequence(LoadEachAssetBundle(currentLoadQueue.back()));
        }
        // Without this wait the endless loop would never give control back to the engine.
        co_await Engine::NextFrame();
    }
}

std::unique_ptr<AssetBundle> AssetBundle::Open(std::string_view name)
{
    auto bundle = std::make_unique<AssetBundle>(name);
    // An empty name is refused because its folder would be "Bundles/" itself, the parent of all
    // the bundles.
    if (name.empty() || Engine::Content::List(bundle->Folder()).empty())
        return nullptr;
    return bundle;
}

void AssetBundle::LoadAllAssets() const
{
    Engine::Content::LoadFolder<Engine::Object>(Folder());
}

void AssetBundle::UnloadAssets() const
{
    Engine::Content::Unload(Folder());
}

std::string AssetBundle::PathOf(std::string_view assetName) const
{
    const std::string path = Engine::Content::PathOf(Folder(), assetName);
    // When the lookup finds nothing, the plain joined path is used, such as "Bundles/ui/icon" for
    // "icon" in "ui", so that Load still gets a path that names what was wanted.
    return path.empty() ? fmt::format("{}/{}", Folder(), assetName) : path;
}

namespace {

Engine::Material* LoadMaterial(std::string_view bundleName, std::string_view name)
{
    const AssetBundle* bundle = AssetBundleManager::GetAssetBundleFromFile(bundleName);
    return bundle ? bundle->LoadAsset<Engine::Material>(name) : nullptr;
}

} // namespace

void AssignABundleMat::Describe(Engine::TypeBuilder<AssignABundleMat>& type)
{
    type.Field("render", &AssignABundleMat::render);
    type.Field("bundleName", &AssignABundleMat::bundleName);
    type.Field("matName", &AssignABundleMat::matName);
}

void AssignABundleMat::OnCreated()
{
    if (!render)
        return;
    if (Engine::Material* material = LoadMaterial(bundleName, matName))
        render->SetSharedMaterial(material);
}

void AssignABundleMatList::Info::Describe(Engine::TypeBuilder<Info>& type)
{
    type.Field("bundleName", &Info::bundleName);
    type.Field("matName", &Info::matName);
}

void AssignABundleMatList::Describe(Engine::TypeBuilder<AssignABundleMatList>& type)
{
    type.Field("render", &AssignABundleMatList::render);
    type.Field("info", &AssignABundleMatList::info);
}

// Entries keep their positions: if the second of three materials is missing, the renderer gets the
// first, null and the third.
void AssignABundleMatList::OnCreated()
{
    if (!render)
        return;
    std::vector<Engine::Handle<Engine::Material>> materials;
    materials.reserve(info.size());
    for (const Info& entry : info)
        materials.emplace_back(LoadMaterial(entry.bundleName, entry.matName));
    render->SetSharedMaterials(std::move(materials));
}

} // namespace OrbPackage
