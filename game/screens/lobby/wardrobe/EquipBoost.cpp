/*
 * Runs the wardrobe's page of boosts and its two kinds of card. The selected index in GameState is
 * the shared state: cards set it through OnSelectItem, and the page's buttons read it back through
 * Chosen. Plain boosts move between the stock in UserData and the main climber's carried list,
 * while time boosts go through TimeBoost and the timer service. After a change the page redraws
 * its cards, carried slots and state tab from that data. Timer cards also listen to the timer's
 * events and count down by themselves.
 */
#include "game/screens/lobby/wardrobe/Boosts.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Analytics.h"
#include "framework/core/Timer.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/Purchase.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"

#include <cmath>

namespace OrbPackage::Climbing {

namespace {

/// The redraw waits for the timer service, which forgets an ended timer right after saying so.
constexpr float RedrawAfterTimerSeconds = 0.01f;
/// Canvas units of the select mark around its card.
const Engine::Vec2 MarkBorder{8, 8};

std::vector<Engine::Handle<Consumable>>& CarriedBoosts()
{
    // This is the climber's own list, returned by reference, so changes made through it take
    // effect at once. Its order is the order of carrying, oldest first.
    return PlayerState::Main->_consumable;
}

Consumable* BoostAt(int index)
{
    const Item::List& list = Item::consumableList;
    return index >= 0 && index < std::ssize(list) ? list[index]->As<Consumable>() : nullptr;
}

std::string FirstPriceText(const Costs& price)
{
    return price.empty() ? std::string{} : price[0].ToString(false, true);
}

/// Makes room for one more boost by giving the first-carried one back to the stock. False when
/// the climber has no slot at all.
bool FreeASlot()
{
    const int slots = EquipBoost::SlotCount();
    if (slots <= 0)
        return false;
    // A loop, since the slot count may have fallen below the number carried: with 2 slots and 3
    // carried, two go back and one stays, which leaves room for one. The test for no slots above
    // is needed, because with 0 the condition would hold even for an empty list and front() would
    // have nothing to return.
    while (std::ssize(CarriedBoosts()) >= slots) {
        UserData::Instance()->AppendToInventory(CarriedBoosts().front()->id, 1);
        CarriedBoosts().erase(CarriedBoosts().begin());
    }
    return true;
}

void PopRefusal(const char* key)
{
    ToasterMessage::PopMessage(Localization::Get(key), nullptr, "outClick");
}

} // namespace

void EquipBoost::Describe(Engine::TypeBuilder<EquipBoost>& type)
{
    type.Base<Component>();
    type.Field("_aSlot", &EquipBoost::_aSlot);
    type.Field("_selectMark", &EquipBoost::_selectMark);
    type.Field("_isShopMode", &EquipBoost::_isShopMode);
    type.Field("_stateTab", &EquipBoost::_stateTab);
    type.Field("_tCost", &EquipBoost::_tCost);
    type.Field("_tCostAndAd", &EquipBoost::_tCostAndAd);
    type.Field("_tUseDuration", &EquipBoost::_tUseDuration);
    type.Field("_oPrice", &EquipBoost::_oPrice);
    type.Field("_carriedSlots", &EquipBoost::_carriedSlots);
    type.Method("OnSelectItem", &EquipBoost::OnSelectItem);
    type.Method("OnButtonEquip", &EquipBoost::OnButtonEquip);
    type.Method("OnButtonUnequip", &EquipBoost::OnButtonUnequip);
    type.Method("OnButtonBuyBoost", &EquipBoost::OnButtonBuyBoost);
    type.Method("OnButtonBuyBoostTimer", &EquipBoost::OnButtonBuyBoostTimer);
}

int EquipBoost::SlotCount()
{
    // The cast drops the fraction, so a stat of 2.9 gives 2 slots.
    return static_cast<int>(PlayerState::Main->GetFinalStat(EffectType::ItemSlot));
}

void EquipBoost::OnEnabled()
{
    GameState* state = GameState::Instance();
    if (!state)
        return;
    state->_selectedItemType = ItemType::Consumable;
    // The focus comes first because the mark and the redraw below both follow the selected index,
    // which may still be one left by another page.
    FocusEquippedBoost(*state);
    RepositionSelectMark(state->_selectedItemIndex.Value());
    Redraw();
    Timer::OnCompleteTimer.Add(this, &EquipBoost::OnTimerComplete);
    Localization::OnLocalize.Add(this, &EquipBoost::OnLocalize);
}

void EquipBoost::OnDisabled()
{
    if (!GameState::Instance())
        return;
    Timer::OnCompleteTimer.RemoveAllOf(this);
    Localization::OnLocalize.RemoveAllOf(this);
    GameCoreState::SaveUserData();
}

Consumable* EquipBoost::Chosen() const
{
    return BoostAt(GameState::Instance()->_selectedItemIndex.Value());
}

void EquipBoost::FocusEquippedBoost(GameState& game)
{
    // The loop doesn't stop at the first match, so the last carried boost in catalogue order wins:
    // with those at 1 and 3 carried, the selection ends on 3. With none carried, or in shop mode,
    // it stays on 0.
    game._selectedItemIndex.SetValue(0);
    if (_isShopMode)
        return;
    for (int i = 0; i < std::ssize(Item::consumableList); ++i) {
        const Consumable& boost = *BoostAt(i);
        if (!boost._isTimerItem && PlayerState::Main->HasConsumableItem(boost.id))
            game._selectedItemIndex.SetValue(i);
    }
}

void EquipBoost::RepositionSelectMark(int index)
{
    if (index < 0 || index >= std::ssize(_aSlot))
        return;
    // The column lays the cards out, so the mark goes where the card is drawn.
    const Engine::AnchoredRect& slot = *_aSlot[index];
    // The border is added on both sides, so a card of 100 by 120 gets a mark of 116 by 136. An
    // index without a card leaves the mark where it was.
    _selectMark->SetSize(slot.Size() + MarkBorder * 2.0f);
    _selectMark->Owner().SetPosition(slot.WorldCenter());
}

EquipBoost::State EquipBoost::StateOf(const Consumable& boost) const
{
    // The order of the tests decides. Time boosts are judged by their timer alone; in shop mode a
    // plain boost is for sale whatever the player has; and a boost both carried and in stock
    // counts as Carried, so OnButtonEquip won't carry a second one of it.
    if (boost._isTimerItem)
        return TimeBoost::IsRunning(boost) ? TimerRunning : TimerStopped;
    if (_isShopMode)
        return NotOwned;
    if (PlayerState::Main->HasConsumableItem(boost.id))
        return Carried;
    return UserData::Instance()->GetInventoryProperty(boost.id)._quantity != 0 ? Owned : NotOwned;
}

void EquipBoost::UpdateUI()
{
    const Consumable* boost = Chosen();
    if (!boost)
        return _stateTab.Select(-1);
    const State state = StateOf(*boost);
    // The three texts may share a place on the screen, so those of the other kind are emptied.
    const bool isTimed = boost->_isTimerItem;
    _tCost->SetText(isTimed ? std::string{} : FirstPriceText(boost->cost));
    _tCostAndAd->SetText(
        state == TimerStopped
            ? Engine::Format("{0} / {1}", FirstPriceText(boost->cost), FirstPriceText(boost->cost2))
            : std::string{});
    _tUseDuration->SetText(state == TimerStopped ? TimeBoost::DurationText(*boost) : std::string{});
    if (_oPrice)
        _oPrice->SetActive(state != TimerRunning);
    _stateTab.Select(state);
}

void EquipBoost::OnTimerComplete(TimerEntity entity)
{
    // Both ends of the range count: 50 and 59 redraw, 60 doesn't. Only the chosen boost's panel is
    // redrawn here, since the timer cards handle the end of their own timers in OnTimerEnd.
    if (entity.id >= FirstTimerId && entity.id <= LastTimerId)
        CallAfter(RedrawAfterTimerSeconds, [this] { UpdateUI(); });
}

void EquipBoost::RefreshSlots()
{
    for (Engine::AnchoredRect* slot : _aSlot)
        slot->Owner().Get<EquipItemSlot>()->UpdateUI();
    const int slots = SlotCount();
    for (int i = 0; i < std::ssize(_carriedSlots); ++i) {
        _carriedSlots[i]->Owner().SetActive(i < slots);
        // With 2 slots and 1 boost carried, the first slot shows the boost, the second is shown
        // with no item, and a third is hidden.
        _carriedSlots[i]->Init(i < std::ssize(CarriedBoosts()) ? CarriedBoosts()[i].Get()
                                                               : nullptr);
    }
}

void EquipBoost::Redraw()
{
    RefreshSlots();
    UpdateUI();
}

void EquipBoost::OnSelectItem(int index)
{
    // Set before the rest, as UpdateUI reads the choice back from here. The same index picks the
    // boost in the catalogue and the card in _aSlot, so both must keep the same order.
    GameState::Instance()->_selectedItemIndex.SetValue(index);
    RepositionSelectMark(index);
    UpdateUI();
}

void EquipBoost::OnButtonEquip()
{
    const Consumable* boost = Chosen();
    if (_isShopMode || !boost || StateOf(*boost) != Owned)
        return;
    // When the slots are full this puts the oldest carried boost back in stock. With one slot
    // holding A and one B in stock, equipping B leaves A in stock, B carried and no B in stock.
    if (!FreeASlot())
        return PopRefusal("noBoostSlot");
    UserData::Instance()->RemoveFromInventory(boost->id, 1);
    CarriedBoosts().emplace_back(const_cast<Consumable*>(boost));
    Redraw();
    GameCoreState::MarkChanged();
}

void EquipBoost::OnButtonUnequip()
{
    const Consumable* boost = Chosen();
    if (_isShopMode || !boost)
        return;
    // Boosts are compared by address, which works because the carried list points at the
    // catalogue's own objects rather than at copies.
    const auto carried = std::ranges::find_if(
        CarriedBoosts(), [boost](const Consumable* each) { return each == boost; });
    if (carried == CarriedBoosts().end())
        return;
    CarriedBoosts().erase(carried);
    UserData::Instance()->AppendToInventory(boost->id, 1);
    Redraw();
    GameCoreState::MarkChanged();
}

void EquipBoost::OnButtonBuyBoost()
{
    const Consumable& boost = *Chosen();
    ModalNormal::Show({
        .contents = boost._showcaseSpr.Get(),
        .title = Localization::Get("boostBuy"),
        .message = Engine::Format("{0}\n<size=75%>{1}</size>", Localization::Get(boost._nameCode),
                                  boost._boost.at(0).ToFullDesc(true)),
        .yesCaption = Cost::ToStringList("\n", false, true, boost.cost),
        .noCaption = Localization::Get("no"),
        .yesCallback = Engine::Guarded(this, [this] { ActionBuyBoost(); }),
    });
}

void EquipBoost::ActionBuyBoost()
{
    // The choice is read again when the dialog is answered, and a time boost is turned away
    // because it is never carried or stocked.
    Consumable* boost = Chosen();
    if (!boost || boost->_isTimerItem)
        return;
    // Carried at once when a slot can be had; without any slot it goes into the stock.
    const bool isCarried = !_isShopMode && SlotCount() > 0;
    const Engine::Handle<Consumable> bought{boost};
    const Purchase purchase{
        .price = boost->cost,
        .grant =
            [bought, isCarried] {
                // Room is made inside the grant, not before the purchase; done earlier, it would
                // send a carried boost back to the stock even if the payment failed.
                if (isCarried && FreeASlot())
                    CarriedBoosts().emplace_back(bought.Get());
                else
                    UserData::Instance()->AppendToInventory(bought->id, 1);
            },
    };
    if (purchase.Make() != Purchase::Result::Paid)
        return;
    Redraw();
    Engine::Analytics::Current().Log("ITEM", "Boost", boost->id);
}

void EquipBoost::OnButtonBuyBoostTimer()
{
    const Consumable& boost = *Chosen();
    ModalNormal::Show({
        .contents = boost._showcaseSpr.Get(),
        .title = Localization::Get("boostBuy"),
        .message =
            Engine::Format("{0}\n<size=75%>{1}</size>\n{2}", Localization::Get(boost._nameCode),
                           boost._boost.at(0).ToFullDesc(true), TimeBoost::DurationText(boost)),
        .yesCaption = Cost::ToStringList("\n", false, true, boost.cost),
        .noCaption = Localization::Get("no"),
        .subCaption = Cost::ToStringList("\n", false, true, boost.cost2),
        .yesCallback = Engine::Guarded(this, [this] { BuyBoostTimerCost1(); }),
        .subCallback = Engine::Guarded(this, [this] { BuyBoostTimerCost2(); }),
    });
}

void EquipBoost::BuyBoostTimerCost1()
{
    // Redraws only when the purchase went through, as a refusal changes nothing on the page.
    if (const Consumable* boost = Chosen(); boost && boost->_isTimerItem)
        if (TimeBoost::BuyWithPrice(*boost))
            Redraw();
}

void EquipBoost::BuyBoostTimerCost2()
{
    if (const Consumable* boost = Chosen(); boost && boost->_isTimerItem)
        TimeBoost::BuyByWatching(*boost, this, [this] { Redraw(); }, "outClick");
}

void EquipBoostSlot::Describe(Engine::TypeBuilder<EquipBoostSlot>& type)
{
    type.Field("_boostIndex", &EquipBoostSlot::_boostIndex);
    type.Field("_equipBoost", &EquipBoostSlot::_equipBoost);
    type.Field("_tNum", &EquipBoostSlot::_tNum);
    type.Field("_tDesc", &EquipBoostSlot::_tDesc);
    type.Field("_equippedMark", &EquipBoostSlot::_equippedMark);
    type.Field("_isShopMode", &EquipBoostSlot::_isShopMode);
}

void EquipBoostSlot::OnEnabled()
{
    Init(BoostAt(_boostIndex));
}

void EquipBoostSlot::UpdateUI()
{
    if (!_item)
        return;
    const bool isCarried = PlayerState::Main->HasConsumableItem(_item->id);
    _equippedMark->SetActive(isCarried && !_isShopMode);
    // Counts the stock only. A carried boost has left the stock, so a card can show the carried
    // mark and no count.
    const int quantity = UserData::Instance()->GetInventoryProperty(_item->id)._quantity;
    _tNum->SetText(quantity != 0 ? Engine::Format("{0}{1}", quantity, Localization::Get("ea"))
                                 : std::string{});
    if (_tDesc)
        _tDesc->SetText(_item->_boost.at(0).ToFullDesc(false));
    EquipItemSlot::UpdateUI();
    UpdateRibbonState();
}

void EquipBoostSlot::UpdateRibbonState()
{
    if (!_item)
        return;
    // Ribbon 2 is carried, 1 in stock, 0 neither. Carried is tested first, so it wins over stock;
    // in shop mode it is skipped and only the stock counts.
    if (!_isShopMode && PlayerState::Main->HasConsumableItem(_item->id))
        return _ribbonState.Init(2);
    _ribbonState.Init(UserData::Instance()->HasEnoughInInventory(_item->id, 1) ? 1 : 0);
}

void EquipBoostSlot::OnButtonSelect()
{
    _equipBoost->OnSelectItem(_boostIndex);
}

void EquipBoostTimerSlot::Describe(Engine::TypeBuilder<EquipBoostTimerSlot>& type)
{
    type.Field("_boostIndex", &EquipBoostTimerSlot::_boostIndex);
    type.Field("_equipBoost", &EquipBoostTimerSlot::_equipBoost);
    type.Field("_equippedMark", &EquipBoostTimerSlot::_equippedMark);
    type.Field("_oTimer", &EquipBoostTimerSlot::_oTimer);
    type.Field("_aTimeGauge", &EquipBoostTimerSlot::_aTimeGauge);
    type.Field("_tTimer", &EquipBoostTimerSlot::_tTimer);
    type.Field("_tDesc", &EquipBoostTimerSlot::_tDesc);
}

void EquipBoostTimerSlot::OnEnabled()
{
    const Consumable* boost = BoostAt(_boostIndex);
    // Asked for here because a timer started while the card was disabled sent its event when the
    // card wasn't listening. It is set before Init so that a redraw from there on finds it.
    _timer = Timer::GetTimerEntity(boost->_timerId);
    Init(BoostAt(_boostIndex));
    Timer::OnNewStartTimer.Add(this, &EquipBoostTimerSlot::OnTimerStart);
    Timer::OnCompleteTimer.Add(this, &EquipBoostTimerSlot::OnTimerEnd);
}

void EquipBoostTimerSlot::OnDisabled()
{
    // Must be cleared along with stopping the sequences. If it stayed true, UpdateUI would take
    // the countdown for running after the next enable and never start it again.
    _hasTimerActive = false;
    Timer::OnNewStartTimer.RemoveAllOf(this);
    Timer::OnCompleteTimer.RemoveAllOf(this);
    StopAllSequences();
}

bool EquipBoostTimerSlot::IsMine(const TimerEntity& entity) const
{
    // The timer events reach every card, so each one keeps only those with its own boost's timer
    // id.
    return entity.isValidate && _item && entity.id == _item->As<Consumable>()->_timerId;
}

bool EquipBoostTimerSlot::IsRunning() const
{
    return _item && TimeBoost::IsRunning(*_item->As<Consumable>());
}

void EquipBoostTimerSlot::OnTimerStart(TimerEntity entity)
{
    if (!IsMine(entity))
        return;
    // Stored before the redraw, as UpdateUI decides from _timer whether to start the countdown.
    _timer = entity;
    UpdateRibbonState();
    UpdateUI();
}

void EquipBoostTimerSlot::OnTimerEnd(TimerEntity entity)
{
    if (!IsMine(entity))
        return;
    // The null timer makes UpdateUI stop the countdown and hide the clock.
    _timer = TimerEntity::Null;
    UpdateRibbonState();
    UpdateUI();
}

void EquipBoostTimerSlot::UpdateRibbonState()
{
    // There is no ribbon 1 here, since a time boost is never held in stock.
    _ribbonState.Init(IsRunning() ? 2 : 0);
}

void EquipBoostTimerSlot::UpdateUI()
{
    if (!_item)
        return;
    _equippedMark->SetActive(IsRunning());
    if (_tDesc)
        _tDesc->SetText(_item->_boost.at(0).ToFullDesc(false));
    // Without a valid timer the countdown is stopped. With one, it starts only if none is running,
    // so repeated redraws don't pile up sequences; a running one reads _timer each frame and picks
    // up a new timer by itself.
    if (!_timer.isValidate) {
        StopAllSequences();
        _hasTimerActive = false;
        _oTimer->SetActive(false);
    } else if (!_hasTimerActive) {
        // The shown seconds are never negative, so this value can't match and the first frame is
        // sure to write the text.
        _oldSec = -100;
        _oTimer->SetActive(true);
        StartSequence(TimerUpdate());
        _hasTimerActive = true;
    }
    EquipItemSlot::UpdateUI();
}

Engine::Sequence EquipBoostTimerSlot::TimerUpdate()
{
    // Has no end of its own: at zero it keeps showing zero until UpdateUI or OnDisabled stops it.
    while (true) {
        // A clock set back on the device must not show more than the boost's whole time.
        const float remaining =
            std::clamp(_timer.realEndTime - Engine::Clock::RealTime(), 0.0f, _timer.duration);
        // With 900 of 3600 seconds left the gauge is a quarter wide. The duration must be above
        // zero, as it is the divisor.
        _aTimeGauge->SetLocalScale({remaining / _timer.duration, 1, 1});
        // The text is rebuilt only when the rounded-up second changes: 59.8 and 59.2 both give 60,
        // so the frames between them leave it alone, while the gauge moves on each frame.
        if (const int shown = static_cast<int>(std::ceil(remaining)); shown != _oldSec) {
            _oldSec = shown;
            _tTimer->SetText(FloatExtension::ToTimeFormatted(remaining, 0));
        }
        co_await Engine::NextFrame();
    }
}

void EquipBoostTimerSlot::OnButtonSelect()
{
    _equipBoost->OnSelectItem(_boostIndex);
    Audio::PlayOneShot("select");
}

} // namespace OrbPackage::Climbing
