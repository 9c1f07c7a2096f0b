/*
 * Fills a label with the version text whenever the component is enabled.
 */
#include "framework/services/device/AppVersionUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Label.h"

namespace OrbPackage {

void AppVersionUI::Describe(Engine::TypeBuilder<AppVersionUI>& type)
{
    type.Field("versionText", &AppVersionUI::versionText);
}

void AppVersionUI::OnEnabled()
{
    // The two literals are joined at compile time, so CRIMP_VERSION must expand to a string
    // literal, not a number.
    versionText->SetText("VERSION " CRIMP_VERSION);
}

} // namespace OrbPackage
