/*
 * Treats a content folder as a bundle whose assets are loaded, unloaded and located by that
 * folder.
 */
#include "framework/services/resources/AssetBundle.h"

namespace OrbPackage {

std::unique_ptr<AssetBundle> AssetBundle::Open(std::string_view name)
{
    auto bundle = std::make_unique<AssetBundle>(name);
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
    // When the content gives no path for the asset, the plain join is returned: folder a and asset
    // b give a/b.
    const std::string path = Engine::Content::PathOf(Folder(), assetName);
    return path.empty() ? fmt::format("{}/{}", Folder(), assetName) : path;
}

} // namespace OrbPackage
