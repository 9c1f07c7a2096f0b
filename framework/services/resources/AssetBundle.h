#pragma once

#include "engine/content/Content.h"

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

} // namespace OrbPackage
