/*
 * Fills rows with items and turns presses on them into wearing, buying or carrying. A row's button
 * hands its number to the picker, which takes the item at that place in its list, so rows and list
 * must keep the same order. The player record holds the current choice and the stock, and
 * `PlayerState::Main` the boosts being carried; redraws read both. Changes to the outfit or to the
 * carried boosts are followed by `GameCoreState::MarkChanged`.
 */
#include "game/screens/lobby/wardrobe/Pickers.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/Purchase.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"
#include "game/play/rig/ToolsCharacters.h"
#include "game/screens/lobby/wardrobe/Boosts.h"

namespace OrbPackage::Climbing {

namespace {

/// Real seconds within which a second press of a buy button is the same press.
constexpr float DoubleTapSeconds = 0.4f;

UserData& Record()
{
    return *UserData::Instance();
}

// This is the climber's own list, not a copy: erasing from it in `EmptySlot` changes what is
// carried.
std::vector<Engine::Handle<Consumable>>& Carried()
{
    return PlayerState::Main->_consumable;
}

/// Gives the boost in the slot back to the stock, when there is one.
void EmptySlot(int slot)
{
    // A slot number past the carried boosts, such as 1 when only one is carried, means an empty
    // slot: nothing is returned or erased.
    if (slot < 0 || slot >= std::ssize(Carried()))
        return;
    // The stock is credited before the erase, while the list still holds the boost. Erasing closes
    // the gap, so later boosts move down by one: emptying slot 1 of A, B, C leaves A, C.
    if (const Consumable* boost = Carried()[slot])
        Record().AppendToInventory(boost->id, 1);
    Carried().erase(Carried().begin() + slot);
}

} // namespace

Item::List PlainBoosts()
{
    // Built anew on each call, in catalogue order. Both boost pickers number their rows by this
    // list, so leaving out the timed boosts here shifts the numbers for both alike.
    Item::List boosts;
    for (Item* item : Item::consumableList)
        if (!item->As<Consumable>()->_isTimerItem)
            boosts.emplace_back(item);
    return boosts;
}

void UISelectSlot::Describe(Engine::TypeBuilder<UISelectSlot>& type)
{
    type.Base<Component>();
    type.Field("_selectReciever", &UISelectSlot::_selectReciever);
    type.Field("_selectTab", &UISelectSlot::_selectTab);
    type.Method("OnButtonSelect", &UISelectSlot::OnButtonSelect);
    type.Method("OnButtonAction", &UISelectSlot::OnButtonAction);
}

ISelectReciever* UISelectSlot::SelectReciever() const
{
    if (!_selectReciever)
        return nullptr;
    // `ISelectReciever` is no component itself, so the object's components are tried by a cast at
    // run time, and the first that implements it wins.
    for (const auto& component : _selectReciever->Components())
        if (auto* receiver = dynamic_cast<ISelectReciever*>(component.get()))
            return receiver;
    return nullptr;
}

void UISelectSlot::OnButtonSelect(int num)
{
    // The highlight moves before the list is told. A picker that refuses the item redraws itself
    // and so puts the highlight back; in the other order it would stay on the refused row.
    _selectTab->Select(num);
    if (ISelectReciever* receiver = SelectReciever())
        receiver->SelectOf(num);
}

void UISelectSlot::OnButtonAction(int num)
{
    _selectTab->Select(num);
    if (ISelectReciever* receiver = SelectReciever())
        receiver->ActionOf(num);
}

void UIItemSlot::Describe(Engine::TypeBuilder<UIItemSlot>& type)
{
    type.Base<Component>();
    type.Field("_tName", &UIItemSlot::_tName);
    type.Field("_tBoost", &UIItemSlot::_tBoost);
    type.Field("_oLocked", &UIItemSlot::_oLocked);
}

void UIItemSlot::Init(Item* item)
{
    _item = item;
    UpdateUI();
}

void UIItemSlot::UpdateUI()
{
    if (!_item)
        return;
    _tName->SetText(Localization::Get(_item->_nameCode));
    std::string effects;
    // An effect of nothing, which some characters keep only to be trained, says nothing yet.
    for (const EffectOption& effect : _item->_boost)
        if (effect.magnitude != 0)
            effects += (effects.empty() ? "" : "\n") + effect.ToString();
    _tBoost->SetText(effects);
    if (_oLocked) {
        // This asks about the item's kind, not whether it is worn now. For other kinds the cover
        // is hidden without asking the record.
        const bool isWorn = _item->_type == ItemType::Character || _item->_type == ItemType::Glove;
        _oLocked->SetActive(isWorn && !Record().IsItemUnlocked(_item->id));
    }
}

void UIItemConsumableSlot::Describe(Engine::TypeBuilder<UIItemConsumableSlot>& type)
{
    type.Field("_tQuantity", &UIItemConsumableSlot::_tQuantity);
    type.Field("_equipList", &UIItemConsumableSlot::_equipList);
    type.Field("_aIsThisSlot", &UIItemConsumableSlot::_aIsThisSlot);
    type.Field("_aIsEquipped", &UIItemConsumableSlot::_aIsEquipped);
}

void UIItemConsumableSlot::UpdateUI()
{
    UIItemSlot::UpdateUI();
    if (!_item)
        return;
    // Outside a list of boosts to carry both flags stay false, so `IsEquipped` never holds a row
    // back there. The slot flag compares the very item in the slot being filled: with A and B
    // carried and slot 1 chosen, B's row gets it and A's does not.
    if (_equipList) {
        const int slot = GameState::Instance()->_currentSelectConsumableSlot;
        _isThisSlot = slot >= 0 && slot < std::ssize(Carried()) && Carried()[slot] == _item.Get();
        _isEquipped = PlayerState::Main->HasConsumableItem(_item->id);
        _aIsThisSlot->SetActive(_isThisSlot);
        _aIsEquipped->SetActive(_isEquipped);
    }
    _tQuantity->SetText(Engine::Format("{0}", Record().GetInventoryProperty(_item->id)._quantity));
}

void ItemPicker::Describe(Engine::TypeBuilder<ItemPicker>& type)
{
    type.Base<Component>();
    type.Field("_aSlotList", &ItemPicker::_aSlotList);
    type.Field("_selectValue", &ItemPicker::_selectValue);
}

Item* ItemPicker::ItemAt(int index) const
{
    const Item::List list = List();
    return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

std::vector<UIItemSlot*> ItemPicker::Slots() const
{
    std::vector<UIItemSlot*> slots;
    // Children without an item slot are skipped and not counted, so a row's number is its place
    // among the slots.
    for (Engine::SceneObject* child : _aSlotList->Children())
        if (auto* slot = child->Get<UIItemSlot>())
            slots.push_back(slot);
    return slots;
}

int ItemPicker::CurrentIndex() const
{
    const Item::List list = List();
    const std::string current = CurrentId();
    const auto found =
        std::ranges::find_if(list, [&](const Item* item) { return item->id == current; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void ItemPicker::UpdateUI()
{
    const Item::List list = List();
    _selectValue->Select(CurrentIndex());
    const std::vector<UIItemSlot*> slots = Slots();
    // More rows than items would make the loop below read past the list. Fewer are fine: with 5
    // rows and 7 items, the last two items simply have no row.
    assert(slots.size() <= list.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->Init(list[i]);
    OnUpdated();
}

bool ItemPicker::RefuseLocked(const Item& item)
{
    // True means refused, so callers must return before they touch the record or the climber.
    if (Record().IsItemUnlocked(item.id))
        return false;
    ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
    UpdateUI();
    return true;
}

bool ItemPicker::WearGloveAt(int index)
{
    const Item* item = ItemAt(index);
    if (!item || RefuseLocked(*item))
        return false;
    // The record and the climber are set together: the highlight is found from the record through
    // `CurrentId`, and would otherwise disagree with what the climber wears.
    Record()._glove.SetValue(item->id);
    PlayerState::Main->UseGlove(item->id);
    GameCoreState::MarkChanged();
    return true;
}

void UICharacterSelect::Describe(Engine::TypeBuilder<UICharacterSelect>& type)
{
    type.Base<ItemPicker>();
}

std::string UICharacterSelect::CurrentId() const
{
    return Record()._character.Value();
}

void UICharacterSelect::SelectOf(int selectNum)
{
    const Item* item = ItemAt(selectNum);
    if (!item || RefuseLocked(*item))
        return;
    Record()._character.SetValue(item->id);
    PlayerState::Main->UseCharacter(item->id);
    GameCoreState::MarkChanged();
}

void UIGloveSelect::Describe(Engine::TypeBuilder<UIGloveSelect>& type)
{
    type.Base<ItemPicker>();
}

std::string UIGloveSelect::CurrentId() const
{
    return Record()._glove.Value();
}

void UIGloveSelect::SelectOf(int selectNum)
{
    if (!WearGloveAt(selectNum))
        return;
    ToolsCharacters::PlaceGloveOnPlayerCha();
    UpdateUI();
}

void UIGloveEquipSelect::Describe(Engine::TypeBuilder<UIGloveEquipSelect>& type)
{
    type.Base<ItemPicker>();
}

std::string UIGloveEquipSelect::CurrentId() const
{
    return Record()._glove.Value();
}

void UIGloveEquipSelect::SelectOf(int selectNum)
{
    WearGloveAt(selectNum);
}

void UIMiscSelect::Describe(Engine::TypeBuilder<UIMiscSelect>& type)
{
    type.Base<ItemPicker>();
    type.Field("_tBuyCost", &UIMiscSelect::_tBuyCost);
    type.Method("OnButtonActBuy", &UIMiscSelect::OnButtonActBuy);
}

Item::List UIMiscSelect::List() const
{
    return PlainBoosts();
}

std::string UIMiscSelect::CurrentId() const
{
    return Record()._recentSelectedMisc;
}

void UIMiscSelect::OnUpdated()
{
    // An item without a price has no first cost to read; the label then keeps its text.
    if (const Item* item = Item::Find(CurrentId()); item && !item->cost.empty())
        _tBuyCost->SetText(item->cost[0].ToString(false, true));
}

void UIMiscSelect::SelectOf(int selectNum)
{
    if (const Item* item = ItemAt(selectNum)) {
        // The record remembers the choice for both boost pickers, so a boost chosen in one is
        // current in the other when that is next drawn. Only the price needs refreshing here, as
        // the row's button has already moved the highlight.
        Record()._recentSelectedMisc = item->id;
        OnUpdated();
    }
}

void UIMiscSelect::OnButtonActBuy()
{
    // The id comes from the record and not from a row, so it is looked up as a boost again, and an
    // unknown or timed one buys nothing.
    const Engine::Handle<Item> item{Item::Find<Consumable>(CurrentId())};
    if (!item || item->As<Consumable>()->_isTimerItem)
        return;
    const float pressedAt = Engine::Clock::RealTime();
    const Purchase purchase{
        .price = item->cost,
        .stillAllowed =
            [this, pressedAt] {
                // Measured from press to press, with a negative `_boughtAt` for no purchase yet.
                // After a purchase pressed at 10.0, a press at 10.3 is refused and one at 10.5 is
                // allowed.
                return _boughtAt < 0 || pressedAt - _boughtAt >= DoubleTapSeconds;
            },
        .grant = [item] { UserData::Instance()->AppendToInventory(item->id, 1); },
    };
    if (purchase.Make() != Purchase::Result::Paid)
        return;
    // Reached by a paid purchase only, so a failed attempt does not hold back the next press.
    _boughtAt = pressedAt;
    UpdateUI();
}

void UIMiscEquipSelect::Describe(Engine::TypeBuilder<UIMiscEquipSelect>& type)
{
    type.Base<ItemPicker>();
    type.State("_selectNum", &UIMiscEquipSelect::_selectNum);
    type.Method("OnButtonSelect", &UIMiscEquipSelect::OnButtonSelect);
    type.Method("OnButtonRemove", &UIMiscEquipSelect::OnButtonRemove);
}

Item::List UIMiscEquipSelect::List() const
{
    return PlainBoosts();
}

std::string UIMiscEquipSelect::CurrentId() const
{
    return Record()._recentSelectedMisc;
}

void UIMiscEquipSelect::OnUpdated()
{
    // Until another row is chosen, the equip button acts on the highlighted one.
    _selectNum = std::max(0, CurrentIndex());
}

void UIMiscEquipSelect::SelectOf(int selectNum)
{
    if (const Item* item = ItemAt(selectNum)) {
        Record()._recentSelectedMisc = item->id;
        _selectNum = selectNum;
    }
}

void UIMiscEquipSelect::OnButtonSelect()
{
    const std::vector<UIItemSlot*> slots = Slots();
    if (_selectNum < 0 || _selectNum >= std::ssize(slots))
        return;
    const auto* row = dynamic_cast<const UIItemConsumableSlot*>(slots[_selectNum]);
    const Item* item = ItemAt(_selectNum);
    // A boost already carried is not taken a second time. Rows of another slot type have no such
    // flag and pass.
    if (!item || (row && row->IsEquipped()))
        return;
    // Only from the stock: a boost that the player does not own is bought first.
    if (!Record().HasEnoughInInventory(item->id, 1)) {
        ToasterMessage::PopMessage(Localization::Get("noBoostInStock"), nullptr, "outClick");
        return;
    }
    // Must stay ahead of the loop below: with no slots its condition would hold even for an empty
    // list, where `EmptySlot(0)` does nothing, and it would never end.
    if (EquipBoost::SlotCount() <= 0) {
        ToasterMessage::PopMessage(Localization::Get("noBoostSlot"), nullptr, "outClick");
        return;
    }
    const int slot = GameState::Instance()->_currentSelectConsumableSlot;
    // All refusals come earlier, so none costs a carried boost. The chosen slot is emptied first,
    // then the front ones until there is room. With two slots holding A and B, choosing slot 1
    // returns B alone; choosing no valid slot returns A.
    EmptySlot(slot);
    while (std::ssize(Carried()) >= EquipBoost::SlotCount())
        EmptySlot(0);
    PlayerState::Main->UseConsumableItem(item->id, true);
    GameCoreState::MarkChanged();
    FsmEntity::SendEvent("BACK");
}

void UIMiscEquipSelect::OnButtonRemove()
{
    // On an empty slot nothing is returned to the stock, and the press just goes back.
    EmptySlot(GameState::Instance()->_currentSelectConsumableSlot);
    GameCoreState::MarkChanged();
    FsmEntity::SendEvent("BACK");
}

void UIQuickEquip::Describe(Engine::TypeBuilder<UIQuickEquip>& type)
{
    type.Base<Component>();
    type.Method("Redress", &UIQuickEquip::Redress);
}

void UIQuickEquip::Redress()
{
    ToolsCharacters::ReplacePlayerChar();
    // Read after the replacement, and possibly null, in which case there is no one to set idle.
    // The listeners are told last, once the new climber is in place.
    if (PlayerState::Main->_playerControl)
        PlayerState::Main->_playerControl->PlayerIdle();
    GameState::Instance()->_OnSelectedItemChange.Raise();
}

} // namespace OrbPackage::Climbing
