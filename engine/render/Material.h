#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/render/Blend.h"

namespace Engine {

/// How a mesh's vertex colours are turned into a picture. Changing a material changes everything
/// that uses it; see Renderer::OwnMaterial and MeshRenderer::SetTint for changing one thing.
class Material final : public Asset {
public:
    enum class Shading {
        Unlit,
        /// Lit at the vertices: the cheap choice, for faceted scenery.
        Matte,
        /// Lit at every pixel, with rim and gloss: for small, round things.
        Polished,
    };

    static void Describe(TypeBuilder<Material>& type);

    /// By the names of the fields below. An unknown name is reported as missing content.
    Color ColorNamed(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float FloatNamed(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    Shading shading = Shading::Matte;
    /// The alpha of vertex colours is opacity only in a material that blends.
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool receivesShadow = false;
    /// Multiplies the vertex colours.
    Color color;
    /// Added after lighting.
    Color emission{0, 0, 0};
    /// Painted over the result, as strongly as its alpha says.
    Color flash{1, 1, 1, 0};
    /// 0 is fully lit by the scene, 1 shows the plain colours.
    float glow = 0;
    float rim = 0;
    float gloss = 0;
    /// The share of the scene's fog that it takes.
    float fog = 1;
};

ENGINE_ENUM(Material::Shading, Unlit, Matte, Polished)

} // namespace Engine
