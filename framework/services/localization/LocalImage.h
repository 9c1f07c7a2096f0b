#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "framework/services/localization/LocalizedComponent.h"

namespace OrbPackage {

/// Shows the sprite whose name is the prefix followed by the language, or else the prefix alone.
class LocalImage final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalImage>& type);
    void OnLocalize() override;

private:
    Engine::Handle<Engine::Image> _img;
    Engine::Handle<Engine::SpriteAtlas> _atlas;
    std::string _defaultLanguege = "english";
    std::string _spritePrefixName;
    bool _setNativeSize = false;
};

} // namespace OrbPackage
