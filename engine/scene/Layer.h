#pragma once

#include "engine/content/Asset.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One of at most 32 named groups of objects, by which cameras, rays and triggers choose what they
/// see. "Default" and "UI" always exist; the asset "Layers" names the others.
class Layer {
public:
    Layer() = default;

    static Layer Define(std::string_view name);
    static bool Exists(std::string_view name);
    /// An unknown name is reported as missing content and gives "Default".
    static Layer Named(std::string_view name);

    /// Volumes on any two layers trigger each other until told to ignore one another.
    static void SetIgnored(Layer a, Layer b);
    bool Meets(Layer other) const;

    int Index() const { return _index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    explicit Layer(int index) : _index(index) {}

    int _index = 0;
};

/// A set of layers. Content writes a list of names, one name, or "Everything".
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits(1u << layer.Index()) {}

    static LayerMask Everything();
    static LayerMask Of(std::span<const std::string> names);

    bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    void Add(Layer layer) { bits |= LayerMask(layer).bits; }
    void Remove(Layer layer) { bits &= ~LayerMask(layer).bits; }

    std::uint32_t bits = 0;
};

/// The asset "Layers": defines the game's layers, and which pairs of them raise no triggers.
class LayerTable final : public Asset {
public:
    static void Describe(TypeBuilder<LayerTable>& type);

    std::string FindContentProblem() const override;
    void OnEnabled() override;

private:
    std::vector<std::string> _names;
    std::map<std::string, std::vector<std::string>> _ignores;
};

} // namespace Engine
