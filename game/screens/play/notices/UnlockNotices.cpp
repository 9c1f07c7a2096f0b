/*
 * Binds and fills the unlock notices, and plays their sound on opening.
 */
#include "game/screens/play/notices/UnlockNotices.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage::Climbing {

void UnlockNotice::Describe(Engine::TypeBuilder<UnlockNotice>& type)
{
    type.Base<Notice>();
    type.Field("_icon", &UnlockNotice::_icon);
    type.Field("_tMsg", &UnlockNotice::_tMsg);
}

void UnlockNotice::Opening()
{
    Notice::Opening();
    Audio::PlayOneShot("msgUnlock");
}

void UnlockNotice::Present(Engine::Sprite* picture, std::string_view nameKey, Callback callback)
{
    _callback = std::move(callback);
    _icon->SetSprite(picture);
    // The size follows the sprite, so the sprite has to be set first.
    _icon->SetNativeSize();
    // The localized name goes in single quotes, followed by the localized "unlock" text.
    _tMsg->SetText(
        Engine::Format("'{0}' {1}", Localization::Get(nameKey), Localization::Get("unlock")));
}

} // namespace OrbPackage::Climbing
