/*
 * Repaints chosen vertices of a mesh copy, and separately animates material colours from
 * gradients. The components hand their colours to a prop, which picks vertices by comparing their
 * alpha with each key and writes the result to the copy its renderer shows. The prop owns that
 * copy and must outlive its use by the renderer. The material components keep no progress of their
 * own and derive the gradient position from the current time.
 */
#include "framework/ui/effects/MeshVertexColor.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {
namespace {

using Engine::Color;

// Half the distance between the two fixed keys, so their ranges, about 0.45 to 0.55 and 0.35 to
// 0.45, meet without overlapping.
constexpr float KeyTolerance = 0.05f;
constexpr float FirstKey = 0.5f;
constexpr float SecondKey = 0.4f;
// Makes mid grey neutral: a vertex channel of 0.5, doubled, is 1 and leaves the paint as it is.
constexpr Color Doubling{2, 2, 2, 2};

/// The two lists may be one.
void Recolor(const std::vector<Color>& source, const MeshColor& key, std::vector<Color>& result)
{
    // The paint carries the key's alpha, not that of the authored colour, so a replaced vertex can
    // still be found by the same key.
    const Color paint = key.color.WithAlpha(key.targetAlpha);
    for (std::size_t i = 0; i < source.size(); ++i)
        if (std::abs(source[i].a - key.targetAlpha) < KeyTolerance)
            result[i] = key.method == MeshColor::TintMethod ? source[i] * Doubling * paint : paint;
}

} // namespace

void MeshColor::Describe(Engine::TypeBuilder<MeshColor>& type)
{
    type.Field("targetAlpha", &MeshColor::targetAlpha);
    type.Field("color", &MeshColor::color);
    type.Field("method", &MeshColor::method);
}

void MeshVertexColorProp::Describe(Engine::TypeBuilder<MeshVertexColorProp>& type)
{
    // The authored name differs from the field's, so content depends on this string and not on the
    // C++ name.
    type.Field("meshFilter", &MeshVertexColorProp::renderer);
    type.Field("mesh", &MeshVertexColorProp::mesh);
    type.Field("defaultColor", &MeshVertexColorProp::defaultColor);
}

Engine::Mesh& MeshVertexColorProp::ShowNewCopy()
{
    // The prop keeps ownership and the renderer gets a plain pointer. Assigning here destroys any
    // earlier copy, so references to that one must not be kept.
    _copy = std::make_unique<Engine::Mesh>(*mesh);
    renderer->SetMesh(_copy.get());
    return *_copy;
}

void MeshVertexColorProp::UpdateColor(std::span<const MeshColor> colors)
{
    // The copy is reused only while the renderer still shows it. If another mesh was set
    // meanwhile, a fresh copy takes its place.
    Engine::Mesh& copy = _copy && renderer->SharedMesh() == _copy.get() ? *_copy : ShowNewCopy();
    // Starts from the copy, so vertices that match no key keep what an earlier call gave them.
    std::vector<Color> result = copy.Colors();
    // Matching against the source matters because a tint also changes alpha: 0.4 doubled and
    // multiplied by 0.4 gives 0.32, which the key 0.4 would no longer find. Where keys overlap,
    // the later one wins.
    for (const MeshColor& key : colors)
        Recolor(mesh->Colors(), key, result);
    copy.SetColors(std::move(result));
}

void SkinMeshVertexColorProp::Describe(Engine::TypeBuilder<SkinMeshVertexColorProp>& type)
{
    type.Field("skinMesh", &SkinMeshVertexColorProp::renderer);
    type.Field("mesh", &SkinMeshVertexColorProp::mesh);
    type.Field("alpha", &SkinMeshVertexColorProp::alpha);
    type.Field("color", &SkinMeshVertexColorProp::color);
    type.Field("defaultColor", &SkinMeshVertexColorProp::defaultColor);
}

void SkinMeshVertexColorProp::ReplaceColors()
{
    std::vector<Color> result = mesh->Colors();
    // Surplus entries of the longer list are ignored.
    for (std::size_t i = 0; i < std::min(alpha.size(), color.size()); ++i)
        Recolor(result, {alpha[i], color[i]}, result);
    ShowNewCopy().SetColors(std::move(result));
}

void MeshVertexColor::Describe(Engine::TypeBuilder<MeshVertexColor>& type)
{
    type.Field("target", &MeshVertexColor::target);
    type.Method("UpdateMeshInEditor", &MeshVertexColor::UpdateMeshInEditor);
}

void MeshVertexColor::UpdateColor(Color color1, Color color2)
{
    // The authored default colours play no part here; the two keys are fixed and both tint.
    const MeshColor keys[] = {{FirstKey, color1, MeshColor::TintMethod},
                              {SecondKey, color2, MeshColor::TintMethod}};
    target.UpdateColor(keys);
}

void SkinMeshVertexColor::Describe(Engine::TypeBuilder<SkinMeshVertexColor>& type)
{
    type.Field("target", &SkinMeshVertexColor::target);
    type.Method("UpdateMeshInEditor", &SkinMeshVertexColor::UpdateMeshInEditor);
}

void SkinMeshVertexColorDirect::Describe(Engine::TypeBuilder<SkinMeshVertexColorDirect>& type)
{
    type.Field("target", &SkinMeshVertexColorDirect::target);
    type.Method("UpdateMeshInEditor", &SkinMeshVertexColorDirect::UpdateMeshInEditor);
}

void ColorEntity::Describe(Engine::TypeBuilder<ColorEntity>& type)
{
    type.Field("colorName", &ColorEntity::colorName);
    type.Field("gradient", &ColorEntity::gradient);
}

void ColorEntity::Apply(Engine::Material& material, float cycles) const
{
    // Dropping the whole cycles makes the gradient repeat: 3.5 cycles reads it at 0.5.
    material.SetColor(colorName, gradient.Evaluate(std::fmod(cycles, 1.0f)));
}

void MatColorAnimation::Describe(Engine::TypeBuilder<MatColorAnimation>& type)
{
    type.Field("gradient", &MatColorAnimation::gradient);
    type.Field("colorName", &MatColorAnimation::colorName);
    type.Field("mat", &MatColorAnimation::_mat);
    type.Field("timeScale", &MatColorAnimation::_timeScale);
}

void MatColorAnimation::OnUpdate(float, float, float currentTime, float)
{
    Apply(*_mat, _timeScale * currentTime);
}

void MatColorsAnimation::Describe(Engine::TypeBuilder<MatColorsAnimation>& type)
{
    type.Field("colors", &MatColorsAnimation::_colors);
    type.Field("mat", &MatColorsAnimation::_mat);
    type.Field("timeScale", &MatColorsAnimation::_timeScale);
}

void MatColorsAnimation::OnUpdate(float, float, float currentTime, float)
{
    // Each entry gets the same cycle count, so the colours stay in step with one another.
    for (const ColorEntity& color : _colors)
        color.Apply(*_mat, _timeScale * currentTime);
}

} // namespace OrbPackage
