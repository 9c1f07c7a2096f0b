/*
 * Exposes the license number to content, on top of the fields that items share.
 */
#include "game/model/items/GradeLicense.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void GradeLicense::Describe(Engine::TypeBuilder<GradeLicense>& type)
{
    type.Base<Item>();
    type.Field("_licenseNum", &GradeLicense::_licenseNum);
}

} // namespace OrbPackage::Climbing
