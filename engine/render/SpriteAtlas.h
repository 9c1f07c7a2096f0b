#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

/// The sprites of one folder and those below it, looked up by file name. Content makes one with a
/// file that says `{asset: SpriteAtlas, folder: Sprites/Icons}`.
class SpriteAtlas final : public Asset {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// Null when there is none; for lookups that have a fallback.
    Sprite* Find(std::string_view name) const;
    /// Like Find, but a missing sprite is reported as missing content.
    Sprite* Get(std::string_view name) const;

private:
    std::string _folder;
    mutable std::map<std::string, std::string, std::less<>> _pathsByName;
};

} // namespace Engine
