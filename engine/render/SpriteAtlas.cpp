/*
 * Finds sprites by the last part of their path, through an index that the first lookup fills from
 * the folder's listing and later ones reuse.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"

namespace Engine {

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type)
{
    type.Field("folder", &SpriteAtlas::_folder);
}

Sprite* SpriteAtlas::Find(std::string_view name) const
{
    if (_pathsByName.empty()) {
        // When two subfolders hold the same file name, emplace keeps the one listed first. A path
        // without a slash is its own name, since npos + 1 is 0.
        for (const std::string& path : Content::List(_folder))
            _pathsByName.emplace(path.substr(path.rfind('/') + 1), path);
    }
    const auto found = _pathsByName.find(name);
    return found == _pathsByName.end() ? nullptr : Content::Find<Sprite>(found->second);
}

Sprite* SpriteAtlas::Get(std::string_view name) const
{
    Sprite* sprite = Find(name);
    if (!sprite)
        Content::ReportMissing("sprite", name);
    return sprite;
}

} // namespace Engine
