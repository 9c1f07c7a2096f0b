/*
 * Describes the settings' structures to content and picks the settings that are in force.
 */
#include "engine/render/RenderSettings.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Environment.h"

namespace Engine {

void Sky::Describe(TypeBuilder<Sky>& type)
{
    type.Field("top", &Sky::top);
    type.Field("horizon", &Sky::horizon);
    type.Field("bottom", &Sky::bottom);
    type.Field("spread", &Sky::spread);
    type.Field("sunGlow", &Sky::sunGlow);
    type.Field("sunDirection", &Sky::sunDirection);
    type.Field("sunSize", &Sky::sunSize);
}

void Fog::Describe(TypeBuilder<Fog>& type)
{
    type.Field("enabled", &Fog::enabled);
    type.Field("color", &Fog::color);
    type.Field("mode", &Fog::mode);
    type.Field("density", &Fog::density);
    type.Field("start", &Fog::start);
    type.Field("end", &Fog::end);
}

void Haze::Describe(TypeBuilder<Haze>& type)
{
    type.Field("color", &Haze::color);
    type.Field("start", &Haze::start);
    type.Field("end", &Haze::end);
}

void DirectionalLight::Describe(TypeBuilder<DirectionalLight>& type)
{
    type.Field("color", &DirectionalLight::color);
    type.Field("intensity", &DirectionalLight::intensity);
    type.Field("direction", &DirectionalLight::direction);
}

RenderSettings& RenderSettings::Current()
{
    // Lives until the program ends, so anything written while no environment is enabled is still
    // there the next time none is.
    static RenderSettings defaults;
    Environment* environment = Environment::Latest();
    // An Environment is itself a RenderSettings, so the caller gets the component's own fields,
    // and writing changes that environment. The reference does not follow later changes: ask again
    // after an environment is enabled or disabled.
    return environment ? *environment : defaults;
}

} // namespace Engine
