/*
 * Swaps an image's sprite for the one that belongs to the current language, looking it up by name
 * in an atlas. It does nothing unless prefix, image and atlas are all set.
 */
#include "framework/services/localization/LocalImage.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage {

void LocalImage::Describe(Engine::TypeBuilder<LocalImage>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("_img", &LocalImage::_img);
    type.Field("_atlas", &LocalImage::_atlas);
    type.Field("_defaultLanguege", &LocalImage::_defaultLanguege);
    type.Field("_spritePrefixName", &LocalImage::_spritePrefixName);
    type.Field("_setNativeSize", &LocalImage::_setNativeSize);
}

void LocalImage::OnLocalize()
{
    if (_spritePrefixName.empty() || !_img || !_atlas)
        return;
    Engine::Sprite* sprite = nullptr;
    // With the prefix "title_", French looks for "title_french". The default language skips this
    // and takes "title_" directly.
    if (Localization::language() != _defaultLanguege)
        sprite = _atlas->Find(_spritePrefixName + Localization::language());
    if (!sprite)
        sprite = _atlas->Get(_spritePrefixName);
    _img->SetSprite(sprite);
    // Comes after the sprite is set, because the native size is that of the sprite shown.
    if (_setNativeSize)
        _img->SetNativeSize();
}

} // namespace OrbPackage
