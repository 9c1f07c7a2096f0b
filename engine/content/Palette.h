#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

#include <map>
#include <optional>
#include <string_view>

namespace Engine {

/// The colours that content may write by name, from the asset "Palette".
class Palette final : public Asset {
public:
    static void Describe(TypeBuilder<Palette>& type);

    /// Reads "#rrggbb", "#rrggbbaa", a name, or a name with an alpha: "ink 0.5".
    static std::optional<Color> Parse(std::string_view text);

private:
    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace Engine
