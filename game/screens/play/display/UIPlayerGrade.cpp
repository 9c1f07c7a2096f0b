/*
 * Shows the player's grade and keeps it current by listening to UserData between enabling and
 * disabling. The picture and the label are each optional.
 */
#include "game/screens/play/display/UIPlayerGrade.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void UIPlayerGrade::Describe(Engine::TypeBuilder<UIPlayerGrade>& type)
{
    type.Field("_iGrade", &UIPlayerGrade::_iGrade);
    type.Field("_tGrade", &UIPlayerGrade::_tGrade);
    type.Field("_spritePrefix", &UIPlayerGrade::_spritePrefix);
}

void UIPlayerGrade::OnEnabled()
{
    UserData::Instance()->_playerGrade.Add(this, &UIPlayerGrade::UpdateGrade);
}

void UIPlayerGrade::OnDisabled()
{
    if (UserData* record = UserData::Instance())
        record->_playerGrade.RemoveAllOf(this);
}

// Either widget may be left unset. A val of 0 gives a picture name ending in 00 and the text 1.
void UIPlayerGrade::UpdateGrade(int val)
{
    if (_iGrade) {
        _iGrade->SetSprite(
            PrefClimb::Instance()->_atlas->Get(Engine::Format("{0}{1:00}", _spritePrefix, val)));
        // Takes its size from the sprite, so it has to follow SetSprite.
        _iGrade->SetNativeSize();
    }
    if (_tGrade)
        _tGrade->SetText(Engine::ToText(val + 1));
}

} // namespace OrbPackage::Climbing
