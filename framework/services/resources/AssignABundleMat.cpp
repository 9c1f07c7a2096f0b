/*
 * Puts materials from bundles on a renderer at the moment the component is created. Both
 * components go through LoadMaterial, which opens the bundle on the spot if needed and leaves it
 * in the manager's map for later users. Without a renderer they stop before any bundle is opened.
 */
#include "framework/services/resources/AssignABundleMat.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/resources/AssetBundleManager.h"

namespace OrbPackage {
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
    // A null material is not passed on, so the renderer keeps the one it has.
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

void AssignABundleMatList::OnCreated()
{
    if (!render)
        return;
    std::vector<Engine::Handle<Engine::Material>> materials;
    // A failed load still adds a null handle, since skipping it would shift the later materials
    // onto the wrong parts.
    for (const Info& entry : info)
        materials.emplace_back(LoadMaterial(entry.bundleName, entry.matName));
    render->SetSharedMaterials(std::move(materials));
}

} // namespace OrbPackage
