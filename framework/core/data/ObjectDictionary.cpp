/*
 * Builds a table of named entries from the provider assets and answers lookups from it. Init has
 * to run first, because until then the table is empty and no name is found. A lookup by name
 * passes from the table to Resolve, which takes the object from the entry or its bundle, and on to
 * Match, which picks the object or component of the wanted class.
 */
#include "framework/core/data/ObjectDictionary.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "framework/services/resources/AssetBundleManager.h"

namespace OrbPackage {
namespace {

/// The object itself, or else a component of it, that is of the wanted class.
Engine::Object* Match(Engine::Object* object, Engine::Content::Filter isWanted)
{
    if (isWanted(object))
        return object;
    // If several components fit, the first in the root's order is returned.
    if (const auto* root = dynamic_cast<Engine::SceneObject*>(object))
        for (const auto& component : root->Components())
            if (isWanted(component.get()))
                return component.get();
    return nullptr;
}

Engine::Object* Resolve(const ObjData& entry, Engine::Content::Filter isWanted)
{
    if (entry.useAssetBundle) {
        // A null bundle, or a bundled asset without a match, gives null; only a directly held
        // object of the wrong class throws.
        const AssetBundle* bundle = AssetBundleManager::GetAssetBundleFromFile(entry.bundleName);
        return bundle ? Match(bundle->LoadAsset<Engine::Object>(entry.assetName), isWanted)
                      : nullptr;
    }
    Engine::Object* match = Match(entry.obj, isWanted);
    if (entry.obj && !match)
        throw Engine::ContentError(Engine::Content::LocationOf(*entry.obj),
                                   fmt::format("\"{}\" is not of the class asked for", entry.name));
    return match;
}

} // namespace

void ObjData::Describe(Engine::TypeBuilder<ObjData>& type)
{
    type.Field("name", &ObjData::name);
    type.Field("obj", &ObjData::obj);
    type.Field("useAssetBundle", &ObjData::useAssetBundle);
    type.Field("bundleName", &ObjData::bundleName);
    type.Field("assetName", &ObjData::assetName);
    type.Key("name");
    type.Shorthand("obj");
}

void ObjProvider::Describe(Engine::TypeBuilder<ObjProvider>& type)
{
    type.Field("ObjList", &ObjProvider::ObjList);
}

void ObjectDictionary::Init()
{
    // Clearing drops names that content no longer has, and ends the life of entries that
    // GetObjData has handed out.
    _preparedDict.clear();
    for (const ObjProvider* provider : Engine::Content::LoadFolder<ObjProvider>("Object"))
        for (const ObjData& entry : provider->ObjList)
            _preparedDict[entry.name] = entry;
}

const ObjData* ObjectDictionary::GetObjData(std::string_view name)
{
    const auto found = _preparedDict.find(name);
    return found == _preparedDict.end() ? nullptr : &found->second;
}

std::string ObjectDictionary::GetOBDataLink(const Engine::Object* object)
{
    // Searches the whole table in name order, so an object held as both "a" and "b" gives "a". The
    // test for null keeps a null argument from matching entries that hold no direct object.
    for (const auto& [name, entry] : _preparedDict)
        if (object && entry.obj == object)
            return name;
    return {};
}

Engine::Object* ObjectDictionary::Find(std::string_view name, Engine::Content::Filter isWanted)
{
    const ObjData* entry = GetObjData(name);
    if (!entry)
        Engine::Content::ReportMissing("object", name);
    return entry ? Resolve(*entry, isWanted) : nullptr;
}

} // namespace OrbPackage
