#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/tabs/Tab.h"
#include "game/model/items/Item.h"

// The list pickers: rows of items that wear, buy or carry the chosen one at once, for screens
// that have no room for a wardrobe page (the ready panel's quick outfit).

namespace OrbPackage::Climbing {

/// What a list's rows tell when one is chosen, or its action button is pressed.
class ISelectReciever {
public:
    virtual void SelectOf(int selectNum) = 0;
    virtual void ActionOf(int selectNum) = 0;

protected:
    virtual ~ISelectReciever() = default;
};

/// A row's button: it highlights the row and tells the list.
class UISelectSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISelectSlot>& type);

    void OnButtonSelect(int num);
    void OnButtonAction(int num);
    /// Null while `_selectReciever` is unset.
    ISelectReciever* SelectReciever() const;

private:
    Engine::Handle<Engine::SceneObject> _selectReciever;
    Engine::Handle<Tab> _selectTab;
};

/// A row's item: its name and its effects, one a line.
class UIItemSlot : public Engine::Component {
public:
    using DescribedRoot = UIItemSlot;
    static void Describe(Engine::TypeBuilder<UIItemSlot>& type);

    void Init(Item* item);
    virtual void UpdateUI();

protected:
    Engine::Handle<Engine::Label> _tName;
    Engine::Handle<Engine::Label> _tBoost;
    /// Optional: shown over a character or glove that is still locked, which its row refuses.
    Engine::Handle<Engine::SceneObject> _oLocked;
    Engine::Handle<Item> _item;
};

/// A boost's row, with the stock and, in a list of boosts to carry, whether the slot being filled
/// holds it or another slot does.
class UIItemConsumableSlot final : public UIItemSlot {
public:
    static void Describe(Engine::TypeBuilder<UIItemConsumableSlot>& type);

    void UpdateUI() override;
    bool IsEquipped() const { return _isEquipped; }

private:
    Engine::Handle<Engine::Label> _tQuantity;
    bool _equipList = false;
    Engine::Handle<Engine::SceneObject> _aIsThisSlot;
    Engine::Handle<Engine::SceneObject> _aIsEquipped;
    bool _isThisSlot = false;
    bool _isEquipped = false;
};

/// A list of one kind of item, its rows filled in order and the current item highlighted.
class ItemPicker : public Engine::Component, public ISelectReciever {
public:
    using DescribedRoot = ItemPicker;
    static void Describe(Engine::TypeBuilder<ItemPicker>& type);

    void UpdateUI();
    void ActionOf(int) override {}

protected:
    virtual Item::List List() const = 0;
    virtual std::string CurrentId() const = 0;
    virtual void OnUpdated() {}
    /// The place of the current item in the list; -1 when it is not there.
    int CurrentIndex() const;
    /// Null out of the list.
    Item* ItemAt(int index) const;
    /// A locked character or glove is refused with a toast, and the highlight stays.
    bool RefuseLocked(const Item& item);
    /// Puts on the unlocked glove of a row and marks the record; false when there is none.
    bool WearGloveAt(int index);
    std::vector<UIItemSlot*> Slots() const;

    Engine::Handle<Engine::SceneObject> _aSlotList;
    Engine::Handle<Tab> _selectValue;

private:
    void OnEnabled() override { UpdateUI(); }
};

/// Wears the chosen character at once.
class UICharacterSelect final : public ItemPicker {
public:
    static void Describe(Engine::TypeBuilder<UICharacterSelect>& type);
    void SelectOf(int selectNum) override;

private:
    Item::List List() const override { return Item::characterList; }
    std::string CurrentId() const override;
};

/// Wears the chosen glove at once, on the character in the scene too.
class UIGloveSelect final : public ItemPicker {
public:
    static void Describe(Engine::TypeBuilder<UIGloveSelect>& type);
    void SelectOf(int selectNum) override;

private:
    Item::List List() const override { return Item::gloveList; }
    std::string CurrentId() const override;
};

/// Wears the chosen glove for the stats; the character in the scene keeps its hands.
class UIGloveEquipSelect final : public ItemPicker {
public:
    static void Describe(Engine::TypeBuilder<UIGloveEquipSelect>& type);
    void SelectOf(int selectNum) override;

private:
    Item::List List() const override { return Item::gloveList; }
    std::string CurrentId() const override;
};

/// The plain boosts, of which the chosen one is bought into the stock.
class UIMiscSelect final : public ItemPicker {
public:
    static void Describe(Engine::TypeBuilder<UIMiscSelect>& type);
    void SelectOf(int selectNum) override;
    /// One purchase for each press, however fast a second one follows.
    void OnButtonActBuy();

private:
    Item::List List() const override;
    std::string CurrentId() const override;
    void OnUpdated() override;

    Engine::Handle<Engine::Label> _tBuyCost;
    /// Real time of the last purchase.
    float _boughtAt = -1;
};

/// The plain boosts in stock, of which the chosen one fills the boost slot being chosen.
class UIMiscEquipSelect final : public ItemPicker {
public:
    static void Describe(Engine::TypeBuilder<UIMiscEquipSelect>& type);
    void SelectOf(int selectNum) override;
    void OnButtonSelect();
    void OnButtonRemove();

private:
    Item::List List() const override;
    std::string CurrentId() const override;
    void OnUpdated() override;

    int _selectNum = 0;
};

/// The ready panel's quick outfit, whose pickers change the climber before the climb.
class UIQuickEquip final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIQuickEquip>& type);

    /// Puts the chosen character, with its glove and accessories, in place of the one waiting in
    /// the scene, and redraws the ready panel.
    static void Redress();
};

/// Plain boosts only: a time boost is bought on the boost page, never carried.
Item::List PlainBoosts();

} // namespace OrbPackage::Climbing
