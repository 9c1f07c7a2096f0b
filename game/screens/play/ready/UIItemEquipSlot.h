#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

class UIItemEquipSlot;

class IEquipSlotSelect {
public:
    virtual void SelectSlot(UIItemEquipSlot* slot) = 0;

protected:
    virtual ~IEquipSlotSelect() = default;
};

/// Shows one carried item, or an empty place for one.
class UIItemEquipSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIItemEquipSlot>& type);

    /// Null empties the slot.
    void Init(Item* item);
    void UpdateUI();
    void OnButtonSelect();
    IEquipSlotSelect* SelectReciever() const;

private:
    Engine::Handle<Engine::SceneObject> _selectReciever;
    /// The empty look and the filled one.
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Image> _iItem;
    Engine::Handle<Item> _item;
};

} // namespace OrbPackage::Climbing
