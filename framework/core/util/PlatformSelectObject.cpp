/*
 * Shows androidImg and hides iOSImg whenever OnEnabled runs; a handle that is not set is skipped,
 * so either may be left empty.
 */
#include "framework/core/util/PlatformSelectObject.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void PlatformSelectObject::Describe(Engine::TypeBuilder<PlatformSelectObject>& type)
{
    type.Field("androidImg", &PlatformSelectObject::androidImg);
    type.Field("iOSImg", &PlatformSelectObject::iOSImg);
}

void PlatformSelectObject::OnEnabled()
{
    if (androidImg)
        androidImg->SetActive(true);
    if (iOSImg)
        iOSImg->SetActive(false);
}

} // namespace OrbPackage
