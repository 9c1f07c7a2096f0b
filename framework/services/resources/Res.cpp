#include "framework/services/resources/Res.h"

#include "engine/scene/Scene.h"
#include "framework/services/resources/ResData.h"

namespace OrbPackage {
namespace {

using Engine::SceneObject;

SceneObject* Adopted(SceneObject* copy, ResParent parent)
{
    if (parent.Get())
        copy->SetParent(parent.Get());
    return copy;
}

} // namespace

ResParent::ResParent(const std::string& tag) : _parent(Engine::FindObjectTagged(tag)) {}

std::map<std::string, ResData, std::less<>> Res::_preparedDict;

void Res::InitResourceEntity()
{
    _pathCache.clear();
    _preparedDict.clear();
    for (const ResProvider* provider : Engine::Content::LoadFolder<ResProvider>("Res"))
        for (const ResData& data : provider->resourcesList)
            _preparedDict[data.name] = data;
}

void Res::AddObjectToCache(std::string_view path, Engine::Object* object)
{
    _pathCache[std::string(path)] = object;
}

void Res::ClearCacheOfPath(std::string_view path)
{
    _pathCache.erase(std::string(path));
}

void Res::ClearCache(std::string_view name)
{
    if (const std::string* path = PathOf(name))
        ClearCacheOfPath(*path);
}

void Res::ClearAllCache(bool /*unloadUnusedAssets*/)
{
    _pathCache.clear();
}

void Res::LoadAsyncFromPath(std::string path, ResCallback callback)
{
    ResAsyncManager::LoadAsync<Engine::Object>(std::move(path), std::move(callback));
}

void Res::LoadAsync(const std::string& name, ResCallback callback)
{
    if (const std::string* path = PathOf(name))
        LoadAsyncFromPath(*path, std::move(callback));
    else if (callback)
        callback(name, nullptr);
}

SceneObject* Res::InstanceResource(std::string_view name, ResParent parent)
{
    return InstanceObj(Load<SceneObject>(name), parent);
}

SceneObject* Res::InstanceResource(std::string_view name, Engine::Vec3 position,
                                   const Engine::Quat& rotation, ResParent parent)
{
    return InstanceObj(Load<SceneObject>(name), position, rotation, parent);
}

SceneObject* Res::InstanceObj(const SceneObject* original, ResParent parent)
{
    return original ? Adopted(Engine::Instantiate(original), parent) : nullptr;
}

SceneObject* Res::InstanceObj(const SceneObject* original, Engine::Vec3 position,
                              const Engine::Quat& rotation, ResParent parent)
{
    return original ? Adopted(Engine::Instantiate(original, position, rotation), parent) : nullptr;
}

const std::string* Res::PathOf(std::string_view name)
{
    const auto entry = _preparedDict.find(name);
    return entry == _preparedDict.end() ? nullptr : &entry->second.path;
}

} // namespace OrbPackage
