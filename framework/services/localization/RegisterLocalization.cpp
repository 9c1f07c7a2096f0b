/*
 * Makes the localization types known to the engine and adds a check for text keys.
 */
#include "framework/services/localization/RegisterLocalization.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/FontReplace.h"
#include "framework/services/localization/LocalImage.h"
#include "framework/services/localization/LocalMeshReplace.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/Localize.h"

namespace OrbPackage {

void RegisterLocalization()
{
    Engine::Register<Localization, LocalOptionProvider>();
    Engine::Register<Localize, LocalizeFormat, LocalizeFormatInverse, LocalizeLink>();
    Engine::Register<FontReplace, FontReplaceTextMesh, LocalImage, LocalMeshReplace>();
    // Keys of the kind "text", as the components declare them with Names("text"), are checked
    // through Exists, which tries to load the texts if none are there yet.
    Engine::Content::AddNameCheck("text",
                                  [](const std::string& key) { return Localization::Exists(key); });
}

} // namespace OrbPackage
