/*
 * Describes a material's fields to content and lets code read or write the colours and numbers
 * among them by those same names, through one shared lookup.
 */
#include "engine/render/Material.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"

namespace Engine {

namespace {

template <class T>
T* FindProperty(const Material& material, std::string_view name)
{
    // The const is cast away so that one lookup serves getters and setters alike; the getters only
    // read through the result, and the setters start from a material that is not const.
    const ValueRef all{const_cast<Material*>(&material), &TypeOf<Material>()};
    // The type must match exactly: asking FloatNamed for "color" reports it as missing and gives
    // 0.
    if (const ValueRef field = all.Field(name); field && field.type == &TypeOf<T>())
        return &field.As<T>();
    Content::ReportMissing("material property", name);
    return nullptr;
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("shading", &Material::shading);
    type.Field("blend", &Material::blend);
    type.Field("twoSided", &Material::twoSided);
    type.Field("receivesShadow", &Material::receivesShadow);
    type.Field("color", &Material::color);
    type.Field("emission", &Material::emission);
    type.Field("flash", &Material::flash);
    type.Field("glow", &Material::glow);
    type.Field("rim", &Material::rim);
    type.Field("gloss", &Material::gloss);
    type.Field("fog", &Material::fog);
}

Color Material::ColorNamed(std::string_view name) const
{
    const Color* property = FindProperty<Color>(*this, name);
    // White, which leaves whatever it multiplies unchanged.
    return property ? *property : Color{};
}

void Material::SetColor(std::string_view name, Color value)
{
    if (Color* property = FindProperty<Color>(*this, name))
        *property = value;
}

float Material::FloatNamed(std::string_view name) const
{
    const float* property = FindProperty<float>(*this, name);
    return property ? *property : 0;
}

void Material::SetFloat(std::string_view name, float value)
{
    if (float* property = FindProperty<float>(*this, name))
        *property = value;
}

} // namespace Engine
