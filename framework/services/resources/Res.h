#pragma once

#include "engine/content/Content.h"
#include "engine/content/Enum.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>

namespace OrbPackage {

/// The object is null when nothing was found.
using ResCallback = std::function<void(const std::string& path, Engine::Object* object)>;

struct ResAsyncEntity {
    std::string _path;
    Engine::Content::Filter _type = nullptr;
    ResCallback _callback;
    bool _isCanceled = false;
};

/// Loads resources into the cache of Res in later frames, one at a time in the order asked.
class ResAsyncManager final : public Engine::Component {
public:
    /// Start-up hook, after the first scene has loaded.
    static void Init();

    /// Calls back at once when the path is cached. The callback may be empty.
    template <class T>
    static void LoadAsync(std::string path, ResCallback callback, std::string_view /*tag*/ = {})
    {
        Request({std::move(path), &Engine::Content::Is<T>, std::move(callback)});
    }

    /// No request for the path calls back. One that is being loaded still fills the cache.
    static void CancelLoad(std::string_view path);

private:
    static void Request(ResAsyncEntity entry);
    static Engine::Sequence Serve();
    static Engine::Sequence ServeCurrent();

    /// The entry being served stays at the front until it is done.
    static inline std::deque<ResAsyncEntity> asyncList;
    static inline ResAsyncEntity* currentLoading = nullptr;
};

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

enum class ResType { GameObject, Sprite, Texture2D, Material, AudioClip };
ENGINE_ENUM(ResType, GameObject, Sprite, Texture2D, Material, AudioClip)

/// A named resource. Only `name` and `path` act; the other fields are the author's notes.
struct ResData {
    static void Describe(Engine::TypeBuilder<ResData>& type);

    static ResData Null() { return {}; }
    bool IsNull() const { return name.empty(); }

    template <class T = Engine::Object>
    T* Load(bool caching) const
    {
        return caching ? Res::LoadFromPath<T>(path) : Res::LoadFromPathAndDontCache<T>(path);
    }
    void ClearCache() const { Res::ClearCacheOfPath(path); }

    std::string name;
    std::string assetPath;
    std::string path;
    ResType type = ResType::GameObject;
    std::string tag;
    bool isTemporary = false;
};

/// A part of the resource table, in the folder "Res".
class ResProvider final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ResProvider>& type);

    std::vector<ResData> resourcesList;
};

/// A component's reference to a resource that is loaded, through the cache, only when needed.
struct ResObj {
    static void Describe(Engine::TypeBuilder<ResObj>& type);

    static ResObj Null() { return {}; }
    bool IsNull() const { return path.empty(); }

    template <class T = Engine::Object>
    T* Load() const
    {
        return Res::LoadFromPath<T>(path);
    }
    void LoadAsync(ResCallback callback, std::string_view tag = {}) const;
    void CancelLoad() const { ResAsyncManager::CancelLoad(path); }
    void ClearCache() const { Res::ClearCacheOfPath(path); }

    void InstanceObj(ResParent parent = {}) const;
    void InstanceObj(Engine::Vec3 position, const Engine::Quat& rotation,
                     ResParent parent = {}) const;

    ResType type = ResType::GameObject;
    std::string assetPath;
    std::string path;
};

} // namespace OrbPackage
