#pragma once

#include "engine/base/Handle.h"

#include <string>

namespace Engine {

/// Data that is shared rather than placed in a scene: a mesh, a sound, a catalogue entry.
/// Content owns the assets that it loads; one made at run time belongs to whoever made it.
///
/// A YAML file describes one asset, which takes the file's name,
///
///     asset: Character          # its class
///     base: Model/Items/Plain   # optional: starts as a copy of that asset, and needs no class
///     id: ch01
///
/// or several, each reached as "path#key":
///
///     asset: Glove              # optional: the class of entries that name none
///     assets:
///       gv01: {id: gv01}
///       gv02: {base: "#gv01", id: gv02}
class Asset : public Object {
public:
    using DescribedRoot = Asset;
    static void Describe(TypeBuilder<Asset>&) {}

    const std::string& Name() const { return _assetName; }
    void SetName(std::string name) { _assetName = std::move(name); }

    /// Called when the asset has been loaded from content, and before it is unloaded or the game
    /// quits.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

private:
    std::string _assetName;
};

/// The bytes of a ".txt", ".csv" or ".bytes" file.
class TextAsset final : public Asset {
public:
    std::string text;
};

} // namespace Engine
