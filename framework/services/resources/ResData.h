#pragma once

#include "engine/content/Enum.h"
#include "framework/services/resources/Res.h"

namespace OrbPackage {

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
