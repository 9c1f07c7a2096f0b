/*
 * Lets the climber wear, take off and buy accessories, on top of the choosing and drawing that
 * EquipScreen does. The worn ones are a list in the user's data, oldest first, and Wear keeps it
 * within the limit by dropping the oldest. A purchase is confirmed first, then either paid from
 * the wallet or by watching an advertisement; both end in BuyItem while the page is alive.
 */
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/wardrobe/EquipScreen.h"

namespace OrbPackage::Climbing {

namespace {

bool IsPaidByWatching(const Item& item)
{
    return !item.cost.empty() && item.cost[0]._type == CostType::RewardAd;
}

} // namespace

void EquipAcc::Describe(Engine::TypeBuilder<EquipAcc>& type)
{
    type.Base<EquipScreen>();
    type.Method("OnButtonUnequip", &EquipAcc::OnButtonUnequip);
    type.Method("OnButtonBuy", &EquipAcc::OnButtonBuy);
}

bool EquipAcc::IsWorn(const Item& item) const
{
    return UserData::Instance()->HasAccessory(item.id);
}

int EquipAcc::WornIndex() const
{
    // Only the oldest worn accessory counts. The result is -1 when nothing is worn or it is not in
    // the list, and RepositionSelectMark hides the mark for a negative index.
    const std::vector<std::string>& worn = UserData::Instance()->_accessoryList;
    if (worn.empty())
        return -1;
    for (int i = 0; i < std::ssize(List()); ++i)
        if (List()[i]->id == worn.front())
            return i;
    return -1;
}

void EquipAcc::OnOpened()
{
    GameCoreState::SaveUserData();
}

void EquipAcc::RepositionSelectMark(int index)
{
    EquipScreen::RepositionSelectMark(index);
    _selectMark->Owner().SetActive(index >= 0);
}

void EquipAcc::Wear(const Item& item)
{
    std::vector<std::string>& worn = UserData::Instance()->_accessoryList;
    // With a limit of 2 and a, b worn, wearing c drops a and leaves b, c. The empty test keeps
    // erase from running on an empty list when the limit is 0.
    if (std::ssize(worn) >= PrefClimb::Instance()->_maxAccessoryNum && !worn.empty())
        worn.erase(worn.begin());
    worn.push_back(item.id);
}

void EquipAcc::OnButtonEquip()
{
    const Item* item = Chosen();
    if (!item || StateOf(*item) != Owned)
        return;
    Wear(*item);
    UpdateUI();
    RefreshSlots();
    GameState::Instance()->SnapEffectStructOfEquippedItem();
    RaiseSelectedIndex();
    GameCoreState::MarkChanged();
}

void EquipAcc::OnButtonUnequip()
{
    GameState& game = *GameState::Instance();
    const Item* item = Chosen();
    if (!item)
        return;
    std::erase(UserData::Instance()->_accessoryList, item->id);
    UpdateUI();
    RefreshSlots();
    // The showcase shows the set as worn, without the chosen one.
    game._disableItemPreview = true;
    game._OnSelectedItemChange.Raise();
    RaiseSelectedIndex();
    game._disableItemPreview = false;
    game.SnapEffectStructOfEquippedItem();
    GameCoreState::MarkChanged();
}

void EquipAcc::OnButtonBuy()
{
    const Item& item = *Chosen();
    if (IsPaidByWatching(item))
        return ConfirmPurchase(Engine::Guarded(this, [this] { ViewRewardAds(); }));
    if (!Wallet::Instance()->IsExistCredit(item.cost))
        return Wallet::Instance()->PopCreditShopModal(item.cost);
    ConfirmPurchase(Engine::Guarded(this, [this] { BuyItem(); }));
}

void EquipAcc::BuyItem()
{
    const Item* item = Chosen();
    if (!item)
        return;
    // A watched advertisement has already paid, so the price passed on is empty; the advertisement
    // cost itself must not be charged again.
    const Costs price = IsPaidByWatching(*item) ? Costs{} : item->cost;
    BuyChosen("Accessories", price, [](const Item& accessory) { Wear(accessory); });
    RaiseSelectedIndex();
}

void EquipAcc::ViewRewardAds()
{
    // A watched advertisement pays, even when the page has closed meanwhile.
    const Engine::Handle<EquipAcc> page{this};
    // The item is remembered now, because once the page is gone its selection can't be asked for.
    const Engine::Handle<Item> chosen{Chosen()};
    RewardAds::ViewRewardAd([page, chosen](bool success) {
        if (page)
            return page->ActionBuyAcc(success);
        // Without the page, the item is granted here directly. The unlock test keeps an item that
        // is already owned from being worn a second time.
        if (success && chosen && !UserData::Instance()->IsItemUnlocked(chosen->id)) {
            UserData::Instance()->UnlockItem(chosen->id);
            Wear(*chosen);
            GameCoreState::MarkChanged();
        }
    });
}

void EquipAcc::ActionBuyAcc(bool success)
{
    if (success)
        BuyItem();
    else if (ToasterMessage::Instance())
        ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, "clickOut");
}

} // namespace OrbPackage::Climbing
