#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/ui/tabs/Tab.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"
#include "game/screens/lobby/PageTabs.h"
#include "game/screens/lobby/wardrobe/Pickers.h"

namespace OrbPackage::Climbing {

class GameState;
class PlayerState;

/// A page of the wardrobe for characters, gloves or accessories: a scrolling column of cards with
/// a mark over the chosen one, and a panel of what the chosen item allows. The chosen item is
/// `GameState::_selectedItemIndex`, which the showcase and the stat panel follow while previews
/// are on; what is worn and owned is the player record's. The three pages differ only in their
/// list and in what wearing and buying mean.
class EquipScreen : public Engine::Component {
public:
    using DescribedRoot = EquipScreen;
    static void Describe(Engine::TypeBuilder<EquipScreen>& type);

    /// The states of the chosen item, which are also the entries of `_stateTab`.
    enum State { NoneChosen = -1, Locked = 0, Owned = 1, Worn = 2 };

    void FocusEquippedItem(int index);
    virtual void RepositionSelectMark(int index);
    void UpdateUI();
    void RefreshSlots();
    /// Previews the item at `index`, then does what choosing means on this page.
    void OnSelectItem(int index);
    virtual void OnButtonEquip() = 0;

    virtual bool IsWorn(const Item& item) const = 0;
    State StateOf(const Item& item) const;
    /// Null out of the list.
    Item* ItemAt(int index) const;

protected:
    virtual const Item::List& List() const = 0;
    virtual ItemType Kind() const = 0;
    /// -1 when nothing of the kind is worn.
    virtual int WornIndex() const = 0;
    virtual std::string LockedPriceText(const Item& item) const;
    virtual void OnOpened() {}
    /// After the chosen item is marked and its stats are read: by default, tells the listeners.
    virtual void AfterChoosing(GameState& game);
    virtual void OnClosed() {}

    /// Null when nothing, or something out of the list, is chosen.
    Item* Chosen() const;
    /// The chosen item once again to every listener, so that the showcase dresses anew.
    static void RaiseSelectedIndex();

    /// Wears the chosen character or glove: the record's `worn` names it, and `dress` puts it on
    /// the main climber. A locked one is refused with a toast.
    void WearChosen(ObservableString& worn, void (PlayerState::*dress)(const std::string& itemId));
    /// Asks to buy the chosen glove or accessory, whose price can be paid.
    void ConfirmPurchase(std::function<void()> buy) const;
    /// Unlocks, then wears by `wear`, unless the item was bought meanwhile: so a second
    /// confirmation, however fast, pays nothing.
    void BuyChosen(std::string_view analyticsKind, const Costs& price,
                   const std::function<void(const Item&)>& wear);

    Engine::Handle<Engine::AnchoredRect> _selectMark;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    float ContentOffsetOf(int index) const;

    std::vector<Engine::Handle<EquipItemSlot>> _slots;
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Label> _tCost;
    Engine::Handle<Engine::ScrollView> _scrollRect;
    Engine::Handle<Engine::AnchoredRect> _scrollContents;
    /// Canvas units: the content's offset that shows the first card, and the distance between two.
    float _itemCenterY = -420;
    float _itemInterval = 430;
    Range _clamp;
};

/// Characters unlock with trophies alone, so choosing an open one wears it at once.
class EquipCha final : public EquipScreen {
public:
    static void Describe(Engine::TypeBuilder<EquipCha>& type);

    void OnButtonEquip() override;
    bool IsWorn(const Item& item) const override;

private:
    const Item::List& List() const override { return Item::characterList; }
    ItemType Kind() const override { return ItemType::Character; }
    int WornIndex() const override;
    std::string LockedPriceText(const Item& item) const override;
    void AfterChoosing(GameState& game) override;
    void OnClosed() override;
};

/// Gloves are bought with their first price, and worn as soon as they are chosen once owned.
class EquipGlove final : public EquipScreen {
public:
    static void Describe(Engine::TypeBuilder<EquipGlove>& type);

    void OnButtonEquip() override;
    void OnButtonBuy();
    void BuyItem();
    bool IsWorn(const Item& item) const override;

private:
    const Item::List& List() const override { return Item::gloveList; }
    ItemType Kind() const override { return ItemType::Glove; }
    int WornIndex() const override;
    void AfterChoosing(GameState& game) override;
    void OnClosed() override;
};

/// Up to `PrefClimb::_maxAccessoryNum` accessories are worn together, the oldest giving way to a
/// new one. Choosing one only previews it. Some are paid for by watching an advertisement.
class EquipAcc final : public EquipScreen {
public:
    static void Describe(Engine::TypeBuilder<EquipAcc>& type);

    void RepositionSelectMark(int index) override;
    void OnButtonEquip() override;
    void OnButtonUnequip();
    void OnButtonBuy();
    void BuyItem();
    void ViewRewardAds();
    void ActionBuyAcc(bool success);
    bool IsWorn(const Item& item) const override;

private:
    const Item::List& List() const override { return Item::accessoryList; }
    ItemType Kind() const override { return ItemType::Accessory; }
    int WornIndex() const override;
    void OnOpened() override;
    static void Wear(const Item& item);
};

/// The pages of the wardrobe, as `GameState::_menuVarSub._equipmentCategory` numbers them.
enum EquipmentPage { CharacterPage = 0, GlovePage = 1, AccessoryPage = 2, BoostPage = 3 };

/// A tab bar of the wardrobe. It shows the chosen page, and saves what was bought or worn when the
/// wardrobe closes.
class EquipmentTabs : public PageTabs {
public:
    using DescribedRoot = EquipmentTabs;
    static void Describe(Engine::TypeBuilder<EquipmentTabs>& type);

    /// Opens the wardrobe at a page, from anywhere in the lobby.
    static void OpenEquipment(int category);

protected:
    ObservableInt& Page() const override;
    void OnDisabled() override;
};

/// The wardrobe's own bar, and a further one for its header.
class UIEquipmentTab final : public EquipmentTabs {};
class UIEquipmentTop final : public EquipmentTabs {};

/// The stats of the outfit being looked at, one line for each stat that differs from the standard
/// climber (power always). Redrawn whenever the wardrobe's choice changes.
class EquipPlayerInfo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EquipPlayerInfo>& type);

    void UpdateUI();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Label> _tEffect;
    /// Training is for the worn character only.
    Engine::Handle<Engine::SceneObject> _oTrainingBtn;
};

} // namespace OrbPackage::Climbing
