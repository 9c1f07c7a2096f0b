/*
 * Names the fields of the label options and of their provider for content, and looks up the option
 * for a language. The provider holds a list of options, and Find works on any such list, so a
 * component's own options are searched in the same way.
 */
#include "framework/services/localization/LocalOption.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Material.h"

namespace OrbPackage {

void LocalOption::Describe(Engine::TypeBuilder<LocalOption>& type)
{
    type.Field("localCode", &LocalOption::localCode);
    type.Field("font", &LocalOption::font);
    type.Field("fontMat", &LocalOption::fontMat);
    type.Field("fontAsset", &LocalOption::fontAsset);
    type.Field("defaultFontScale", &LocalOption::defaultFontScale);
    type.Field("defaultLineSpacing", &LocalOption::defaultLineSpacing);
    type.Field("isRTL", &LocalOption::isRTL);
    // Marks the language code as the field that identifies an option.
    type.Key("localCode");
}

LocalOption LocalOption::Find(std::span<const LocalOption> options, std::string_view language)
{
    // The first match wins if a code occurs twice. The result is a copy, so it stays usable after
    // the list changes, and callers test IsNull instead of a pointer.
    const auto option = std::ranges::find(options, language, &LocalOption::localCode);
    return option == options.end() ? Null() : *option;
}

void LocalOptionProvider::Describe(Engine::TypeBuilder<LocalOptionProvider>& type)
{
    type.Field("priority", &LocalOptionProvider::priority);
    type.Field("localAssetName", &LocalOptionProvider::localAssetName);
    type.Field("localData", &LocalOptionProvider::localData);
}

} // namespace OrbPackage
