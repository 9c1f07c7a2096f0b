/*
 * Makes Palette known by name and tells the content store which importer reads which extension and
 * how names of assets are checked.
 */
#include "engine/content/RegisterContent.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Palette.h"
#include "engine/content/TypeBuilder.h"

namespace Engine {
namespace {

// The file's contents go unparsed into one TextAsset, which the ContentFile takes over.
void ImportText(ContentFile& file)
{
    auto asset = std::make_unique<TextAsset>();
    asset->text = Content::ReadWholeFile(file.diskPath);
    file.Add(std::move(asset));
}

} // namespace

void RegisterContent()
{
    Register<Palette>();

    Content::AddImporter(".yaml", &Content::ImportYaml);
    for (const char* extension : {".txt", ".csv", ".bytes"})
        Content::AddImporter(extension, &ImportText);
    Content::AddNameCheck("asset", [](const std::string& path) { return Content::Exists(path); });
}

} // namespace Engine
