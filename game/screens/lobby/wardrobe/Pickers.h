#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/tabs/Tab.h"
#include "game/model/items/Item.h"

// The item cards and rows. A wardrobe page shows a column of cards, each of which tells its page
// when it is pressed; a list picker is a row of items that wears, buys or carries the chosen one
// at once, for screens that have no room for a wardrobe page (the ready panel's quick outfit).

namespace OrbPackage::Climbing {

/// One stat of an item on its card: the stat's icon and its signed value. A None option hides it.
class ItemEffectSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemEffectSlot>& type);

    void Init(const EffectOption& option);

private:
    Engine::Handle<Engine::Image> _iEffect;
    Engine::Handle<Engine::Label> _tValue;
    /// Before the stat's name, in the balance values' atlas: "uEff-" finds "uEff-Strength".
    std::string _spritePrefix;
    EffectOption _option;
};

/// A card in one of the wardrobe's columns: picture, name, stats, and a ribbon that says whether
/// the item is locked, owned or in use. Subclasses say which item they show and what in use means.
class EquipItemSlot : public Engine::Component {
public:
    using DescribedRoot = EquipItemSlot;
    static void Describe(Engine::TypeBuilder<EquipItemSlot>& type);

    /// The ribbon's looks; `_ribbonNames` is indexed by state: 0 locked, 1 owned, 2 in use.
    struct RibbonState {
        static void Describe(Engine::TypeBuilder<RibbonState>& type);

        void Init(int state) const;

        Engine::Handle<Engine::Image> _iRibbon;
        std::string _deactiveRibbonName;
        std::string _activeRibbonName;
        std::string _usedRibbonName;
        std::vector<std::string> _ribbonNames;
        Engine::Color _deactiveRibbonColor;
        Engine::Color _activeRibbonColor;
    };

    void Init(Item* item);
    virtual void UpdateUI();
    virtual void UpdateRibbonState();
    virtual void OnButtonSelect() {}

protected:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Label> _tName;
    std::vector<Engine::Handle<ItemEffectSlot>> _effectSlot;
    RibbonState _ribbonState;
    Engine::Handle<Item> _item;
};

class EquipScreen;

/// A card of the character, glove or accessory column, which tells its page when it is pressed.
/// Its index is its item's place in the catalogue list of its kind.
class WardrobeSlot : public EquipItemSlot {
public:
    void UpdateUI() override;
    void UpdateRibbonState() override;
    void OnButtonSelect() override;

protected:
    explicit WardrobeSlot(bool playsSelectSound) : _playsSelectSound(playsSelectSound) {}

    void OnEnabled() override;
    void OnDisabled() override;

    int _index = 0;
    Engine::Handle<Engine::SceneObject> _equippedMark;
    Engine::Handle<EquipScreen> _screen;

private:
    bool _playsSelectSound;
};

class EquipChaSlot final : public WardrobeSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipChaSlot>& type);
    EquipChaSlot() : WardrobeSlot(false) {}
};

class EquipGloveSlot final : public WardrobeSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipGloveSlot>& type);
    EquipGloveSlot() : WardrobeSlot(true) {}
};

class EquipAccSlot final : public WardrobeSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipAccSlot>& type);
    EquipAccSlot() : WardrobeSlot(true) {}
};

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
