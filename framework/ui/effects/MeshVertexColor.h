#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/UpdatableMonobehaviour.h"

#include <span>

// Recolouring parts of a mesh, which are told apart by the alpha of their vertices. The renderer
// gets a copy; the source mesh never changes.

namespace OrbPackage {

struct MeshColor {
    /// With this method the vertex's own colour, doubled, is multiplied; any other replaces it.
    static constexpr int TintMethod = 1;

    static void Describe(Engine::TypeBuilder<MeshColor>& type);

    float targetAlpha = 1;
    Engine::Color color;
    int method = 0;
};

class MeshVertexColorProp {
public:
    static void Describe(Engine::TypeBuilder<MeshVertexColorProp>& type);

    void UpdateColor() { UpdateColor(defaultColor); }
    /// The keys are read from the source mesh, so a second call gives the same colours.
    void UpdateColor(std::span<const MeshColor> colors);

    Engine::Handle<Engine::MeshRenderer> renderer;
    Engine::Handle<Engine::Mesh> mesh;
    std::vector<MeshColor> defaultColor;

protected:
    /// Gives the renderer a fresh copy of the source, in place of any earlier one.
    Engine::Mesh& ShowNewCopy();

private:
    std::unique_ptr<Engine::Mesh> _copy;
};

class SkinMeshVertexColorProp : public MeshVertexColorProp {
public:
    static void Describe(Engine::TypeBuilder<SkinMeshVertexColorProp>& type);

    /// Replaces by the pairs of `alpha` and `color`, in a fresh copy.
    void ReplaceColors();

    std::vector<float> alpha;
    std::vector<Engine::Color> color;
};

class MeshVertexColor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MeshVertexColor>& type);

    /// Tints the vertices of alpha 0.5 and those of alpha 0.4.
    void UpdateColor(Engine::Color color1, Engine::Color color2);
    void UpdateMeshInEditor() { target.UpdateColor(); }

    MeshVertexColorProp target;
};

class SkinMeshVertexColor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinMeshVertexColor>& type);

    void UpdateMeshInEditor() { target.UpdateColor(); }

    SkinMeshVertexColorProp target;
};

class SkinMeshVertexColorDirect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinMeshVertexColorDirect>& type);

    void UpdateMeshInEditor() { UpdateMesh(target); }
    static void UpdateMesh(SkinMeshVertexColorProp& tgt) { tgt.ReplaceColors(); }

    SkinMeshVertexColorProp target;
};

// Components that run a shared material's colours through gradients, `timeScale` times a second.

struct ColorEntity {
    static void Describe(Engine::TypeBuilder<ColorEntity>& type);

    void Apply(Engine::Material& material, float cycles) const;

    std::string colorName = "color";
    Engine::Gradient gradient;
};

class MatColorAnimation final : public UpdatableMonobehaviour, public ColorEntity {
public:
    static void Describe(Engine::TypeBuilder<MatColorAnimation>& type);

private:
    void OnUpdate(float, float, float currentTime, float) override;

    Engine::Handle<Engine::Material> _mat;
    float _timeScale = 1;
};

class MatColorsAnimation final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<MatColorsAnimation>& type);

private:
    void OnUpdate(float, float, float currentTime, float) override;

    std::vector<ColorEntity> _colors;
    Engine::Handle<Engine::Material> _mat;
    float _timeScale = 1;
};

} // namespace OrbPackage
