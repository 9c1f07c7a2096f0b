/*
 * Fills the dialog for a finished purchase with the item's showcase picture and a line that names
 * it.
 */
#include "game/screens/play/shop/ModalPurchasedItem.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage::Climbing {

void ModalPurchasedItem::Describe(Engine::TypeBuilder<ModalPurchasedItem>& type)
{
    type.Field("_icon", &ModalPurchasedItem::_icon);
    type.Field("_tMsg", &ModalPurchasedItem::_tMsg);
    type.Method("OnButtonClose", &ModalPurchasedItem::OnButtonClose);
}

void ModalPurchasedItem::Init(const Item& item)
{
    _icon->SetSprite(item._showcaseSpr);
    // Follows the sprite, since the native size is that of the picture now set.
    _icon->SetNativeSize();
    _tMsg->SetText(
        Engine::Format("'{0}' {1}", Localization::Get(item._nameCode), Localization::Get("buy")));
}

} // namespace OrbPackage::Climbing
