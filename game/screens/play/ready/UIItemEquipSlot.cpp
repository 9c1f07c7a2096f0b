/*
 * Draws one equipment slot and reports presses on it. `Init` stores the item and redraws; a press
 * plays a sound, then passes the slot itself to the `IEquipSlotSelect` found on the linked object.
 */
#include "game/screens/play/ready/UIItemEquipSlot.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"

namespace OrbPackage::Climbing {

void UIItemEquipSlot::Describe(Engine::TypeBuilder<UIItemEquipSlot>& type)
{
    type.Field("_selectReciever", &UIItemEquipSlot::_selectReciever);
    type.Field("_stateTab", &UIItemEquipSlot::_stateTab);
    type.Field("_iItem", &UIItemEquipSlot::_iItem);
    type.Method("OnButtonSelect", &UIItemEquipSlot::OnButtonSelect);
}

void UIItemEquipSlot::Init(Item* item)
{
    _item = item;
    UpdateUI();
}

void UIItemEquipSlot::UpdateUI()
{
    // Emptying a slot changes the tab alone: the image keeps its last sprite.
    _stateTab.Select(_item ? 1 : 0);
    if (_item)
        _iItem->SetSprite(_item->_showcaseSpr);
}

void UIItemEquipSlot::OnButtonSelect()
{
    Audio::PlayOneShot("select");
    // With no receiver, a press does nothing beyond the sound.
    if (IEquipSlotSelect* receiver = SelectReciever())
        receiver->SelectSlot(this);
}

IEquipSlotSelect* UIItemEquipSlot::SelectReciever() const
{
    return _selectReciever ? _selectReciever->Get<IEquipSlotSelect>() : nullptr;
}

} // namespace OrbPackage::Climbing
