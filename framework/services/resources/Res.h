#pragma once

#include "framework/services/resources/ResAsyncManager.h"

#include <map>

namespace OrbPackage {

struct ResData;

/// The parent for a new object: given itself, or as the tag to search for. May be none.
class ResParent {
public:
    ResParent(Engine::SceneObject* parent = nullptr) : _parent(parent) {}
    ResParent(Engine::Handle<Engine::SceneObject> parent) : _parent(parent) {}
    ResParent(const std::string& tag);

    Engine::SceneObject* Get() const { return _parent; }

private:
    Engine::SceneObject* _parent;
};

/// Resources by their names in the tables of the folder "Res", and a cache of them by path.
/// Whatever is not found is null. A cached object of another class throws `std::bad_cast`.
class Res {
public:
    /// Start-up hook, after the first scene has loaded.
    static void InitResourceEntity();

    template <class T = Engine::Object>
    static T* Load(std::string_view name)
    {
        const std::string* path = PathOf(name);
        return path ? LoadFromPathAndDontCache<T>(*path) : nullptr;
    }

    /// Also remembers that nothing was found.
    template <class T = Engine::Object>
    static T* LoadFromPath(std::string_view path)
    {
        if (!_pathCache.contains(path))
            AddObjectToCache(path, Engine::Content::Find<Engine::Object>(path));
        return LoadfromCache<T>(path);
    }

    template <class T = Engine::Object>
    static T* LoadFromPathAndDontCache(std::string_view path)
    {
        T* cached = LoadfromCache<T>(path);
        return cached ? cached : Engine::Content::Find<T>(path);
    }

    template <class T = Engine::Object>
    static T* LoadfromCache(std::string_view path)
    {
        const auto cached = _pathCache.find(path);
        if (cached == _pathCache.end() || !cached->second)
            return nullptr;
        return &dynamic_cast<T&>(*cached->second);
    }

    static void AddObjectToCache(std::string_view path, Engine::Object* object);
    static void ClearCacheOfPath(std::string_view path);
    static void ClearCache(std::string_view name);
    /// Content frees assets only by the bundle, so there are no unused ones to unload.
    static void ClearAllCache(bool unloadUnusedAssets);

    static void LoadAsyncFromPath(std::string path, ResCallback callback);
    /// An unknown name calls back at once, with the name and null.
    static void LoadAsync(const std::string& name, ResCallback callback);

    /// A copy of a template, which keeps its place in the world under the parent.
    static Engine::SceneObject* InstanceResource(std::string_view name, ResParent parent = {});
    static Engine::SceneObject* InstanceResource(std::string_view name, Engine::Vec3 position,
                                                 const Engine::Quat& rotation,
                                                 ResParent parent = {});
    static Engine::SceneObject* InstanceObj(const Engine::SceneObject* original,
                                            ResParent parent = {});
    static Engine::SceneObject* InstanceObj(const Engine::SceneObject* original,
                                            Engine::Vec3 position, const Engine::Quat& rotation,
                                            ResParent parent = {});

private:
    static const std::string* PathOf(std::string_view name);

    static inline std::map<std::string, Engine::Handle<Engine::Object>, std::less<>> _pathCache;
    static std::map<std::string, ResData, std::less<>> _preparedDict;
};

} // namespace OrbPackage
