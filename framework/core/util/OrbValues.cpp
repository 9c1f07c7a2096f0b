/*
 * Registers each member of the colour and vector value types under its own name, so that code
 * working from type information can reach them by name.
 */
#include "framework/core/util/OrbValues.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void OrbColor::Describe(Engine::TypeBuilder<OrbColor>& type)
{
    type.Field("r", &OrbColor::r);
    type.Field("g", &OrbColor::g);
    type.Field("b", &OrbColor::b);
    type.Field("a", &OrbColor::a);
}

void OrbVector3::Describe(Engine::TypeBuilder<OrbVector3>& type)
{
    type.Field("x", &OrbVector3::x);
    type.Field("y", &OrbVector3::y);
    type.Field("z", &OrbVector3::z);
}

} // namespace OrbPackage
