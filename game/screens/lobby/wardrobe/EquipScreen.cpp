/*
 * Runs the wardrobe's pages, the tabs between them and the stat panel beside them. A page keeps
 * the choice in GameState as a kind and an index into that kind's list, while what is worn lives
 * in UserData. Pressing a card moves the choice, redraws the page, recomputes the selected stats
 * and then lets the page react; character and glove pages wear an unlocked item straight away.
 * Listeners of _OnSelectedItemChange read those stats, so they are computed before the event is
 * raised. Buying unlocks an item, wears it, and then redraws.
 */
#include "game/screens/lobby/wardrobe/EquipScreen.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Analytics.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/Purchase.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/shop/UICredit.h"

namespace OrbPackage::Climbing {

namespace {

// Gives -1 for an id that is not in the list. ItemAt turns that into null, and ContentOffsetOf
// treats it as the first card.
int IndexOf(const Item::List& list, std::string_view id)
{
    const auto found =
        std::ranges::find_if(list, [id](const Item* item) { return item->id == id; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void RefuseLocked()
{
    ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
}

// Without a menu manager or an opened modal the notice is skipped; the purchase has been granted
// by then and does not depend on it.
void ShowPurchased(const Item& item)
{
    MenuManager* menus = MenuManager::Instance();
    const auto* original = ObjectDictionary::GetObject<Engine::SceneObject>("modalPurchasedItem");
    if (auto* notice = menus ? menus->OpenMenu<ModalPurchasedItem>(original) : nullptr)
        notice->Init(item);
}

} // namespace

void EquipScreen::Describe(Engine::TypeBuilder<EquipScreen>& type)
{
    type.Base<Component>();
    type.Field("_slots", &EquipScreen::_slots);
    type.Field("_stateTab", &EquipScreen::_stateTab);
    type.Field("_tCost", &EquipScreen::_tCost);
    type.Field("_scrollRect", &EquipScreen::_scrollRect);
    type.Field("_scrollContents", &EquipScreen::_scrollContents);
    type.Field("_selectMark", &EquipScreen::_selectMark);
    type.Field("_itemCenterY", &EquipScreen::_itemCenterY);
    type.Field("_itemInterval", &EquipScreen::_itemInterval);
    type.State("_clamp", &EquipScreen::_clamp);
    type.Method("OnSelectItem", &EquipScreen::OnSelectItem);
    type.Method("OnButtonEquip", &EquipScreen::OnButtonEquip);
}

void EquipScreen::OnEnabled()
{
    GameState* state = GameState::Instance();
    if (!state)
        return;
    // A list shorter than its view does not scroll at all.
    const float hidden =
        _scrollContents->Size().y - _scrollRect->Owner().Get<Engine::AnchoredRect>()->Size().y;
    // The furthest the content may move. Content 1000 high in a view of 400 gives 0 to 600;
    // content of 300 gives -100, which is raised to 0. FocusEquippedItem needs this range, so it
    // is set first.
    _clamp = {0, std::max(0.0f, hidden)};
    GameState& game = *state;
    // The kind goes before the index, because an index means something only in the list of its
    // kind.
    game._selectedItemType = Kind();
    game._selectedItemIndex.SetValue(WornIndex());
    FocusEquippedItem(game._selectedItemIndex.Value());
    RepositionSelectMark(game._selectedItemIndex.Value());
    game.SnapEffectStructOfEquippedItem();
    // The page opens on the worn item, so the outfit looked at starts with the stats of the worn
    // one. Both must be in place before the event below makes the panel read them.
    game._selectedItemEffect = game._equippedItemEffect;
    game._OnSelectedItemChange.Raise();
    UpdateUI();
    OnOpened();
}

void EquipScreen::OnDisabled()
{
    GameState* game = GameState::Instance();
    if (!game)
        return;
    // A tab bar may open the next page before it closes this one: the choice is then the new
    // page's, and an index of this page's list would be read in the other's.
    if (game->_selectedItemType == Kind())
        game->_selectedItemIndex.SetValue(WornIndex());
    // Runs even when the next page already owns the choice, so a page's closing work is not lost
    // on a change of tabs.
    OnClosed();
}

// The one place where an index is checked against the list; outside it, -1 included, the answer is
// null.
Item* EquipScreen::ItemAt(int index) const
{
    const Item::List& list = List();
    return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

Item* EquipScreen::Chosen() const
{
    return ItemAt(GameState::Instance()->_selectedItemIndex.Value());
}

EquipScreen::State EquipScreen::StateOf(const Item& item) const
{
    // Locked is tested before worn, so an item that is not unlocked never counts as worn here,
    // even if its id is the recorded one.
    if (!UserData::Instance()->IsItemUnlocked(item.id))
        return Locked;
    return IsWorn(item) ? Worn : Owned;
}

float EquipScreen::ContentOffsetOf(int index) const
{
    // With a centre of -100 and an interval of 200, card 3 gives 500 and card 0 gives -100, which
    // the caller's clamp raises to 0. An index of -1 counts as 0.
    return _itemCenterY + _itemInterval * static_cast<float>(std::max(0, index));
}

void EquipScreen::FocusEquippedItem(int index)
{
    _scrollRect->SetEnabled(false);
    const Engine::Vec2 place = _scrollContents->AnchoredPosition();
    _scrollContents->SetAnchoredPosition(
        {place.x, std::clamp(ContentOffsetOf(index), _clamp.min, _clamp.max)});
    _scrollRect->SetEnabled(true);
}

// The index is stored first because UpdateUI and the stat computation both start from it.
// AfterChoosing comes last, as it raises the event that shows the new stats.
void EquipScreen::OnSelectItem(int index)
{
    GameState& game = *GameState::Instance();
    game._selectedItemIndex.SetValue(index);
    RepositionSelectMark(index);
    UpdateUI();
    game.SnapEffectStructOfSelectedItem();
    AfterChoosing(game);
}

// The plain page only announces the choice. An override must raise the event too, or the stat
// panel keeps the former item's numbers.
void EquipScreen::AfterChoosing(GameState& game)
{
    game._OnSelectedItemChange.Raise();
}

void EquipScreen::RepositionSelectMark(int index)
{
    const Engine::Vec2 place = _selectMark->AnchoredPosition();
    // Rows run downwards, so card 3 at an interval of 200 puts the mark at -600. Unlike the scroll
    // offset this is not limited: -1 puts it one interval above the first card.
    _selectMark->SetAnchoredPosition({place.x, -(_itemInterval * static_cast<float>(index))});
}

// Shows only the first entry of the cost, and an empty text for an item without one.
std::string EquipScreen::LockedPriceText(const Item& item) const
{
    return item.cost.empty() ? std::string{} : item.cost[0].ToString(false, true);
}

void EquipScreen::UpdateUI()
{
    const Item* item = Chosen();
    const State state = item ? StateOf(*item) : NoneChosen;
    // The price is written for a locked item alone; in the other states the label keeps its last
    // text.
    if (state == Locked)
        _tCost->SetText(LockedPriceText(*item));
    _stateTab.Select(state);
}

void EquipScreen::RefreshSlots()
{
    // Redraws all the cards, since a change of outfit affects two of them: the one put on and the
    // one taken off.
    for (EquipItemSlot* slot : _slots)
        slot->UpdateUI();
}

void EquipScreen::RaiseSelectedIndex()
{
    GameState& game = *GameState::Instance();
    game._selectedItemIndex.SetValue(game._selectedItemIndex.Value());
}

// Needs a chosen item. Nothing is bought here: the work is handed over as the callback of the yes
// button, so it runs later, if at all.
void EquipScreen::ConfirmPurchase(std::function<void()> buy) const
{
    const Item& item = *Chosen();
    ModalNormal::Show({
        .contents = item._showcaseSpr.Get(),
        .title = Localization::Get("wardrobeBuy"),
        .message = Engine::Format(
            "{0}\n{1}\n\n{2}", Localization::Get("buyItem"), Localization::Get(item._nameCode),
            item.cost.empty() ? std::string{} : item.cost[0].ToString(false, true)),
        .yesCaption = Localization::Get("yes"),
        .noCaption = Localization::Get("no"),
        .yesCallback = std::move(buy),
    });
}

// Shared by the pages that dress the climber: `worn` is the record to change, and `dress` the
// PlayerState method that puts the item on. Having nothing chosen is refused with the same message
// as a locked item.
void EquipScreen::WearChosen(ObservableString& worn,
                             void (PlayerState::*dress)(const std::string& itemId))
{
    const Item* item = Chosen();
    if (!item || StateOf(*item) == Locked)
        return RefuseLocked();
    // The record changes first, because the page, its cards and the equipped stats are worked out
    // from what is worn.
    worn.SetValue(item->id);
    UpdateUI();
    RefreshSlots();
    GameState::Instance()->SnapEffectStructOfEquippedItem();
    (PlayerState::Main->*dress)(item->id);
    // Only marks the change; the character and glove pages save when they close.
    GameCoreState::MarkChanged();
}

// Buys the chosen item at `price`, then unlocks and wears it. `wear` is held by reference in the
// grant, so the grant may run only while this call is still in progress.
void EquipScreen::BuyChosen(std::string_view analyticsKind, const Costs& price,
                            const std::function<void(const Item&)>& wear)
{
    Item* item = Chosen();
    if (!item)
        return;
    const Engine::Handle<Item> bought{item};
    const Purchase purchase{
        .price = price,
        .stillAllowed =
            [bought] { return bought && !UserData::Instance()->IsItemUnlocked(bought->id); },
        .grant =
            [bought, &wear] {
                // Unlocking comes before wearing, since a worn item that is still locked would be
                // reported as Locked.
                UserData::Instance()->UnlockItem(bought->id);
                wear(*bought);
            },
    };
    // A price that can no longer be paid stops here without a word: the dialog said it all.
    if (purchase.Make(false) != Purchase::Result::Paid)
        return;
    // Reached only after payment, so the redraw, the notice and the analytics entry stand for a
    // completed purchase.
    UpdateUI();
    RefreshSlots();
    GameState::Instance()->SnapEffectStructOfEquippedItem();
    ShowPurchased(*item);
    Engine::Analytics::Current().Log("ITEM", analyticsKind, item->id);
}

void EquipCha::Describe(Engine::TypeBuilder<EquipCha>& type)
{
    type.Base<EquipScreen>();
}

bool EquipCha::IsWorn(const Item& item) const
{
    return UserData::Instance()->_character.Value() == item.id;
}

int EquipCha::WornIndex() const
{
    return IndexOf(List(), UserData::Instance()->_character.Value());
}

// Characters are priced in trophies, so the item's cost list is not used here.
std::string EquipCha::LockedPriceText(const Item& item) const
{
    return Engine::Format("<sprite name=pT>{0:n0}", item._trophyUnlockCost);
}

void EquipCha::AfterChoosing(GameState& game)
{
    // Wearing comes before the event because the panel compares the chosen character with the worn
    // one. Raised earlier, the event would hide the training button for a character that is about
    // to be worn.
    if (StateOf(*Chosen()) != Locked)
        OnButtonEquip();
    game._OnSelectedItemChange.Raise();
}

void EquipCha::OnButtonEquip()
{
    WearChosen(UserData::Instance()->_character, &PlayerState::UseCharacter);
}

void EquipCha::OnClosed()
{
    // The record is written back with the value it already has, then saved.
    UserData& record = *UserData::Instance();
    record._character.SetValue(record._character.Value());
    GameCoreState::SaveUserData();
}

void EquipGlove::Describe(Engine::TypeBuilder<EquipGlove>& type)
{
    type.Base<EquipScreen>();
    type.Method("OnButtonBuy", &EquipGlove::OnButtonBuy);
}

bool EquipGlove::IsWorn(const Item& item) const
{
    return UserData::Instance()->_glove.Value() == item.id;
}

int EquipGlove::WornIndex() const
{
    return IndexOf(List(), UserData::Instance()->_glove.Value());
}

// The event may go first here, unlike on the character page: the panel's training button does not
// depend on the worn glove.
void EquipGlove::AfterChoosing(GameState& game)
{
    game._OnSelectedItemChange.Raise();
    if (StateOf(*Chosen()) != Locked)
        OnButtonEquip();
}

void EquipGlove::OnButtonEquip()
{
    WearChosen(UserData::Instance()->_glove, &PlayerState::UseGlove);
}

void EquipGlove::OnButtonBuy()
{
    const Item& item = *Chosen();
    // A player who cannot pay is sent to the credit shop and never sees the confirmation.
    if (!Wallet::Instance()->IsExistCredit(item.cost))
        return Wallet::Instance()->PopCreditShopModal(item.cost);
    // The answer comes later, so the page goes into the callback through Engine::Guarded and not
    // as a bare pointer.
    ConfirmPurchase(Engine::Guarded(this, [this] { BuyItem(); }));
}

void EquipGlove::BuyItem()
{
    // The choice is read again because time has passed since the dialog opened. With nothing
    // chosen the price is empty, and BuyChosen returns before using it.
    BuyChosen("Glove", Chosen() ? Chosen()->cost : Costs{}, [](const Item& glove) {
        UserData::Instance()->_glove.SetValue(glove.id);
        PlayerState::Main->UseGlove(glove.id);
    });
}

void EquipGlove::OnClosed()
{
    GameCoreState::SaveUserData();
}

void EquipmentTabs::Describe(Engine::TypeBuilder<EquipmentTabs>& type)
{
    type.Base<PageTabs>();
    type.Method("OpenEquipment", &EquipmentTabs::OpenEquipment);
}

// Hands out the observable itself, so the tabs work on the same value that OpenEquipment sets.
ObservableInt& EquipmentTabs::Page() const
{
    return GameState::Instance()->_menuVarSub._equipmentCategory;
}

void EquipmentTabs::OnDisabled()
{
    PageTabs::OnDisabled();
    GameCoreState::SaveUserData();
}

void EquipmentTabs::OpenEquipment(int category)
{
    // The category is set before the event, so the screen that the event opens finds the right
    // page selected.
    GameState::Instance()->_menuVarSub._equipmentCategory.SetValue(category);
    FsmEntity::SendEvent("EQUIPMENT");
}

namespace {

constexpr float Percent = 100;

/// One line of the panel: when it is shown, its pattern, and the number that it shows.
struct StatLine {
    EffectType type;
    float EffectStruct::* stat;
    const char* pattern;
    enum Shown { AsPercentOfValue, Itself, Difference, PercentOfDifference } shown;
    bool isAlways = false;
};

constexpr std::array<StatLine, 8> Lines{{
    {EffectType::Strength, &EffectStruct::strength, "<sprite name=s0> {0} {1:0.##}\n",
     StatLine::AsPercentOfValue, true},
    {EffectType::LengthOfStunTime, &EffectStruct::lengthOfStunTime,
     "<sprite name=s1> {0} {1:0.##}{2}\n", StatLine::Difference},
    {EffectType::ResistToShock, &EffectStruct::resistToShock, "<sprite name=s2> {0}+{1:0}\n",
     StatLine::Itself},
    {EffectType::LengthOfFeverTime, &EffectStruct::lengthOfFeverTime,
     "<sprite name=s3> {0}+{1:0.##}{2}\n", StatLine::Difference},
    {EffectType::RatioOfCoin, &EffectStruct::ratioOfCoin, "<sprite name=s4> {0}+{1:0.##}%\n",
     StatLine::PercentOfDifference},
    {EffectType::RatioOfTrophy, &EffectStruct::ratioOfTrophy, "<sprite name=s7> {0}+{1:0.##}%\n",
     StatLine::PercentOfDifference},
    {EffectType::RatioOfScore, &EffectStruct::ratioOfScore, "<sprite name=s5> {0}+{1:0.##}%\n",
     StatLine::PercentOfDifference},
    {EffectType::ItemSlot, &EffectStruct::itemSlot, "<sprite name=s6> {0}+{1:0}\n",
     StatLine::Difference},
}};

// The name must exist as a text key too, so a new EffectType in the table needs its "eff" text.
std::string NameOf(EffectType type)
{
    const auto* stat = Engine::TypeOf<EffectType>().FindEnumerator(static_cast<int>(type));
    return Localization::Get(std::string{"eff"} + stat->name);
}

// Difference keeps the stat's own unit: a fever of 12 seconds against a standard of 10 gives 2,
// and 3 item slots against 1 give 2.
float ShownNumber(const StatLine& line, float selected, float standard)
{
    switch (line.shown) {
    case StatLine::AsPercentOfValue:
        return selected * Percent;
    case StatLine::Itself:
        return selected;
    case StatLine::Difference:
        return selected - standard;
    case StatLine::PercentOfDifference:
        return (selected - standard) * Percent;
    }
    return 0;
}

} // namespace

void EquipPlayerInfo::Describe(Engine::TypeBuilder<EquipPlayerInfo>& type)
{
    type.Base<Component>();
    type.Field("_tEffect", &EquipPlayerInfo::_tEffect);
    type.Field("_oTrainingBtn", &EquipPlayerInfo::_oTrainingBtn);
}

// Without a GameState the panel neither listens nor draws, as UpdateUI reads it unchecked.
void EquipPlayerInfo::OnEnabled()
{
    if (GameState* game = GameState::Instance()) {
        game->_OnSelectedItemChange.Add(this, &EquipPlayerInfo::UpdateUI);
        UpdateUI();
    }
}

void EquipPlayerInfo::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_OnSelectedItemChange.RemoveAllOf(this);
}

void EquipPlayerInfo::UpdateUI()
{
    const GameState& game = *GameState::Instance();
    const PrefClimb& balance = *PrefClimb::Instance();
    std::string text;
    for (const StatLine& line : Lines) {
        const float selected = game._selectedItemEffect.*line.stat;
        const float standard = balance.GetStandardStat(line.type);
        // Strength is the row that is always shown, so the text is never empty, even for a
        // standard outfit.
        if (!line.isAlways && selected == standard)
            continue;
        // The word for seconds goes to every row, but only patterns with {2} print it.
        text += Engine::Format(line.pattern, NameOf(line.type),
                               ShownNumber(line, selected, standard), Localization::Get("sec"));
    }
    _tEffect->SetText(text);

    // The button is optional; a panel without one shows just the stats.
    if (_oTrainingBtn) {
        const int index = game._selectedItemIndex.Value();
        const bool isOtherCharacter =
            game._selectedItemType == ItemType::Character && index >= 0 &&
            index < std::ssize(Item::characterList) &&
            Item::characterList[index]->id != UserData::Instance()->_character.Value();
        _oTrainingBtn->SetActive(!isOtherCharacter);
    }
}

} // namespace OrbPackage::Climbing
