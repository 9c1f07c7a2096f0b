#pragma once

#include "engine/content/Asset.h"

#include <map>
#include <vector>

namespace Engine {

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
