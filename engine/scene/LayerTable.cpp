/*
 * Checks the layer names that the asset mentions, then enters them and their ignored pairs into
 * the tables behind Layer.
 */
#include "engine/scene/LayerTable.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace Engine {

void LayerTable::Describe(TypeBuilder<LayerTable>& type)
{
    type.Field("names", &LayerTable::_names);
    type.Field("ignores", &LayerTable::_ignores);
}

// A name listed in this asset passes too, since OnEnabled has yet to define it.
std::string LayerTable::FindContentProblem() const
{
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
    // Names come first, because Named would report an undefined one as missing and give "Default".
    for (const std::string& name : _names)
        Layer::Define(name);
    for (const auto& [layer, ignored] : _ignores)
        for (const std::string& other : ignored)
            Layer::SetIgnored(Layer::Named(layer), Layer::Named(other));
}

} // namespace Engine
