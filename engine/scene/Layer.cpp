/*
 * Keeps the layer names, whose positions serve as layer indices, and for each layer a mask of
 * those it ignores. Names are added but never removed, so an index stays valid. LayerTable fills
 * both tables from content when it is enabled.
 */
#include "engine/scene/Layer.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// LayerMask has 32 bits, one for each layer.
constexpr std::size_t MostLayers = 32;

std::vector<std::string> names{"Default", "UI"};
std::array<LayerMask, MostLayers> ignoredBy;

} // namespace

Layer Layer::Define(std::string_view name)
{
    // A known name takes no new place: defining "UI" again gives index 1, even when the table is
    // full.
    if (!Exists(name)) {
        if (names.size() == MostLayers)
            throw std::length_error("there can be at most 32 layers");
        names.emplace_back(name);
    }
    return Named(name);
}

bool Layer::Exists(std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

Layer Layer::Named(std::string_view name)
{
    const auto found = std::ranges::find(names, name);
    if (found != names.end())
        return Layer(static_cast<int>(found - names.begin()));
    Content::ReportMissing("layer", name);
    return {};
}

void Layer::SetIgnored(Layer a, Layer b)
{
    // Recorded on both sides, so Meets gives the same answer whichever layer asks.
    ignoredBy[a._index].Add(b);
    ignoredBy[b._index].Add(a);
}

bool Layer::Meets(Layer other) const
{
    return !ignoredBy[_index].Contains(other);
}

const std::string& Layer::Name() const
{
    return names[_index];
}

LayerMask LayerMask::Everything()
{
    LayerMask mask;
    // Includes the bits of layers that are yet to be defined.
    mask.bits = ~0u;
    return mask;
}

LayerMask LayerMask::Of(std::span<const std::string> layerNames)
{
    LayerMask mask;
    for (const std::string& name : layerNames)
        mask.Add(Layer::Named(name));
    return mask;
}

void LayerTable::Describe(TypeBuilder<LayerTable>& type)
{
    type.Field("names", &LayerTable::_names);
    type.Field("ignores", &LayerTable::_ignores);
}

std::string LayerTable::FindContentProblem() const
{
    // Copies each entry, so that adding the key to the names to check leaves the asset unchanged.
    for (auto [layer, mentioned] : _ignores) {
        mentioned.push_back(layer);
        for (const std::string& name : mentioned)
            if (!Layer::Exists(name) && std::ranges::count(_names, name) == 0)
                return "unknown layer '" + name + "'";
    }
    return {};
}

void LayerTable::OnEnabled()
{
    for (const std::string& name : _names)
        Layer::Define(name);
    for (const auto& [layer, ignored] : _ignores)
        for (const std::string& other : ignored)
            Layer::SetIgnored(Layer::Named(layer), Layer::Named(other));
}

} // namespace Engine
